/*
 * Polls input in every Update, so a finger already resting on the screen counts too.
 */
#include "frontend/DestroyOnClick.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

void DestroyOnClick::Update() {
    const engine::Input& in = world().input;
    if (in.touchCount() > 0 || in.GetMouseButtonDown(0)) gameObject().SetActive(false);
}
