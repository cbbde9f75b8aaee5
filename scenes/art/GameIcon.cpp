#include "scenes/art/GameIcon.h"

#include "engine/render/Texture.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/IconShapes.h"

namespace toop::art {

engine::Image PaintGameIcon(int size) {
    using engine::Vector2;
    engine::UIPainter p(size, size);
    const float s = static_cast<float>(size) / 128.0f;  // drawn on a 128-unit square
    const engine::Color grass = Hex("#2E9A48");
    p.FillRoundedRect({4 * s, 4 * s, 120 * s, 120 * s}, 26 * s, Shade(grass, 0.75f));
    p.FillRoundedRect({8 * s, 8 * s, 112 * s, 112 * s}, 22 * s, grass);
    // The halfway line and centre circle, thin enough to read behind the ball.
    const engine::Color chalk{1, 1, 1, 0.8f};
    p.Line({64 * s, 10 * s}, {64 * s, 118 * s}, 3.5f * s, chalk);
    p.Ring({64 * s, 64 * s}, 44 * s, 3.5f * s, chalk);
    icon::Ball(p, {64 * s, 64 * s}, 34 * s, BallStyleAt(0));

    auto tex = p.ToTexture();
    engine::Image img;
    img.width = img.height = size;
    img.rgba = tex->pixels();
    engine::FlipRows(img);  // the painter's rows run bottom-up
    return img;
}

}  // namespace toop::art
