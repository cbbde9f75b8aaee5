/*
 * Builds an object's path by walking up its parents, and logs a problem under that path at most
 * once per caller-owned flag.
 */
#include "uianim/AnimWarning.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

std::string ObjectPath(const engine::GameObject& obj) {
    std::string path = obj.name;
    for (const engine::Transform* t = obj.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

void WarnOnce(const engine::Component& who, bool& warned, const char* className, const std::string& problem) {
    if (warned) return;
    // One flag covers different problems: the first silences the rest.
    warned = true;
    who.world().log.Write(std::string(className) + ": " + ObjectPath(who.gameObject()) + " " + problem);
}
