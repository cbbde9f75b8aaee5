// Gamepads through SDL's game controller API, driven by SDL's virtual
// controllers (no device, no display): plugged in during a match the pad takes
// side 1, its stick moves and its buttons pass, shoot and sprint; unplugged,
// the match pauses and the keyboard goes on; the dead zone at 0.1 and 0.3.
#include <SDL.h>

#include <cstdlib>

#include "app/SdlGamepads.h"
#include "app/SdlInput.h"
#include "screens/UISystem.h"
#include "teams/InputControl.h"
#include "tests/sim/footballers/FootballerFixture.h"

using Gameplay::ControlInputTypes;
using Gameplay::GameStates;
using Gameplay::InputControl;

namespace toop::testing {

namespace {

// A virtual game controller: every button and axis SDL's pads have.
struct VirtualPad {
    int device = -1;
    SDL_Joystick* joystick = nullptr;

    bool Attach() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        device = SDL_JoystickAttachVirtualEx(&d);
        joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
        return joystick != nullptr;
    }
    void Detach() {
        SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down); }
    void Axis(SDL_GameControllerAxis a, float v) {
        SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(v * 32767));
    }
};

}  // namespace

class SdlGamepad : public FootballerMatch {
protected:
    std::unique_ptr<SdlGamepads> pads;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        pads = std::make_unique<SdlGamepads>();
        ASSERT_TRUE(pads->ok()) << SDL_GetError();
        StartFootballMatch();
        // The window's path: the keys the test holds, then every pending SDL event.
        auto keys = world().hooks.readInput;
        world().hooks.readInput = [this, keys](engine::World& w) {
            keys(w);
            SDL_GameControllerUpdate();
            SDL_Event e;
            while (SDL_PollEvent(&e)) ApplySdlEvent(e, w.input, 1280, 720, pads.get());
        };
    }
    void TearDown() override {
        FootballerMatch::TearDown();
        pads.reset();
        SDL_Quit();
    }
    InputControl& input() { return *InputControl::m_Current; }
};

TEST_F(SdlGamepad, PluggedInDuringAMatchItTakesSideOneMovesShootsAndUnpluggedPauses) {
    ReadyForKickOff();
    ASSERT_EQ(gc().GameState, GameStates::ReadyToStart);
    VirtualPad pad;
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();
    Step(2);
    EXPECT_EQ(side(1).InputType, ControlInputTypes::Joy1);
    ASSERT_TRUE(world().input.GamepadConnected(0));

    // A (South) is the pass button: the kick-off.
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    Step();
    EXPECT_TRUE(input().ButtonDown[0]);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    StepSeconds(1.0f);
    EXPECT_EQ(gc().GameState, GameStates::Play);

    // Stick up and right; SDL's y axis runs down.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -1);
    Step();
    EXPECT_NEAR(input().MoveDirection.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(input().MoveDirection.z, 0.7071f, 1e-3f);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    // The d-pad alone moves as the arrows do.
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Step();
    EXPECT_NEAR(input().MoveDirection.x, -1, 1e-5f);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    // B shoots, the right trigger sprints, Y is the fourth button.
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
    Step();
    EXPECT_TRUE(input().ButtonPressed[1]);
    EXPECT_TRUE(input().ButtonDown[2]);
    EXPECT_TRUE(input().ButtonDown[3]);
    pad.Button(SDL_CONTROLLER_BUTTON_B, false);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    pad.Button(SDL_CONTROLLER_BUTTON_Y, false);
    Step();
    EXPECT_FALSE(input().ButtonDown[2]);

    // Unplugged with the trigger held: the match pauses as the pause button
    // does and nothing stays held.
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    Step();
    ASSERT_TRUE(input().ButtonDown[2]);
    pad.Detach();
    Step(2);
    EXPECT_FALSE(world().input.GamepadConnected(0));
    EXPECT_EQ(side(1).InputType, ControlInputTypes::Keyboard);
    EXPECT_TRUE(gc().Pause);
    EXPECT_EQ(world().time.timeScale, 0);
    EXPECT_NE(UISystem::FindOpenUIByName("PauseMenuUI"), nullptr);
    EXPECT_FALSE(input().ButtonDown[2]);
    // The keyboard still steers.
    held.insert(engine::KeyCode::UpArrow);
    Step();
    EXPECT_NEAR(input().MoveDirection.z, 1, 1e-5f);
}

TEST_F(SdlGamepad, DeadZoneAtATenthAndAtThreeTenths) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();
    Step(2);
    struct Case {
        float deadZone, tilt;
        bool moves;
    } cases[] = {{0.1f, 0.2f, true}, {0.3f, 0.2f, false}, {0.3f, 0.32f, true}, {0.1f, 0.08f, false}};
    for (const Case& c : cases) {
        session->assets().controls.m_PadDeadZone = c.deadZone;
        // Radial: a diagonal tilt counts by its length.
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, c.tilt * 0.7071f);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -c.tilt * 0.7071f);
        Step();
        SCOPED_TRACE("dead zone " + std::to_string(c.deadZone) + ", tilt " + std::to_string(c.tilt));
        float length = input().MoveDirection.magnitude();
        EXPECT_NEAR(length, c.moves ? 1.0f : 0.0f, 1e-4f);
    }
}

TEST_F(SdlGamepad, PadsTakeSlotsInTheOrderTheyArePluggedIn) {
    VirtualPad first, second;
    ASSERT_TRUE(first.Attach()) << SDL_GetError();
    ASSERT_TRUE(second.Attach()) << SDL_GetError();
    Step(2);
    EXPECT_EQ(pads->openCount(), 2);
    EXPECT_TRUE(world().input.GamepadConnected(0));
    EXPECT_TRUE(world().input.GamepadConnected(1));
    // Both press A: side 1 follows the first pad only, once.
    second.Button(SDL_CONTROLLER_BUTTON_X, true);
    Step();
    EXPECT_TRUE(world().input.GetGamepadButton(engine::GamepadButton::West, 1));
    EXPECT_FALSE(input().ButtonDown[2]) << "the second pad does not drive side 1";
    first.Detach();
    Step(2);
    EXPECT_FALSE(world().input.GamepadConnected(0));
    EXPECT_TRUE(world().input.GamepadConnected(1)) << "the second pad keeps its slot";
    EXPECT_EQ(world().input.FirstGamepad(), 1);
    second.Detach();
    Step(2);
    EXPECT_EQ(pads->openCount(), 0);
}

}  // namespace toop::testing
