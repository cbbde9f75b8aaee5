#pragma once
// Paints interface pictures in code: anti-aliased shapes laid over each other
// on a transparent RGBA canvas (pixel (0, 0) at the bottom left, y up), for
// panels, buttons and icons that are generated instead of loaded.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class UIPainter {
public:
    UIPainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void FillRoundedRect(Rect r, float radius, Color c);
    void FillCircle(Vector2 centre, float radius, Color c);
    void Ring(Vector2 centre, float radius, float thickness, Color c);
    // A ring segment between two angles (degrees, counter-clockwise from +x).
    void Arc(Vector2 centre, float radius, float thickness, float fromDeg, float toDeg, Color c);
    void Line(Vector2 a, Vector2 b, float thickness, Color c);
    void FillPolygon(const std::vector<Vector2>& points, Color c);
    // A soft shadow: a rounded rectangle whose alpha fades out over `blur` pixels.
    void SoftRoundedRect(Rect r, float radius, float blur, Color c);
    // Multiplies the colour of what is painted by a vertical gradient (top to bottom).
    void VerticalShade(float topFactor, float bottomFactor);

    // Lays `c` over one pixel with the given coverage 0..1 (glyphs and other
    // pictures made elsewhere are copied in this way).
    void Plot(int x, int y, Color c, float coverage) { Blend(x, y, c, coverage); }

    std::shared_ptr<Texture> ToTexture() const;
    const std::vector<float>& pixels() const { return px_; }  // straight RGBA, 0..1

private:
    // Lays `c` over the pixel with the given coverage.
    void Blend(int x, int y, Color c, float coverage);
    template <class Dist>
    void FillByDistance(Rect bounds, Dist distance, Color c);
    int width_, height_;
    std::vector<float> px_;
};

}  // namespace engine
