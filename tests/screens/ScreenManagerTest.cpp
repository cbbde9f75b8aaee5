// Opening and closing screens by name, their sorting orders, the initial
// screen, lookups of named children, and what a scene change leaves behind.
#include "tests/screens/ScreenManagerFixture.h"

using namespace uitest;

namespace {

// A failed call returns null, logs the name exactly as asked and uses up nothing: the order
// counter is still 1, so the next screen that does open would get order 1.
TEST_F(ScreenManager, UnknownScreenIsLoggedAndNothingOpens) {
    for (const char* name :
         {"Nope", "Missing", "Unlisted", "menu"}) {  // no template / not listed / case differs
        SCOPED_TRACE(name);
        EXPECT_EQ(UISystem::ShowUI(name), nullptr);
        EXPECT_TRUE(Logged(std::string("UI not found : ") + name));
    }
    EXPECT_TRUE(ui->m_UIStack.empty());
    EXPECT_EQ(ui->m_LayerOrder, 1);
}

// The opened object carries the plain template name, which the lookup by name and the list of open
// screens both rely on.
TEST_F(ScreenManager, OpenedCopyIsNamedPlacedAndListed) {
    GameObject* menu = UISystem::ShowUI("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name, "Menu");
    EXPECT_EQ(menu->transform().parent(), &ui->transform());
    EXPECT_EQ(menu->transform().localPosition(), engine::Vector3{});
    EXPECT_EQ(UISystem::FindOpenUIByName("Menu"), menu);
    EXPECT_EQ(ui->OpenScreenNames(), (std::vector<std::string>{"Menu"}));
}

// Lookup by name gives the copy opened first, while closing by name takes out each copy with that
// name and leaves the others in their order.
TEST_F(ScreenManager, DuplicatesOpenAsCopiesAndCloseTogether) {
    GameObject* first = UISystem::ShowUI("Menu");
    UISystem::ShowUI("Shop");
    GameObject* second = UISystem::ShowUI("Menu");
    ASSERT_NE(first, second);
    EXPECT_EQ(UISystem::FindOpenUIByName("Menu"), first);
    EXPECT_EQ(ui->OpenScreenNames(), (std::vector<std::string>{"Menu", "Shop", "Menu"}));
    // These references turn false once their object is destroyed, which the raw pointers could not
    // tell. The manager's list is already shorter right after RemoveUI, but destruction is checked
    // only after a frame has run.
    engine::Ref<GameObject> a = first, b = second;
    UISystem::RemoveUI("Menu");
    EXPECT_EQ(ui->OpenScreenNames(), (std::vector<std::string>{"Shop"}));
    Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

// Closing by object removes that one copy, so the lookup by name moves on to the second.
TEST_F(ScreenManager, ClosingByObjectLeavesOtherCopiesAndStrangersAlone) {
    GameObject* first = UISystem::ShowUI("Menu");
    GameObject* second = UISystem::ShowUI("Menu");
    UISystem::RemoveUI(first);
    EXPECT_EQ(ui->m_UIStack.size(), 1u);
    EXPECT_EQ(UISystem::FindOpenUIByName("Menu"), second);
    // It shares its name with an open screen but was never opened through the manager. If closing
    // went by name here, the remaining copy would be lost or the stranger destroyed.
    GameObject* stranger = world.CreateGameObject("Menu");
    UISystem::RemoveUI(stranger);
    UISystem::RemoveUI(static_cast<GameObject*>(nullptr));
    Frame();
    engine::Ref<GameObject> s = stranger;
    EXPECT_TRUE(s);
    EXPECT_EQ(ui->m_UIStack.size(), 1u);
}

// Traced through: Menu takes 1, Shop 2, Plain none as it has no canvas, and Deep 3. Closing Shop
// frees nothing, so its next copy gets 4 and the counter stands at 5. A screen opened later
// therefore has a higher order than those still open.
TEST_F(ScreenManager, ScreensStackFromOneAndOrdersAreNeverGivenBack) {
    GameObject* menu = UISystem::ShowUI("Menu");
    GameObject* shop = UISystem::ShowUI("Shop");
    GameObject* plain = UISystem::ShowUI("Plain");  // opens, takes no order
    GameObject* deep = UISystem::ShowUI("Deep");    // the canvas under the root takes it
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(OrderOf(menu), 1);
    EXPECT_EQ(OrderOf(shop), 2);
    EXPECT_EQ(OrderOf(deep), 3);
    UISystem::RemoveUI("Shop");
    EXPECT_EQ(OrderOf(UISystem::ShowUI("Shop")), 4);
    EXPECT_EQ(ui->m_LayerOrder, 5);
}

// Boxes and screens draw from separate counters. The menu opened between two boxes gets 1 and
// leaves no gap in 100, 101, 102, which the three kinds of box share. The list of open names
// covers both sorts in the order of opening.
TEST_F(ScreenManager, MessageBoxesStackFromOneHundredBesideTheScreens) {
    UIMessage_A* a = UISystem::ShowMessage("UIMessage_A", 1, "x", "");
    GameObject* menu = UISystem::ShowUI("Menu");
    UIMessage_B* b = UISystem::ShowMessage_B("UIMessage_B", 0, "y", "");
    UIMessage_C* c = UISystem::ShowMessage_C("UIMessage_C", 0, "z", "");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(OrderOf(&a->gameObject()), 100);
    EXPECT_EQ(OrderOf(&b->gameObject()), 101);
    EXPECT_EQ(OrderOf(&c->gameObject()), 102);
    EXPECT_EQ(OrderOf(menu), 1);
    EXPECT_EQ(ui->OpenScreenNames(),
              (std::vector<std::string>{"UIMessage_A", "Menu", "UIMessage_B", "UIMessage_C"}));
}

// Unlike ShowUI, the message calls fail without a log line. A template of the wrong kind must also
// leave nothing behind: no entry in the stack and no order taken from the message counter.
TEST_F(ScreenManager, MissingMessageTemplateGivesNoneAndNoLogLine) {
    size_t lines = world.log.All().size();
    EXPECT_EQ(UISystem::ShowMessage("Nope", 1, "x", ""), nullptr);
    EXPECT_EQ(UISystem::ShowMessage("Menu", 1, "x", ""), nullptr);           // a screen that is not a box
    EXPECT_EQ(UISystem::ShowMessage_B("UIMessage_A", 1, "x", ""), nullptr);  // another kind's box
    EXPECT_EQ(world.log.All().size(), lines);
    EXPECT_EQ(ui->m_MessageLayerOrder, 100);
    EXPECT_TRUE(ui->m_UIStack.empty());
}

// A second world is needed because the fixture's own has already run its first frame in SetUp.
TEST_F(ScreenManager, InitialScreenOpensBeforeTheFirstFrame) {
    World other;
    other.log.echo = false;
    other.RegisterTemplate("MainMenuUI", [](World& w) { return engine::CreateCanvasRoot(w, "MainMenuUI"); });
    other.BeginBuild();
    auto* manager = other.CreateGameObject("UISystem")->AddComponent<UISystem>();
    manager->m_UIPrefabs = {"MainMenuUI"};
    manager->m_InitUI = "MainMenuUI";
    other.EndBuild();
    // Ending the build does not open the screen yet. It appears within the first Frame call, and
    // takes order 1 like a screen opened by hand.
    EXPECT_TRUE(manager->m_UIStack.empty());
    other.Frame(1.0f / 60);
    EXPECT_EQ(manager->OpenScreenNames(), (std::vector<std::string>{"MainMenuUI"}));
    EXPECT_EQ(OrderOf(manager->m_UIStack[0].get()), 1);
    EXPECT_NE(engine::EventSystem::Find(other), nullptr) << "screens need their pointers delivered";
}

TEST_F(ScreenManager, SceneChangeStartsAFreshManager) {
    UISystem::ShowUI("Menu");
    UISystem::ShowMessage("UIMessage_A", 1, "x", "");
    UISystem::ShowCoinReward(5);
    // Copied by value, since the scene function must not reach into the old manager, which is
    // being replaced while it runs.
    std::vector<std::string> prefabs = ui->m_UIPrefabs;
    world.RegisterScene("Next", [prefabs](World& w) {
        w.CreateGameObject("UISystem")->AddComponent<UISystem>()->m_UIPrefabs = prefabs;
    });
    // Taken before the load, because the fixture's ui pointer must not be used after it. From
    // there on the test works through fresh.
    engine::ObjectId oldId = ui->id();
    world.LoadSceneNow("Next");
    UISystem* fresh = UISystem::m_Main.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->id(), oldId);  // a new object (its memory may be the old one's)
    EXPECT_TRUE(fresh->m_UIStack.empty());
    // Both counters start over with the new manager: 1 for screens and 100 for boxes.
    EXPECT_EQ(OrderOf(UISystem::ShowUI("Menu")), 1);
    EXPECT_EQ(OrderOf(&UISystem::ShowMessage("UIMessage_A", 1, "x", "")->gameObject()), 100);
    Seconds(4);  // the old pop-up's routine died with its manager
    EXPECT_EQ(fresh->OpenScreenNames(), (std::vector<std::string>{"Menu", "UIMessage_A"}));
}

// A lookup must match both the name and the kind of component, and it searches below inactive
// objects too. A null root gives null, so callers can pass on the result of a failed open.
TEST_F(ScreenManager, NamedChildrenAreFoundInactiveOnesIncluded) {
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 5, "x", "");
    GameObject* root = &box->gameObject();
    engine::UIImage* coins = UISystem::FindImage(root, "CoinAmountObj");
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(coins->gameObject().activeSelf());
    EXPECT_NE(UISystem::FindImage(root, "MessageImageFade_2"), nullptr);
    EXPECT_NE(UISystem::FindText(root, "CoinCount"), nullptr);  // under the inactive one
    EXPECT_NE(UISystem::FindText(root, "main-txt"), nullptr);
    EXPECT_EQ(UISystem::FindImage(root, "main-txt"), nullptr);  // a text, not an image
    EXPECT_EQ(UISystem::FindText(root, "Nope"), nullptr);
    EXPECT_EQ(UISystem::FindImage(nullptr, "MessageImage"), nullptr);
}

TEST_F(ScreenManager, EveryTemplateNameOpens) {
    for (const std::string& name : toop::MessageTemplateNames()) {
        SCOPED_TRACE(name);
        // Checked apart from opening, so that a name without a template is told from a template
        // that will not open.
        ASSERT_TRUE(world.HasTemplate(name));
        GameObject* obj = UISystem::ShowUI(name);
        ASSERT_NE(obj, nullptr);
        EXPECT_NE(obj->GetComponentInChildren<engine::Canvas>(), nullptr);
    }
}

}  // namespace
