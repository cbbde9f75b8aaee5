// The interface's fingerprint: the same while nothing that places, shows or
// lets press the interface changed (a layout run again included), different
// after each such change, and blind to a decoration that only turns.
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIChangeWatch.h"
#include "engine/ui/UITree.h"

using namespace engine;
using uitest::UIFixture;

namespace {

// Builds one small screen and asks whether the watch's fingerprint moves when one thing about it
// changes. SetUp makes a canvas holding a panel, which has a group, a button and a text, and
// beside the panel a picture; Print fingerprints the world together with the screen size. The
// table test runs its changes one after another on that same screen and compares the prints before
// and after each, while the second test turns a picture that hangs under the button.
struct ChangeWatch : UIFixture {
    UIChangeWatch watch;
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    GameObject* picture = nullptr;
    CanvasGroup* group = nullptr;
    Text* text = nullptr;
    int presses = 0;

    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas("Screen", 1);
        GameObject* panel = MakeBox(canvas, "Panel", {600, 400});
        group = panel->AddComponent<CanvasGroup>();
        button = MakeButton(panel, "Btn", {200, 80}, {0, -100}, &presses);
        picture = MakeBox(canvas, "Spinner", {50, 50}, {300, 300});
        // The spinner stands outside any button and takes no presses, which is what lets its
        // turning go unnoticed; a later case sets this flag back to true and expects a new print.
        picture->GetComponent<UIImage>()->raycastTarget = false;
        GameObject* label = CreateUIObject(world, "Label", &panel->transform(), {0.5f, 0.5f}, {300, 60});
        text = AddText(label, "one", 30);
    }
    uint64_t Print() { return watch.Fingerprint(world, events->screenPixels); }
};

TEST_F(ChangeWatch, ChangesWithWhatPlacesShowsOrLetsPressTheInterface) {
    struct Case {
        const char* what;
        std::function<void(ChangeWatch&)> change;
        bool seen;
    } cases[] = {
        {"the frame rebuilt, layouts run again", [](ChangeWatch& t) { t.events->frame(); }, false},
        {"a decoration turned",
         [](ChangeWatch& t) {
             t.picture->transform().SetLocalRotation(Quaternion::AngleAxis(30, {0, 0, 1}));
         },
         false},
        {"the same text again", [](ChangeWatch& t) { t.text->text = "one"; }, false},
        {"a button moved",
         [](ChangeWatch& t) {
             RectOf(&t.button->gameObject()).SetAnchoredPosition({5, -100});
         },
         true},
        {"a button locked", [](ChangeWatch& t) { t.button->interactable = false; }, true},
        {"a button switched off", [](ChangeWatch& t) { t.button->SetEnabled(false); }, true},
        {"a group faded", [](ChangeWatch& t) { t.group->alpha = 0.5f; }, true},
        {"a group made inert", [](ChangeWatch& t) { t.group->blocksRaycasts = false; }, true},
        {"a decoration grown",
         [](ChangeWatch& t) {
             RectOf(t.picture).sizeDelta = {80, 80};
         },
         true},
        {"a decoration made to take presses",
         [](ChangeWatch& t) { t.picture->GetComponent<UIImage>()->raycastTarget = true; }, true},
        {"a longer text", [](ChangeWatch& t) { t.text->text = "three"; }, true},
        {"the screen resized",
         [](ChangeWatch& t) {
             t.events->screenPixels = {1280, 720};
         },
         true},
        {"an element hidden", [](ChangeWatch& t) { t.picture->SetActive(false); }, true},
        {"a canvas reordered", [](ChangeWatch& t) { t.canvas->GetComponent<Canvas>()->sortingOrder = 5; },
         true},
    };
    events->frame();         // the layouts have run, as after the focus looked
    // The order of the cases matters: the spinner is turned while it still takes no presses, and
    // is hidden only after the cases that grow it and make it take presses.
    for (Case& c : cases) {  // each from where the one before left it
        SCOPED_TRACE(c.what);
        const uint64_t before = Print();
        // A print that drifted by itself would make the "seen" cases pass without their change
        // having counted.
        EXPECT_EQ(Print(), before) << "nothing changed";
        c.change(*this);
        EXPECT_EQ(Print() != before, c.seen);
    }
}

TEST_F(ChangeWatch, ATurnUnderAButtonCounts) {
    GameObject* icon = MakeBox(&button->gameObject(), "Icon", {20, 20});
    // Off, as on the spinner, so that what sets this picture apart is its place under the button.
    icon->GetComponent<UIImage>()->raycastTarget = false;
    const uint64_t before = Print();
    icon->transform().SetLocalRotation(Quaternion::AngleAxis(30, {0, 0, 1}));
    EXPECT_NE(Print(), before) << "what a button shows places the button";
}

}  // namespace
