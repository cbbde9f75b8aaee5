// The stadium screen and the item store it leads to, pressed by path.
#include "engine/ui/UIImage.h"
#include "frontend/ItemsPanel.h"
#include "frontend/UITabControl.h"
#include "sound/SoundGallery.h"
#include "tests/frontend/SquadFixture.h"

namespace squadtest {

namespace {

// Opens the stadium screen for each test, presses its buttons by path and checks what is then
// shown, played or opened. SetUp runs the base set-up first and keeps the opened screen in
// stadium, which the shelf checks search directly. StoreTab looks the store up afresh at each
// call, since the store comes and goes during a test.
struct StadiumShell : MenuRun {
    engine::GameObject* stadium = nullptr;
    void SetUp() override {
        MenuRun::SetUp();
        stadium = Open("StadiumUI");
        ASSERT_NE(stadium, nullptr);
    }
    // Gives -1 when no store is open or when it holds no tab control, so comparing with a real tab
    // also fails if the store never opened.
    int StoreTab() {
        engine::GameObject* store = UISystem::FindOpenUIByName("StoreUI");
        auto* tabs = store ? store->GetComponentInChildren<UITabControl>() : nullptr;
        return tabs ? tabs->m_CurrentTab : -1;
    }
};

TEST_F(StadiumShell, ParksItsSelectionFrameAndSwapsTheBallsForTheFloors) {
    auto* items = stadium->GetComponentInChildren<UI::ItemsPanel>();
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(Logged("is reading"));
    EXPECT_FALSE(items->m_MainItemPanel->activeSelf());
    EXPECT_EQ(items->m_SelectFrame->transform().localPosition().y, 10000);
    // Taken before the press, so that exactly one more sound is asked for, whatever played while
    // the screen opened.
    const int played = SoundGallery::MainSoundGallery->playCount;
    ASSERT_TRUE(Click("BtnFieldPanel"));
    EXPECT_EQ(SoundGallery::MainSoundGallery->lastPlayed, "button32");
    EXPECT_EQ(SoundGallery::MainSoundGallery->playCount, played + 1);
    auto shown = [this](const char* shelf) {
        engine::Transform* t = stadium->transform().Find(shelf);
        return t && t->gameObject().activeInHierarchy();
    };
    EXPECT_TRUE(shown("Shelf_stadium"));
    EXPECT_FALSE(shown("Shelf_ball")) << "the floors in place of the balls";
    EXPECT_TRUE(shown("Shelf_floor"));
    ASSERT_TRUE(Click("BtnFieldPanel"));
    EXPECT_TRUE(shown("Shelf_ball"));
    EXPECT_FALSE(shown("Shelf_floor"));
    EXPECT_TRUE(IsOpen("StadiumUI"));
}

TEST_F(StadiumShell, ButtonsLeadToTheMenuAndToTheStoreOnItsCoinTab) {
    struct Case {
        const char* button;
        const char* opens;
        // -1 marks a button whose screen has no tab to check.
        int tab;
    } cases[] = {{"BtnClose", "MainMenuUI", -1}, {"BtnAddCoin", "StoreUI", 2}, {"BtnStore", "StoreUI", 2}};
    for (const Case& c : cases) {
        // Both targets are removed first, so a screen left by the case before cannot pass for this
        // one's result. The stadium is reopened because each press closes it.
        UISystem::RemoveUI("MainMenuUI");
        UISystem::RemoveUI("StoreUI");
        if (!IsOpen("StadiumUI")) Open("StadiumUI");
        ASSERT_TRUE(Click(c.button)) << c.button;
        EXPECT_TRUE(IsOpen(c.opens)) << c.button;
        EXPECT_FALSE(IsOpen("StadiumUI")) << c.button << " leaves no stadium screen behind";
        if (c.tab >= 0) {
            EXPECT_EQ(StoreTab(), c.tab) << c.button;
        }
    }
    // The store: tabs by path, and its close button back to the menu.
    ASSERT_TRUE(Click("SelectTab_1"));
    // The last case left the store on tab 2, so a 1 here shows that the press changed it.
    EXPECT_EQ(StoreTab(), 1);
    ASSERT_TRUE(Click("BtnClose"));
    EXPECT_TRUE(IsOpen("MainMenuUI"));
    EXPECT_FALSE(IsOpen("StoreUI"));
}

}  // namespace

}  // namespace squadtest
