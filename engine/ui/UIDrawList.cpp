/*
 * Builds a quad in an element's own plane, listing rectangle and texture corners in the same
 * counter-clockwise order from the bottom left, so that each corner keeps its texture point.
 */
#include "engine/ui/UIDrawList.h"

namespace engine {

LocalQuad MakeLocalQuad(const Rect& r, const Rect& uv, Color color, std::string texture) {
    LocalQuad q;
    q.texture = std::move(texture);
    q.corners = {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x + r.width, r.y + r.height},
                 Vector2{r.x, r.y + r.height}};
    q.uvs = {Vector2{uv.x, uv.y}, Vector2{uv.x + uv.width, uv.y}, Vector2{uv.x + uv.width, uv.y + uv.height},
             Vector2{uv.x, uv.y + uv.height}};
    q.color = color;
    return q;
}

}  // namespace engine
