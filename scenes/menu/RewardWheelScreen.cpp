// "RewardWheelUI": a disc of six coloured sectors under a pointer at the top,
// the spin button beside it, and the panel that announces the prize.
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "rewards/RewardWheelUI.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "scenes/menu/RewardScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::World;

namespace toop::menu {

namespace {

// The sizes nest: the gold rim is 550 across, the dark disc 520 and the sectors 504, which leaves
// a gold ring 15 wide and a dark ring 8 wide around the colours.
constexpr float kDiscSize = 520;
constexpr float kIconRadius = 165;

const Color kSectorColours[6] = {{0.95f, 0.35f, 0.3f}, {0.98f, 0.7f, 0.2f}, {0.3f, 0.75f, 0.4f},
                                 {0.25f, 0.6f, 0.95f}, {0.6f, 0.4f, 0.9f},  {0.95f, 0.45f, 0.7f}};

// Builds the whole screen as one tree and hands the parts that change to RewardWheelUI through its
// fields. Only the static layout is decided here; spinning, closing and taking the prize go back
// to the component through the button callbacks.
GameObject* BuildWheel(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "RewardWheelUI");
    auto* wheel = root->AddComponent<RewardWheelUI>();
    wheel->m_DataStorage = &a.storage;
    wheel->m_Contents = &a.contents;
    engine::Ref<RewardWheelUI> ref = wheel;
    // Unlike the decorative images below, the dim layer keeps its raycastTarget, so presses beside
    // the window do not reach what lies behind.
    engine::AddImage(engine::CreateStretched(w, "Dim", &root->transform()), "", {0, 0, 0, 0.55f});
    GameObject* win = kit::Window(w, &root->transform(), {1080, 800});
    kit::Label(w, &win->transform(), "Title", "چرخ شانس", 58, {0.2f, 1}, {400, 90}, {0, -110}, kit::kGold);

    // The disc turns about its centre; sector i covers the disc angles
    // 30 - 60 i .. 90 - 60 i, so the pointer at the top reads the sector the
    // stop angle gives.
    GameObject* rim = engine::CreateUIObject(w, "WheelRim", &win->transform(), {0.62f, 0.44f},
                                             {kDiscSize + 30, kDiscSize + 30});
    engine::AddImage(rim, "ui.circle", kit::kGold)->raycastTarget = false;
    GameObject* disc =
        engine::CreateUIObject(w, "CircleBase", &rim->transform(), {0.5f, 0.5f}, {kDiscSize, kDiscSize});
    wheel->m_CircleBase = engine::AddImage(disc, "ui.circle", {0.15f, 0.17f, 0.3f, 1});
    wheel->m_CircleBase->raycastTarget = false;
    // All six wedges are the same full circle cut to a sixth and turned into place. The loop bound
    // must match the colour table and the 1/6 fill, or the sectors overlap or leave a gap.
    for (int i = 0; i < 6; ++i) {
        GameObject* wedge = engine::CreateUIObject(w, "Sector" + std::to_string(i), &disc->transform(),
                                                   {0.5f, 0.5f}, {kDiscSize - 16, kDiscSize - 16});
        engine::UIImage* img = engine::AddImage(wedge, "ui.circle", kSectorColours[i]);
        img->type = engine::ImageType::Filled;
        img->fillMethod = engine::FillMethod::Radial360;
        img->fillOrigin = engine::FillOrigin::Top;
        img->fillClockwise = true;
        img->fillAmount = 1.0f / 6.0f;
        img->raycastTarget = false;
        // The fill starts at the top and runs clockwise, so a negative turn moves each sector on
        // clockwise: sector 2 is turned by -120 degrees and begins where sector 1 ends.
        wedge->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, -60.0f * i));
        // The middle of the sector, halfway between its two edges. Sector 0 gives 60 degrees and
        // the place (82.5, 142.9); sector 1 gives 0 degrees and (165, 0).
        float angle = (60.0f - 60.0f * i) * 3.14159265f / 180.0f;
        engine::Vector2 at{kIconRadius * std::cos(angle), kIconRadius * std::sin(angle)};
        // The picture hangs on the disc so that it travels with its sector. As a child of the
        // wedge it would also take over the wedge's own tilt.
        wheel->m_RewardPictures[i] = kit::Picture(w, &disc->transform(), "RewardPicture" + std::to_string(i),
                                                  "", {0.5f, 0.5f}, {92, 92}, at);
        wheel->m_RewardCounts[i] = kit::Label(w, &wheel->m_RewardPictures[i]->transform(), "RewardCount", "",
                                              30, {0.5f, 0}, {140, 44}, {0, -22});
    }
    // Hub and pointer are children of the rim, not of the disc, so they stand still while the disc
    // turns under them.
    GameObject* hub = engine::CreateUIObject(w, "Hub", &rim->transform(), {0.5f, 0.5f}, {110, 110});
    engine::AddImage(hub, "ui.circle", kit::kGold)->raycastTarget = false;
    GameObject* pointer =
        engine::CreateUIObject(w, "Pointer", &rim->transform(), {0.5f, 1}, {90, 90}, {0, 10});
    engine::AddImage(pointer, "ui.icon.play", Color::white())->raycastTarget = false;
    // A right-facing icon turned a quarter clockwise points down, into the disc.
    pointer->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, -90));

    GameObject* spin = kit::TextButton(w, &win->transform(), "BtnSpin", "بچرخان", kit::kGreen, {0.2f, 0.5f},
                                       {280, 110}, {0, 40}, [ref] {
                                           // The callback holds a Ref instead of a raw pointer and
                                           // tests it, so a press with an empty Ref does nothing.
                                           if (ref) ref->StartSpin();
                                       });
    wheel->m_SpinButton = spin;
    motion::Pulse(spin);
    kit::TextButton(w, &win->transform(), "BtnBack", "بستن", kit::kGrey, {0.2f, 0.5f}, {220, 80}, {0, -110},
                    [ref] {
                        if (ref) ref->BtnBack();
                    });

    GameObject* panel = kit::Window(w, &win->transform(), {520, 360}, {0, 0}, &kit::kGold);
    // kit::Window takes no name, so it is set afterwards.
    panel->name = "RewardPanel";
    wheel->m_RewardPanel = panel;
    kit::Label(w, &panel->transform(), "YouWon", "جایزهٔ تو", 40, {0.5f, 1}, {400, 60}, {0, -50}, kit::kGold);
    wheel->m_RewardFinalImage =
        kit::Picture(w, &panel->transform(), "RewardFinalImage", "", {0.5f, 0.55f}, {130, 130});
    wheel->m_RewardFinalText =
        kit::Label(w, &panel->transform(), "RewardFinalText", "", 40, {0.5f, 0}, {440, 60}, {0, 120});
    kit::TextButton(w, &panel->transform(), "ReceiveRewardBtn", "دریافت", kit::kGreen, {0.5f, 0}, {220, 70},
                    {0, 50}, [ref] {
                        if (ref) ref->ReceiveRewardBtn();
                    });
    return root;
}

}  // namespace

void RegisterRewardWheelScreen(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    // The template keeps a pointer to the assets, not a copy, so they must outlive every later
    // creation of this screen.
    world.RegisterTemplate("RewardWheelUI", [a](World& w) { return BuildWheel(w, *a); });
}

}  // namespace toop::menu
