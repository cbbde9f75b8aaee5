#pragma once
// Which OpenGL a window's context speaks: desktop OpenGL 3.3 core, or OpenGL
// ES 3.0 as phones have. The renderer draws the same passes with the same
// shaders on both; only the shaders' version and precision lines differ.
#include <string_view>

namespace engine {

enum class GLApi { Desktop, Es };

// "desktop" or "es"; false for anything else.
bool GLApiFromName(std::string_view name, GLApi& out);
const char* GLApiName(GLApi api);
// ES where the platform's drivers offer nothing else (Android, iOS), else desktop.
GLApi PlatformGLApi();

}  // namespace engine
