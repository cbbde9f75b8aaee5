// The three message boxes: which panel shows, the picture rule, what each
// answer calls, when a box closes, and the real templates' buttons.
#include "engine/input/Input.h"
#include "tests/screens/ScreenManagerFixture.h"

using namespace uitest;

namespace {

// ------------------------------------------------------------------- panels

struct PanelCase {
    // 'A' and 'B' pick their box; the test's last branch takes any other letter as kind C.
    char kind;
    // Handed to the box as it is, so a case may lie outside the panels: -1 and 9 are used for kind
    // A, which has six.
    int type;
    std::vector<int> active;  // panels shown after set-up
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PanelCase. Without it a failing case would be reported as raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << "box " << c.kind << " type " << c.type << " -> panels shown:";
    for (int i : c.active) *os << ' ' << (i < 0 ? "none" : std::to_string(i));
}

// GoogleTest builds a new fixture object for each case, so a box left open by one case is not on
// the next one's stack.
class MessagePanels : public ScreenManager, public ::testing::WithParamInterface<PanelCase> {};

// Opens a box of the case's kind, runs one frame and compares the indices of the panels then
// active. The frame is needed because the panel is chosen on the box's first frame, not inside the
// ShowMessage call.
TEST_P(MessagePanels, ValidTypeShowsItsPanelAloneOthersLeaveTheTemplateAsItIs) {
    const PanelCase& c = GetParam();
    std::vector<int> shown;
    // Builds 0 to n-1 in ascending order, the form the comparison at the end needs; all(4) gives
    // {0, 1, 2, 3}.
    auto all = [](int n) {
        std::vector<int> v(n);
        for (int i = 0; i < n; ++i) v[i] = i;
        return v;
    };
    std::vector<int> want = c.active.empty() ? std::vector<int>{} : c.active;
    if (c.kind == 'A') {
        UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", c.type, "t", "");
        // The size is pinned because the expected list for an out-of-range type is built from the
        // same number. A panel added to the template must change both.
        ASSERT_EQ(box->m_ButtonPanels.size(), 6u);
        Frame();
        shown = ActivePanels(box);
        // The marker is expanded here since the panel count differs by kind. For type 6, one past
        // the last index 5, the expected list becomes {0, 1, 2, 3, 4, 5}.
        if (want == std::vector<int>{-1}) want = all(6);
    } else if (c.kind == 'B') {
        UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", c.type, "t", "");
        ASSERT_EQ(box->m_ButtonPanels.size(), 7u);
        Frame();
        shown = ActivePanels(box);
        // Kind B has one panel more than A, so type 6 is still valid here and shows panel 6 alone,
        // while 7 is the first type to leave all seven on.
        if (want == std::vector<int>{-1}) want = all(7);
    } else {
        UIMessage_C* box = UISystem::ShowMessage_C("UIMessage_C", c.type, "t", "");
        ASSERT_EQ(box->m_ButtonPanels.size(), 4u);
        Frame();
        shown = ActivePanels(box);
        if (want == std::vector<int>{-1}) want = all(4);
    }
    // Whole lists are compared, so an extra panel left on fails the case just as a missing one
    // does.
    EXPECT_EQ(shown, want);
}

// {-1}: every panel, as the template has them.
INSTANTIATE_TEST_SUITE_P(Cases, MessagePanels,
                         ::testing::Values(PanelCase{'A', 0, {0}}, PanelCase{'A', 1, {1}},
                                           PanelCase{'A', 5, {5}}, PanelCase{'A', 6, {-1}},
                                           PanelCase{'A', 9, {-1}}, PanelCase{'A', -1, {-1}},
                                           PanelCase{'B', 0, {0}}, PanelCase{'B', 6, {6}},
                                           PanelCase{'B', 7, {-1}}, PanelCase{'C', 3, {3}},
                                           PanelCase{'C', 4, {-1}}),
                         [](const auto& info) {
                             // GoogleTest allows no minus sign in a test name, so type -1 becomes
                             // "A_typem1". Names must also be unique: a second negative type for
                             // the same kind would get the same name.
                             return std::string(1, info.param.kind) + "_type" +
                                    (info.param.type < 0 ? "m1" : std::to_string(info.param.type));
                         });

// Text, sprite and type are read straight after the call, before any frame, so ShowMessage itself
// must have set them. The image's visibility is looked at after the first frame.
TEST_F(ScreenManager, TextPictureAndTypeArriveOnTheBox) {
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 3, "ﻡﻼﺳ", "msg-coins");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_MessageText->text, "ﻡﻼﺳ");
    EXPECT_EQ(box->m_MessageImage->sprite, "msg-coins");
    EXPECT_EQ(box->m_MessageType, 3);
    Frame();
    EXPECT_TRUE(box->m_MessageImage->gameObject().activeSelf());
}

// The hiding rule applies to m_MessageImage alone. MessageImageFade_2 gets its picture from the
// caller, and the box must not switch it off for want of a message picture.
TEST_F(ScreenManager, NoPictureHidesTheImageButASecondPictureStaysVisible) {
    UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", 0, "t", "");
    engine::UIImage* fade = UISystem::FindImage(&box->gameObject(), "MessageImageFade_2");
    ASSERT_NE(fade, nullptr);
    fade->sprite = "msg-coins";
    // Switched on before the first frame, so that the box's own set-up in that frame has its
    // chance to hide it again.
    fade->gameObject().SetActive(true);
    Frame();
    EXPECT_FALSE(box->m_MessageImage->gameObject().activeSelf());
    // activeInHierarchy also takes the parents into account, so this would fail too if the second
    // image were placed under the hidden one.
    EXPECT_TRUE(fade->gameObject().activeInHierarchy());
}

// The box opens as type 0 and is changed to 1 before a frame has run; panel 1 shows alone. Callers
// depend on this gap, since they get the box back first and set its fields afterwards.
TEST_F(ScreenManager, TypeAndHandlersSetInTheOpeningFrameAreUsed) {
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 0, "t", "");
    box->m_MessageType = 1;  // changed by the caller before the first frame
    Frame();
    EXPECT_EQ(ActivePanels(box), std::vector<int>{1});
}

// ------------------------------------------------------------------ answers

struct AnswerCase {
    char kind;
    // Passed to BtnClick unchanged; the match is case-sensitive, so "Yes" is no answer although
    // "yes" is.
    std::string action;
    std::string called;  // the handler that must run ("" for none)
    // An action the box does not know leaves it open, so in these cases an empty `called` goes
    // with false here.
    bool closes;
    // Set for "yes" on kinds A and C; the other closing answers in the table must not write that
    // line.
    bool logsClose;  // "CloseMessaeee"
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << "box " << c.kind << " answer \"" << c.action << "\" -> "
        << (c.called.empty() ? "no handler" : "handler " + c.called)
        << (c.closes ? ", closes" : ", stays open") << (c.logsClose ? ", logs the close" : "");
}

// Adds a record of the handlers that ran, in order, to the screen manager fixture. GoogleTest
// makes a new object per case, so the record starts empty.
class MessageAnswers : public ScreenManager, public ::testing::WithParamInterface<AnswerCase> {
protected:
    std::vector<std::string> calls;
    // The name is captured by value because the parameter may refer to a temporary made from a
    // literal, which is gone long before the handler runs.
    MessageHandler Record(const std::string& name) {
        return [this, name] {
            calls.push_back(name);
            // The box is still open while its handler runs.
            EXPECT_FALSE(ui->m_UIStack.empty());
            return true;
        };
    }
};

// Sets the handlers the kind has, each under its own name, then calls BtnClick directly instead of
// pressing a button. The shown panel therefore plays no part: "cancel" is answered on type 0,
// whose panel in kind A offers "yes" and "exit".
TEST_P(MessageAnswers, HandlerRunsThenTheBoxCloses) {
    const AnswerCase& c = GetParam();
    GameObject* obj = nullptr;
    if (c.kind == 'A') {
        UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 0, "t", "");
        box->f_Clicked_Yes = Record("yes");
        box->f_Clicked_No = Record("no");
        box->f_Clicked_OK = Record("ok");
        box->f_Clicked_Cancel = Record("cancel");
        box->f_Clicked_Exit = Record("exit");
        // The three box classes are different types, so the shared checks below work on the game
        // object.
        obj = &box->gameObject();
        Frame();
        box->BtnClick(c.action);
    } else if (c.kind == 'B') {
        UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", 0, "t", "");
        box->f_Clicked_No = Record("no");
        box->f_Clicked_OK = Record("ok");
        box->f_Clicked_Exit = Record("exit");
        box->f_Clicked_WatchVideoToUnlock = Record("watchvideo");
        box->f_Clicked_UpdateGame = Record("updategame");
        obj = &box->gameObject();
        Frame();
        box->BtnClick(c.action);
    } else {
        UIMessage_C* box = UISystem::ShowMessage_C("UIMessage_C", 0, "t", "");
        box->f_Clicked_Yes = Record("yes");
        box->f_Clicked_No = Record("no");
        box->f_Clicked_OK = Record("ok");
        box->f_Clicked_Cancel = Record("cancel");
        box->f_Clicked_Exit = Record("exit");
        box->f_Clicked_WatchVideoToUnlock = Record("watchvideo");
        obj = &box->gameObject();
        Frame();
        box->BtnClick(c.action);
    }
    // The whole record is compared: the right handler has to run exactly once and no other may run
    // beside it.
    EXPECT_EQ(calls, c.called.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.called});
    // Checked before the next frame: a closing answer takes the box off the open screens within
    // BtnClick itself.
    EXPECT_EQ(Open(obj), !c.closes);
    // The text must match the logged line letter for letter, so the spelling here and in the box
    // have to change together.
    EXPECT_EQ(Logged("CloseMessaeee"), c.logsClose);
    // Closing and destroying are two steps. The object is still there after BtnClick, so the
    // reference can be taken now; the next frame destroys it and the reference turns false. After
    // that frame the raw pointer must not be used for a closed box.
    engine::Ref<GameObject> ref = obj;
    Frame();
    EXPECT_EQ(static_cast<bool>(ref), !c.closes);
}

// Besides the plain answers, the table holds actions that belong to another kind, such as
// "watchvideo" for A, "yes" for B and "updategame" for C. These must neither call a handler nor
// close the box.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageAnswers,
    ::testing::Values(AnswerCase{'A', "yes", "yes", true, true}, AnswerCase{'A', "no", "no", true, false},
                      AnswerCase{'A', "ok", "ok", true, false},
                      AnswerCase{'A', "cancel", "cancel", true, false},
                      AnswerCase{'A', "exit", "exit", true, false}, AnswerCase{'A', "none", "", false, false},
                      AnswerCase{'A', "watchvideo", "", false, false},
                      AnswerCase{'A', "Yes", "", false, false}, AnswerCase{'B', "no", "no", true, false},
                      AnswerCase{'B', "ok", "ok", true, false}, AnswerCase{'B', "exit", "exit", true, false},
                      AnswerCase{'B', "watchvideo", "watchvideo", true, false},
                      AnswerCase{'B', "updategame", "updategame", true, false},
                      AnswerCase{'B', "yes", "", false, false}, AnswerCase{'B', "cancel", "", false, false},
                      AnswerCase{'C', "yes", "yes", true, true},
                      AnswerCase{'C', "cancel", "cancel", true, false},
                      AnswerCase{'C', "watchvideo", "watchvideo", true, false},
                      AnswerCase{'C', "updategame", "", false, false}, AnswerCase{'C', "", "", false, false}),
    [](const auto& info) {
        // The index keeps names unique if an action is listed twice for one kind. It also
        // separates names that differ in case alone: A_yes_0 and A_Yes_7.
        return std::string(1, info.param.kind) + "_" +
               (info.param.action.empty() ? "empty" : info.param.action) + "_" + std::to_string(info.index);
    });

// A handler is set for another answer, to show that a missing exit handler does not fall back to
// it.
TEST_F(ScreenManager, ExitWithoutAHandlerClosesAndCallsNothing) {
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 1, "t", "");
    int yes = 0;
    box->f_Clicked_Yes = [&] {
        ++yes;
        return true;
    };
    box->BtnClick("exit");
    EXPECT_TRUE(ui->m_UIStack.empty());
    EXPECT_EQ(yes, 0);
}

// The unset handler must be tested before it is called, because calling an empty std::function
// throws.
TEST_F(ScreenManager, AnswerWithoutAHandlerStillClosesTheBox) {
    UIMessage_C* box = UISystem::ShowMessage_C("UIMessage_C", 0, "t", "");
    box->BtnClick("no");
    EXPECT_TRUE(ui->m_UIStack.empty());
}

// The sound belongs to the press and not to the answer, so presses that kind B ignores count as
// well.
TEST_F(ScreenManager, BoxKindBPlaysPop1ForEveryPress) {
    UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", 0, "t", "");
    box->BtnClick("none");
    // "yes" is no answer for kind B, so the box remains for the "ok" that follows. Two ignored
    // presses have made two sounds by then.
    box->BtnClick("yes");
    EXPECT_EQ(sounds->playCount, 2);
    box->BtnClick("ok");
    EXPECT_EQ(sounds->playCount, 3);
    EXPECT_EQ(sounds->lastPlayed, "pop1");
    UIMessage_A* a = UISystem::ShowMessage("UIMessage_A", 0, "t", "");
    a->BtnClick("yes");
    EXPECT_EQ(sounds->playCount, 3) << "the other kinds play nothing";
}

// The second box goes onto the stack while the first is still inside BtnClick. The close that
// follows must remove the first box itself; taking whatever is on top would remove the new one.
TEST_F(ScreenManager, HandlerMayOpenTheNextBoxAboveTheClosingOne) {
    UIMessage_A* first = UISystem::ShowMessage("UIMessage_A", 3, "t", "");
    UIMessage_A* second = nullptr;
    first->f_Clicked_Yes = [&] {
        second = UISystem::ShowMessage("UIMessage_A", 1, "next", "");
        return true;
    };
    first->BtnClick("yes");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ui->m_UIStack.size(), 1u);
    // The second box took its order while the first was still open.
    EXPECT_EQ(OrderOf(&second->gameObject()), 101);
    // Both boxes carry the same name, so the lookup is made once the frame has cleared the first
    // away; it must give the second.
    Frame();
    EXPECT_EQ(UISystem::FindOpenUIByName("UIMessage_A"), &second->gameObject());
}

// CloseMessage and RemoveUI close a box without an answer. That differs from BtnClick("exit"),
// which closes it too but runs the exit handler.
TEST_F(ScreenManager, CloseMessageAndRemoveByNameCallNothing) {
    int calls = 0;
    auto count = [&] {
        ++calls;
        return true;
    };
    UIMessage_A* a = UISystem::ShowMessage("UIMessage_A", 0, "t", "");
    // The three handlers share one counter, so a single zero at the end covers them all.
    a->f_Clicked_Exit = a->f_Clicked_Yes = a->f_Clicked_No = count;
    a->CloseMessage();
    UIMessage_C* c = UISystem::ShowMessage_C("UIMessage_C", 0, "t", "");
    c->f_Clicked_Exit = count;
    UISystem::RemoveUI("UIMessage_C");
    EXPECT_TRUE(ui->m_UIStack.empty());
    EXPECT_EQ(calls, 0);
}

// The delay of 1 s is reached only by adding up the time run at scale 1: 0.5 s before the pause
// and 0.6 s after it. The 2 s at scale 0 would be more than enough if real time counted.
TEST_F(ScreenManager, AutoCloseCountsGameTimeAndStopsWithThePause) {
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 1, "t", "");
    box->AutoCloseMessage(1);
    Seconds(0.5f);
    EXPECT_FALSE(ui->m_UIStack.empty());
    world.SetTimeScale(0);
    Seconds(2);
    EXPECT_FALSE(ui->m_UIStack.empty());
    world.SetTimeScale(1);
    // The total is now 1.1 s of game time; the spare 0.1 s keeps the check clear of the frame in
    // which the delay runs out.
    Seconds(0.6f);
    EXPECT_TRUE(ui->m_UIStack.empty());
}

// ------------------------------------------------- the templates' own buttons

// Presses the button named `action` in the box's shown panel with the mouse,
// once the box stands in its place.
template <class Box>
bool Tap(ScreenManager& t, Box* box, const std::string& action) {
    for (int i = 0; i < 30; ++i) t.Frame();  // the box has finished coming on (25 frames)
    for (auto& panel : box->m_ButtonPanels) {
        // Several panels can hold a button of the same name, "exit" for instance, so hidden panels
        // are passed over to press the one a player would see.
        if (!panel->activeInHierarchy()) continue;
        engine::Transform* b = panel->transform().Find(action);
        if (!b) continue;
        // The word template is needed because the type of the panel depends on Box; without it the
        // compiler reads the following < as less-than.
        engine::Rect r = b->gameObject().template GetComponent<engine::RectTransform>()->canvasRect();
        // The canvas is taken as 900 units high, while the mouse works in pixels. In a
        // 720-pixel-high window the scale is 0.8, so a button centred at (800, 450) is pressed at
        // (640, 360).
        float scale = engine::EventSystem::ScreenPixels(t.world).y / 900.0f;
        engine::Vector2 p{(r.x + r.width * 0.5f) * scale, (r.y + r.height * 0.5f) * scale};
        // The point is copied into the hook, which runs later inside Frame. Button down and up are
        // set in the same input read, so one frame carries a whole click.
        t.world.hooks.readInput = [p](World& w) {
            w.input.SetMousePosition(p);
            w.input.SetMouseButton(0, true);
            w.input.SetMouseButton(0, false);
        };
        t.Frame();
        // Left in place, the hook would click again in each later frame and could hit the next
        // box.
        t.world.hooks.readInput = nullptr;
        return true;
    }
    // No shown panel has such a button; the caller turns this into a failure that names the
    // action.
    return false;
}

struct TemplateCase {
    char kind;
    int type;
    // Each string serves twice: as the name of the button's object that Tap looks up, and as the
    // action whose handler must run.
    std::vector<std::string> buttons;  // actions the panel offers
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << "box " << c.kind << " panel " << c.type << " offers:";
    for (const std::string& b : c.buttons) *os << ' ' << b;
}

class TemplateButtons : public ScreenManager, public ::testing::WithParamInterface<TemplateCase> {};

// Follows a click all the way from the mouse through the template's button to the handler. An
// answer closes the box, so each action gets a newly opened one.
TEST_P(TemplateButtons, EachButtonOfThePanelSendsItsAction) {
    const TemplateCase& c = GetParam();
    for (const std::string& action : c.buttons) {
        SCOPED_TRACE(std::string(1, c.kind) + std::to_string(c.type) + " " + action);
        std::vector<std::string> got;
        // Handlers write into `got`, which is local to this pass of the loop, so an earlier
        // button's answer cannot satisfy the check for a later one.
        auto rec = [&got](const char* n) {
            return [&got, n] {
                got.push_back(n);
                return true;
            };
        };
        bool tapped = false;
        if (c.kind == 'A') {
            UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", c.type, "t", "msg-coins");
            box->f_Clicked_Yes = rec("yes");
            box->f_Clicked_No = rec("no");
            box->f_Clicked_OK = rec("ok");
            box->f_Clicked_Cancel = rec("cancel");
            box->f_Clicked_Exit = rec("exit");
            Frame();
            tapped = Tap(*this, box, action);
        } else if (c.kind == 'B') {
            UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", c.type, "t", "");
            box->f_Clicked_No = rec("no");
            box->f_Clicked_OK = rec("ok");
            box->f_Clicked_Exit = rec("exit");
            box->f_Clicked_WatchVideoToUnlock = rec("watchvideo");
            box->f_Clicked_UpdateGame = rec("updategame");
            Frame();
            tapped = Tap(*this, box, action);
        } else {
            UIMessage_C* box = UISystem::ShowMessage_C("UIMessage_C", c.type, "t", "");
            box->f_Clicked_Yes = rec("yes");
            box->f_Clicked_No = rec("no");
            box->f_Clicked_OK = rec("ok");
            box->f_Clicked_Cancel = rec("cancel");
            box->f_Clicked_Exit = rec("exit");
            box->f_Clicked_WatchVideoToUnlock = rec("watchvideo");
            Frame();
            tapped = Tap(*this, box, action);
        }
        // Asserted first: without a press the record would be empty, and the next check would
        // blame the handler instead of the missing button.
        ASSERT_TRUE(tapped) << "no button " << action;
        EXPECT_EQ(got, std::vector<std::string>{action});
        EXPECT_TRUE(ui->m_UIStack.empty());
        // Lets the closed box be destroyed before the next one of the same name opens.
        Frame();
    }
}

// The panels the screens rely on: A0 a question answered by "yes" with a way
// out, A1 information closed by "exit", A3 yes/no, A5 a purchase, B0 a video offer.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateButtons,
    ::testing::Values(TemplateCase{'A', 0, {"yes", "exit"}}, TemplateCase{'A', 1, {"exit"}},
                      TemplateCase{'A', 2, {"ok"}}, TemplateCase{'A', 3, {"yes", "no"}},
                      TemplateCase{'A', 4, {"ok", "cancel"}}, TemplateCase{'A', 5, {"yes", "exit"}},
                      TemplateCase{'B', 0, {"watchvideo", "exit"}},
                      TemplateCase{'B', 2, {"updategame", "exit"}},
                      TemplateCase{'B', 6, {"watchvideo", "ok", "exit"}}, TemplateCase{'C', 0, {"yes", "no"}},
                      TemplateCase{'C', 2, {"watchvideo", "cancel"}}, TemplateCase{'C', 3, {"exit"}}),
    [](const auto& info) { return std::string(1, info.param.kind) + std::to_string(info.param.type); });

// Just one frame runs between opening and pressing, so the box must hold back presses while it is
// still coming on, not only once it stands in place.
TEST_F(ScreenManager, BoxKeepsPressesFromTheScreenBelow) {
    GameObject* menu = UISystem::ShowUI("Menu");
    int menuPresses = 0;
    menu->transform().Find("BtnOk")->gameObject().GetComponent<engine::Button>()->AddListener(
        [&] { ++menuPresses; });
    UISystem::ShowMessage("UIMessage_A", 1, "t", "");
    Frame();
    world.hooks.readInput = [](World& w) {
        w.input.SetMousePosition({640, 360});  // the middle, where the menu's button is
        w.input.SetMouseButton(0, true);
        w.input.SetMouseButton(0, false);
    };
    Frame();
    EXPECT_EQ(menuPresses, 0);
    // Both screens remain, so the press on the middle did not answer the box either.
    EXPECT_EQ(ui->m_UIStack.size(), 2u);
}

}  // namespace
