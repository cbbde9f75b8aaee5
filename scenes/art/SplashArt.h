#pragma once
// The two full-screen pictures of the splash scene, painted in code on first
// use: the studio's mark and the game's title art.
#include <string>

namespace toop::art {

inline const std::string kSplashStudioTexture = "art.splash.studio";
inline const std::string kSplashTitleTexture = "art.splash.title";
constexpr int kSplashWidth = 960, kSplashHeight = 540;  // pixels of both pictures

// Registers both names in the TextureLibrary; call once at start-up.
void RegisterSplashArt();

}  // namespace toop::art
