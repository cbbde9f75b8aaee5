#pragma once
// Drawing pieces for the icons, on a UIPainter in pixels (origin bottom
// left): coins, gems, stars, balls, trophies and the like, each with a soft
// shadow and a highlight so that they read as small objects.
#include <vector>

#include "engine/ui/UIPainter.h"
#include "scenes/art/LookTables.h"

namespace toop::art::icon {

using engine::Color;
using engine::UIPainter;
using engine::Vector2;

constexpr int kSize = 128;
constexpr Vector2 kMid{64, 64};

std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner, int points = 5, float turnDeg = 90);
std::vector<Vector2> RegularPolygon(Vector2 c, float r, int sides, float turnDeg = 90);

void Shadow(UIPainter& p, Vector2 c, float rx);  // a soft oval on the floor under an object
void Coin(UIPainter& p, Vector2 c, float r);
void Gem(UIPainter& p, Vector2 c, float r, Color tone);
void Star(UIPainter& p, Vector2 c, float r, Color tone);
void Ball(UIPainter& p, Vector2 c, float r, const BallStyle& style);
void Trophy(UIPainter& p, Vector2 c, float size, Color tone);
void Chest(UIPainter& p, Vector2 c, float size);
void Gift(UIPainter& p, Vector2 c, float size, Color box, Color ribbon);
void Padlock(UIPainter& p, Vector2 c, float size);
void Wheel(UIPainter& p, Vector2 c, float r);
void PlayButton(UIPainter& p, Vector2 c, float r, Color tone);
void Shirt(UIPainter& p, Vector2 c, float size, Color body, Color trim);
// A round medal plate behind an achievement's symbol.
void Medal(UIPainter& p, Vector2 c, float r, Color tone);

}  // namespace toop::art::icon
