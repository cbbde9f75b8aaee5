/*
 * Shifts the texture offset of the object's material by delta times the frame's game time, or
 * warns once if there is no renderer or material.
 */
#include "uianim/MoveMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "uianim/AnimWarning.h"

void MoveMaterial::Update() {
    auto* r = gameObject().GetComponent<engine::MeshRenderer>();
    if (!r || !r->material()) return WarnOnce(*this, warned_, "MoveMaterial", "has no material to scroll");
    engine::Material& m = r->UniqueMaterial();
    m.textureOffset = m.textureOffset + delta * time().deltaTime;
}
