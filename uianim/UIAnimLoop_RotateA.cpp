/*
 * Poses the element for one moment of the loop: the rocking types read the phase p, the full turn
 * reads the inherited m_Lerp, and other types get no rotation.
 */
#include "uianim/UIAnimLoop_RotateA.h"

#include <cmath>

#include "engine/core/Transform.h"

using engine::Quaternion;
using engine::Vector3;

void UIAnimLoop_RotateA::Apply(float p) {
    switch (m_Type) {
        case 0:
        case 1:
            transform().SetLocalRotation(Quaternion::AngleAxis(10 * std::sin(p), Vector3::forward()));
            break;
        case 2:
            transform().SetLocalRotation(Quaternion::AngleAxis(360 * m_Lerp, Vector3::forward()));
            break;
        default:
            transform().SetLocalRotation(Quaternion::identity());
            break;
    }
}
