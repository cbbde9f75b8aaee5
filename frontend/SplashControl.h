#pragma once
// The splash scene: each picture of Screens comes out of black (FadeSystem)
// and stays 4 seconds; after the second the menu scene "MainMenu" is loaded.
// A key, click or tap skips straight to the menu.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class SplashControl : public engine::Behaviour {
public:
    static constexpr float kSecondsPerScreen = 4;
    static constexpr float kFadeSpeed = 0.5f;  // out of black in 2 seconds

    std::vector<std::string> Screens;  // texture names; two are shown
    int ScreenNum = 0;
    float StartTime = 0;
    std::string m_NextScene = "MainMenu";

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
