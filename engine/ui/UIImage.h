#pragma once
// A picture on the interface (the interface's "image"; engine::Image is the
// decoded-file pixel buffer of the renderer). The sprite is a TextureLibrary
// name; without one the image is a plain rectangle of its colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
// FillMethod (None, Horizontal, Vertical, Radial360) is the overlay's, in UIDrawList.h.
// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top;
// radial: the side of the centre the sweep starts from.
enum class FillOrigin { Bottom, Right, Top, Left };

struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // texture pixels
};

class UIImage : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Draws the picture as large as fits with its own width to height ratio.
    bool preserveAspect = false;
    Rect uvRect{0, 0, 1, 1};
    // Sliced: borders that keep their size while the middle stretches, and
    // how many canvas units one texture pixel of a border takes.
    SliceBorder border;
    float borderScale = 1;

    bool hasSprite() const { return !sprite.empty(); }
    void Populate(const Rect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) override;

    // The quad a fill draws (exposed for tests): a linear fill is cut here, the
    // texture coordinates following the cut; a radial one is passed on.
    static void AppendFilled(const Rect& rect, const Rect& uv, FillMethod method, FillOrigin origin,
                             float amount, bool clockwise, Color color, const std::string& texture,
                             std::vector<LocalQuad>& out);

private:
    Rect DrawRect(const Rect& rect) const;
};

}  // namespace engine
