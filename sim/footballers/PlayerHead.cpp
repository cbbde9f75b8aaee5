/*
 * At start, plays the head's looping clip at a fifth of normal speed and looks up the main camera
 * by tag, skipping whatever is absent.
 */
#include "footballers/PlayerHead.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "footballers/anim/AnimNames.h"

namespace Gameplay {

void PlayerHead::Start() {
    if (Anim) {
        if (engine::AnimationState* loop = Anim->Find(AnimClip::kHeadLoop)) {
            loop->speed = 0.2f;
            Anim->CrossFade(AnimClip::kHeadLoop, 0);
        }
    }
    if (engine::GameObject* cam = world().FindWithTag("MainCamera")) m_CameraTransform = &cam->transform();
}

}  // namespace Gameplay
