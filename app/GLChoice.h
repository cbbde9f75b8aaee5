#pragma once
// Which OpenGL a window is opened with: --gl when given, else $TOOP_GL, else
// the platform's own (ES on phones, desktop GL elsewhere).
#include <string>

#include "engine/render/GLApi.h"

namespace toop {

// False, with `error` naming TOOP_GL and its value, when that is neither
// "desktop" nor "es" (--gl is checked with the other options).
bool ChooseGLApi(const std::string& option, engine::GLApi& out, std::string& error);

}  // namespace toop
