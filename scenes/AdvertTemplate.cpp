/*
 * Builds the advert screen out of code and makes it the player of the simulated video provider.
 * When a video is requested, the provider's player opens the screen by its template name, starts
 * the countdown and hands over the callback that reports whether the advert was watched. The
 * template has to be registered in the world for the screen to open.
 */
#include "scenes/AdvertTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "rewards/AdvertScreen.h"
#include "scenes/ScreenKit.h"
#include "screens/UISystem.h"

namespace toop {

namespace {

engine::GameObject* BuildAdvert(engine::World& w) {
    engine::GameObject* root = engine::CreateCanvasRoot(w, "AdvertUI");
    auto* screen = root->AddComponent<AdvertScreen>();
    // Created before the other children, so it is drawn behind them and leaves the close button
    // within reach.
    engine::GameObject* back = engine::CreateStretched(w, "Backdrop", &root->transform());
    engine::AddImage(back, "", {0.05f, 0.06f, 0.1f, 1});  // covers and catches every press below
    kit::Picture(w, &root->transform(), "AdvertPicture", "ui.icon.play", {0.5f, 0.55f}, {260, 260});
    kit::Label(w, &root->transform(), "AdvertTitle", "آگهی ویدئویی", 56, {0.5f, 0.3f}, {800, 90}, {},
               kit::kGold);
    engine::GameObject* timer =
        engine::CreateUIObject(w, "Countdown", &root->transform(), {1, 1}, {110, 110}, {-80, -80});
    engine::AddImage(timer, "ui.circle", {0, 0, 0, 0.6f})->raycastTarget = false;
    engine::Text* count =
        engine::AddText(engine::CreateStretched(w, "Seconds", &timer->transform()), "", 54, kit::kText);
    count->raycastTarget = false;
    screen->m_CountdownText = count;
    // The button's handler keeps a checked reference, not the bare pointer, and does nothing once
    // the screen is gone.
    engine::Ref<AdvertScreen> ref = screen;
    kit::TextButton(w, &root->transform(), "BtnCloseAdvert", "بستن", kit::kGrey, {0, 1}, {180, 80},
                    {120, -80}, [ref] {
                        if (ref) ref->BtnCloseAdvert();
                    });
    return root;
}

}  // namespace

void RegisterAdvertScreen(engine::World& world, GameAssets& assets) {
    world.RegisterTemplate("AdvertUI", [](engine::World& w) { return BuildAdvert(w); });
    // The player keeps this pointer, so the assets must outlive every video request.
    engine::RewardedVideoProvider* ads = &assets.ads;
    ads->player = [ads](const std::string&, float length, std::function<void(bool)> done) {
        engine::GameObject* obj = UISystem::ShowUI("AdvertUI");
        AdvertScreen* screen = obj ? obj->GetComponent<AdvertScreen>() : nullptr;
        // Read at each request, so a changed mode applies from the next advert on.
        bool closesEarly = ads->mode == engine::RewardedVideoProvider::Mode::CloseEarly;
        if (!screen) {  // a scene without the screen: the viewer's choice stands
            // The callback must be answered here too, or the caller would wait for a result that
            // no screen can give.
            done(!closesEarly);
            return;
        }
        screen->Play(length,
                     closesEarly ? AdvertScreen::Viewer::ClosesEarly : AdvertScreen::Viewer::WatchesToEnd,
                     std::move(done));
    };
}

}  // namespace toop
