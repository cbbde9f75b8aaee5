/*
 * Turns the phase p into a scale about one, width on the sine and height on the cosine, so in type
 * 2 one is at its middle while the other peaks.
 */
#include "uianim/UiAnim_Loop_ScaleA.h"

#include <cmath>

#include "engine/core/Transform.h"

void UiAnim_Loop_ScaleA::Apply(float p) {
    const float wide = 1 + m_Radius * std::sin(p), tall = 1 + m_Radius * std::cos(p);
    switch (m_Type) {
        case 0:
            transform().SetLocalScale({wide, 1, 1});
            break;
        case 1:
            transform().SetLocalScale({1, tall, 1});
            break;
        case 2:
            transform().SetLocalScale({wide, tall, 1});
            break;
        default:
            transform().SetLocalScale({1, 1, 1});
            break;
    }
}
