// Keys are read by physical position: a Persian layout plays like any other,
// and texts that name keys show what the layout prints on them.
#include <SDL.h>

#include "app/SdlInput.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "screens/UISystem.h"
#include "tests/sim/footballers/FootballerFixture.h"

using Gameplay::GameStates;

namespace toop::testing {

namespace {

// A key event as SDL delivers it on a Persian layout: the layout's letter as
// the symbol, the physical key as the scancode.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}

constexpr SDL_Keycode kZah = 0x0638;  // ظ, the physical Z key on the Persian layout

}  // namespace

class PersianKeyboard : public FootballerMatch {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        StartFootballMatch();
        // The window's path: every pending SDL event into the input state.
        world().hooks.readInput = [](engine::World& w) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) ApplySdlEvent(e, w.input, 1280, 720);
        };
    }
    void TearDown() override {
        FootballerMatch::TearDown();
        SDL_Quit();
    }
    void Press(SDL_Keycode sym, SDL_Scancode scancode) {
        SDL_Event down = KeyEvent(SDL_KEYDOWN, sym, scancode), up = KeyEvent(SDL_KEYUP, sym, scancode);
        ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
        Step();
        ASSERT_EQ(SDL_PushEvent(&up), 1) << SDL_GetError();
        Step();
    }
};

TEST_F(PersianKeyboard, ThePhysicalZKeyTakesTheKickOffWhateverLetterItTypes) {
    ReadyForKickOff();
    ASSERT_EQ(gc().GameState, GameStates::ReadyToStart);
    // A key whose symbol is "z" but which sits elsewhere (a layout that moves
    // the letter) is not the pass button.
    Press(SDLK_z, SDL_SCANCODE_Y);
    StepSeconds(0.5f);
    ASSERT_EQ(gc().GameState, GameStates::ReadyToStart);
    Press(kZah, SDL_SCANCODE_Z);
    StepSeconds(1.0f);
    EXPECT_EQ(gc().GameState, GameStates::Play);
}

TEST_F(PersianKeyboard, TheIntroNamesTheKeysAsTheLayoutPrintsThem) {
    world().input.keyLabeller = [](engine::KeyCode k) {
        return k == engine::KeyCode::Z ? std::string("ظ") : std::string(engine::KeyName(k));
    };
    UISystem::RemoveUI("MatchStartMenuUI");
    Step();
    UISystem::ShowUI("MatchStartMenuUI");
    Step();
    engine::GameObject* intro = UISystem::FindOpenUIByName("MatchStartMenuUI");
    ASSERT_NE(intro, nullptr);
    auto text = [&](const char* name) {
        engine::Transform* t = intro->transform().Find(name);
        return t ? t->gameObject().GetComponent<engine::Text>()->text : std::string("(missing)");
    };
    // The pass key (the second of the legend) in display form, and the shoot key as it was.
    EXPECT_EQ(text("Key1"), engine::ToDisplayForm("ظ"));
    EXPECT_EQ(text("Key1Action"), engine::ToDisplayForm("پاس"));
    EXPECT_EQ(text("Key2"), "X");
}

TEST(SdlKeyLabel, WithoutALayoutKeysKeepTheirUsNames) {
    EXPECT_EQ(SdlKeyLabel(engine::KeyCode::Z), "Z");
    EXPECT_EQ(SdlKeyLabel(engine::KeyCode::LeftArrow), "LeftArrow");
}

}  // namespace toop::testing
