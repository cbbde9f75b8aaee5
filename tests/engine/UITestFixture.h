#pragma once
// A world with an event system on a 1600 x 900 screen (one canvas unit per
// pixel) and helpers that build interface elements and feed pointer input.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"

namespace uitest {

using namespace engine;

struct UIFixture : ::testing::Test {
    World world;
    EventSystem* events = nullptr;
    std::vector<std::function<void(Input&)>> pendingInput;

    void SetUp() override {
        world.log.echo = false;
        events = &EventSystem::Ensure(world);
        events->screenPixels = {1600, 900};
        world.hooks.readInput = [this](World& w) {
            for (auto& f : pendingInput) f(w.input);
            pendingInput.clear();
        };
    }

    void Frame() { world.Frame(1.0f / 60); }

    GameObject* MakeCanvas(const std::string& name, int order) {
        return CreateCanvasRoot(world, name, order);
    }
    // A box with an image, anchored at the parent's centre, `pos` from it.
    GameObject* MakeBox(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos = {}) {
        GameObject* obj = CreateUIObject(world, name, &parent->transform(), {0.5f, 0.5f}, size, pos);
        AddImage(obj);
        return obj;
    }
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 pos, int* presses) {
        GameObject* obj = MakeBox(parent, name, size, pos);
        return AddButton(obj, [presses] { ++*presses; });
    }

    // Screen point of a canvas point (canvas centre is (800, 450)).
    static Vector2 At(float x, float y) { return {800 + x, 450 + y}; }

    void MouseTo(Vector2 p) {
        pendingInput.push_back([p](Input& in) { in.SetMousePosition(p); });
    }
    void MouseDown(Vector2 p) {
        pendingInput.push_back([p](Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(0, true);
        });
    }
    void MouseUp(Vector2 p) {
        pendingInput.push_back([p](Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(0, false);
        });
    }
    // Press and release over two frames, as a quick tap of the mouse.
    void Click(Vector2 p) {
        MouseDown(p);
        Frame();
        MouseUp(p);
        Frame();
    }
    void Touch(int finger, Vector2 p, TouchPhase phase) {
        pendingInput.push_back([=](Input& in) { in.SetTouch(finger, p, phase); });
    }
};

}  // namespace uitest
