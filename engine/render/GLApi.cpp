/*
 * Maps the names "desktop" and "es" to a GLApi and back, and picks the platform's own at compile
 * time; an unknown name leaves `out` untouched.
 */
#include "engine/render/GLApi.h"

#include <SDL_platform.h>

namespace engine {

bool GLApiFromName(std::string_view name, GLApi& out) {
    if (name == "desktop")
        out = GLApi::Desktop;
    else if (name == "es")
        out = GLApi::Es;
    else
        return false;
    return true;
}

const char* GLApiName(GLApi api) { return api == GLApi::Es ? "es" : "desktop"; }

GLApi PlatformGLApi() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return GLApi::Es;
#else
    return GLApi::Desktop;
#endif
}

}  // namespace engine
