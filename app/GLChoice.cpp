/*
 * Picks the GL API from the option, the environment or the platform, stopping at the first one
 * given.
 */
#include "app/GLChoice.h"

#include <cstdlib>

namespace toop {

bool ChooseGLApi(const std::string& option, engine::GLApi& out, std::string& error) {
    if (!option.empty()) return engine::GLApiFromName(option, out);
    const char* env = std::getenv("TOOP_GL");
    // A variable set to nothing counts as unset.
    if (!env || !*env) {
        out = engine::PlatformGLApi();
        return true;
    }
    if (engine::GLApiFromName(env, out)) return true;
    error = std::string("TOOP_GL: '") + env + "' is not desktop or es";
    return false;
}

}  // namespace toop
