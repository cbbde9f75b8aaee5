/*
 * Disables the object's mesh renderer at start, if it has one.
 */
#include "uianim/InvisibleAtStart.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void InvisibleAtStart::Start() {
    if (auto* r = gameObject().GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
}
