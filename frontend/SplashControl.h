#pragma once
// The splash scene: each picture of Screens comes out of black (FadeSystem)
// and stays 4 seconds; after the second the menu scene "MainMenu" is loaded.
// A key, click or tap skips straight to the menu.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class SplashControl : public engine::Behaviour {
public:
    static constexpr float kSecondsPerScreen = 4;
    static constexpr float kFadeSpeed = 0.5f;  // out of black in 2 seconds

    std::vector<std::string> Screens;  // texture names; two are shown
    int ScreenNum = 0;
    float StartTime = 0;
    std::string m_NextScene = "MainMenu";
    float m_PictureAspect = 16.0f / 9;  // width over height of the pictures

    // Where a picture of that aspect is drawn (pixels from the top-left
    // corner), its shape kept: over the whole of a landscape screen, its
    // edges cut off; whole across a screen too narrow for the game's screens
    // (a phone held upright), black above and below.
    static engine::Rect PictureRect(engine::Vector2 screen, float pictureAspect);

    void Start() override;
    void Update() override;

private:
    bool SkipAsked() const;
    void Leave();
    bool leaving_ = false;
    // The scene's first frame is black: the window shows before the first
    // picture is painted, which takes longer than the frame itself.
    bool firstFrameDone_ = false;
};
