/*
 * Turns an image into quads in its element's plane. Populate first fits the rectangle to the
 * picture's proportions through DrawRect, then takes one of three ways: a filled image goes to
 * AppendFilled, a sliced one whose texture is found becomes up to nine quads, and the others
 * become a single quad. AppendFilled works from its arguments alone.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

#include "engine/render/TextureLibrary.h"

namespace engine {

void UIImage::AppendFilled(const Rect& rect, const Rect& uv, FillMethod method, FillOrigin origin,
                           float amount, bool clockwise, Color color, const std::string& texture,
                           std::vector<LocalQuad>& out) {
    if (method == FillMethod::None) {
        out.push_back(MakeLocalQuad(rect, uv, color, texture));
        return;
    }
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (method == FillMethod::Radial360) {
        LocalQuad q = MakeLocalQuad(rect, uv, color, texture);
        // The quad stays whole and carries the sweep with it. The cast needs FillOrigin's values
        // to agree with the numbering in RadialFill.
        q.radial = {amount, static_cast<int>(origin), clockwise};
        out.push_back(q);
        return;
    }
    Rect r = rect, u = uv;
    if (method == FillMethod::Horizontal) {
        // Rectangle and texture shrink by the same share, so the picture is cut, not squeezed. At
        // 0.25, a rectangle 200 wide becomes 50 and a texture width of 1 becomes 0.25; filling
        // from the right moves them on by 150 and 0.75.
        r.width = rect.width * amount;
        u.width = uv.width * amount;
        if (origin == FillOrigin::Right) {
            r.x = rect.x + rect.width - r.width;
            u.x = uv.x + uv.width - u.width;
        }
    } else {
        // Methods other than None, Radial360 and Horizontal end up here, and origins other than
        // Top fill from the bottom.
        r.height = rect.height * amount;
        u.height = uv.height * amount;
        if (origin == FillOrigin::Top) {
            r.y = rect.y + rect.height - r.height;
            u.y = uv.y + uv.height - u.height;
        }
    }
    out.push_back(MakeLocalQuad(r, u, color, texture));
}

Rect UIImage::DrawRect(const Rect& rect) const {
    if (!preserveAspect || !hasSprite()) return rect;
    auto tex = TextureLibrary::Get(sprite);
    if (!tex || tex->height() <= 0 || rect.height <= 0) return rect;
    // The proportions are those of the part uvRect shows. A 200 by 100 texture shown whole has
    // aspect 2, so in a 100 by 100 rectangle it becomes 50 high and moves up by 25.
    float aspect =
        static_cast<float>(tex->width()) * uvRect.width / (static_cast<float>(tex->height()) * uvRect.height);
    Rect r = rect;
    if (rect.width / rect.height > aspect) {
        r.width = rect.height * aspect;
        r.x = rect.x + (rect.width - r.width) * 0.5f;
    } else {
        r.height = rect.width / aspect;
        r.y = rect.y + (rect.height - r.height) * 0.5f;
    }
    return r;
}

void UIImage::Populate(const Rect& rect, float, std::vector<LocalQuad>& out) {
    Rect r = DrawRect(rect);
    if (type == ImageType::Filled) {
        AppendFilled(r, uvRect, fillMethod, fillOrigin, fillAmount, fillClockwise, color, sprite, out);
        return;
    }
    auto tex = type == ImageType::Sliced && hasSprite() ? TextureLibrary::Get(sprite) : nullptr;
    // Besides simple images, this takes sliced ones whose texture is not found, as the borders
    // can't be turned into texture coordinates without its size.
    if (!tex) {
        out.push_back(MakeLocalQuad(r, uvRect, color, sprite));
        return;
    }
    // Nine parts: the borders keep their size (shrunk together when the
    // rectangle is too small for them), the middle stretches.
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    float l = border.left * borderScale, rgt = border.right * borderScale;
    float b = border.bottom * borderScale, t = border.top * borderScale;
    // Both sides shrink by one factor to keep their ratio: borders of 60 and 20 in a width of 40
    // become 30 and 10. The middle is then left with no width and is skipped below.
    if (l + rgt > r.width && l + rgt > 0) {
        float k = r.width / (l + rgt);
        l *= k;
        rgt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rgt, r.x + r.width};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    // Texture cuts use the unscaled border in texture pixels; borderScale and the shrinking above
    // change only the drawn size.
    const float us[4] = {uvRect.x, uvRect.x + border.left / tw, uvRect.x + uvRect.width - border.right / tw,
                         uvRect.x + uvRect.width};
    const float vs[4] = {uvRect.y, uvRect.y + border.bottom / th, uvRect.y + uvRect.height - border.top / th,
                         uvRect.y + uvRect.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (part.width <= 0 || part.height <= 0) continue;
            Rect puv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            out.push_back(MakeLocalQuad(part, puv, color, sprite));
        }
}

}  // namespace engine
