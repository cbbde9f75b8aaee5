#pragma once
// A world with one canvas and an element on it (an image, at (10, 20)), for
// the animation behaviours; frames of 1/60 s unless a test says otherwise.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"

namespace animtest {

using engine::GameObject;
using engine::Vector3;
using engine::World;

struct AnimFixture : ::testing::Test {
    World world;
    GameObject* canvas = nullptr;
    GameObject* element = nullptr;

    void SetUp() override {
        world.log.echo = false;
        engine::EventSystem::Ensure(world);
        canvas = engine::CreateCanvasRoot(world, "Screen");
        element =
            engine::CreateUIObject(world, "Badge", &canvas->transform(), {0.5f, 0.5f}, {100, 100}, {10, 20});
        engine::AddImage(element, "", {1, 0.5f, 0.2f, 0.8f});
    }

    void Frame(float dt = 1.0f / 60) { world.Frame(dt); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    Vector3 Position() const { return element->transform().localPosition(); }
    Vector3 Scale() const { return element->transform().localScale(); }
    // Log lines that contain `text`.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const std::string& l : world.log.All()) n += l.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace animtest
