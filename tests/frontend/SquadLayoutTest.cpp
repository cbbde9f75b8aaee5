// Every shown button of the squad, stadium and store screens can be reached
// with the mouse at a wide (16:9) and a narrow (4:3) screen: it lies on the
// screen and a press at its centre lands on it, not on something over it.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "tests/frontend/SquadFixture.h"

namespace squadtest {

namespace {

struct Reach : MenuRun {
    // The button a press at `pixel` reaches (the nearest button above the hit element).
    engine::Button* PressedAt(engine::Vector2 pixel) {
        engine::GameObject* hit = engine::EventSystem::Find(session->world())->Raycast(pixel);
        for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
            if (auto* b = t->gameObject().GetComponent<engine::Button>()) return b;
        return nullptr;
    }
    // A button inside a clipped list counts with the part the list shows; false when none of its middle
    // shows.
    static bool ShownPart(engine::Button& b, engine::Rect& r) {
        for (engine::Transform* t = b.transform().parent(); t; t = t->parent())
            if (t->gameObject().GetComponent<engine::RectMask2D>()) {
                engine::Rect view = engine::RectOf(&t->gameObject()).canvasRect();
                float centre = r.y + r.height / 2;
                if (centre < view.y || centre > view.y + view.height) return false;
                float bottom = std::max(r.y, view.y), top = std::min(r.y + r.height, view.y + view.height);
                r.y = bottom;
                r.height = top - bottom;
                return true;
            }
        return true;
    }
    // Checks every shown button of `screen`; returns how many were checked.
    int CheckAll(engine::GameObject* screen, engine::Vector2 pixels, const std::string& what) {
        engine::EventSystem::Find(session->world())->screenPixels = pixels;
        Frames(30);  // the screen has finished coming on (an entrance takes 25 frames)
        const float scale = pixels.y / engine::Canvas::kReferenceHeight;
        const engine::Vector2 canvas = engine::Canvas::CanvasSizeFor(pixels);
        std::vector<engine::Button*> buttons;
        screen->GetComponentsInChildren<engine::Button>(buttons);
        int checked = 0;
        for (engine::Button* b : buttons) {
            if (!b->isActiveAndEnabled()) continue;
            engine::Rect r = engine::RectOf(&b->gameObject()).canvasRect();
            if (!ShownPart(*b, r)) continue;
            engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
            const std::string name = what + " " + b->gameObject().name;
            EXPECT_GE(r.x, 0) << name;
            EXPECT_GE(r.y, 0) << name;
            EXPECT_LE(r.x + r.width, canvas.x + 0.5f) << name;
            EXPECT_LE(r.y + r.height, canvas.y + 0.5f) << name;
            EXPECT_EQ(PressedAt({centre.x * scale, centre.y * scale}), b) << name << " is covered";
            ++checked;
        }
        return checked;
    }
};

TEST_F(Reach, EveryShownButtonOfTheScreensAtWideAndNarrowSizes) {
    const engine::Vector2 sizes[] = {{1280, 720}, {960, 720}};
    for (engine::Vector2 size : sizes) {
        const std::string at =
            std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        engine::GameObject* squad = Open("SquadUI");
        EXPECT_GE(CheckAll(squad, size, "SquadUI " + at),
                  4 + 1 + 2 + 5);  // places, upgrade, back/next, some entries
        int notOwned = -1;
        for (size_t i = 0; i < assets().contents.m_Players.size() && notOwned < 0; ++i)
            if (!player(i).m_Unlocked && !player(i).m_UnlockedAtStart) notOwned = static_cast<int>(i);
        ASSERT_TRUE(Click("Player_" + std::to_string(notOwned)));
        engine::GameObject* panel = &squad->GetComponent<UI::SquadUI>()->m_PurchasePlayerPanel->gameObject();
        EXPECT_EQ(CheckAll(panel, size, "purchase panel " + at), 2);
        ASSERT_TRUE(Click("BtnClosePlayerPanel"));
        UISystem::RemoveUI("SquadUI");
        // The four of the screen, and the arrows of its two shelves (their items owned and chosen).
        EXPECT_EQ(CheckAll(Open("StadiumUI"), size, "StadiumUI " + at), 4 + 4);
        UISystem::RemoveUI("StadiumUI");
        // The tabs, the coin shop and close, and the arrows of the footballers' shelf.
        EXPECT_EQ(CheckAll(Open("StoreUI"), size, "StoreUI " + at), 5 + 2);
        UISystem::RemoveUI("StoreUI");
        Frames();
    }
}

}  // namespace

}  // namespace squadtest
