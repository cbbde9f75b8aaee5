/*
 * Paints square pictures for items, rewards, achievements and messages, in coordinates laid out
 * for a 128-unit canvas with the origin at the bottom left. A painter lays shapes from back to
 * front, so the order of the calls decides what covers what, and Done turns the canvas into a
 * texture. PaintFloorIcon instead writes texels straight into a painted mask. The painters that
 * choose by name test for words in a fixed order: the first match wins, and a name without a match
 * gets a default picture.
 */
#include "scenes/art/ItemIcons.h"

#include <cmath>

#include "engine/render/TextureLibrary.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/FloorArt.h"
#include "scenes/art/IconShapes.h"

namespace toop::art {

using engine::Color;
using engine::Rect;
using engine::UIPainter;
using engine::Vector2;
using namespace icon;

namespace {

// Case-sensitive, and it matches inside longer words: "lock" is found in "locked" and "unlock",
// but not in "Lock".
bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

std::shared_ptr<engine::Texture> Done(const UIPainter& p) {
    auto t = p.ToTexture();
    t->filter = engine::FilterMode::Trilinear;
    return t;
}

}  // namespace

std::shared_ptr<engine::Texture> PaintBallIcon(int ballIndex) {
    UIPainter p(kSize, kSize);
    Shadow(p, {64, 14}, 40);
    Ball(p, {64, 66}, 50, BallStyleAt(ballIndex));
    return Done(p);
}

// The white rounded square serves as a mask: the loop overwrites red, green and blue only, so the
// alpha painted here keeps the corners transparent and the edge smooth.
std::shared_ptr<engine::Texture> PaintFloorIcon(const std::string& floorTexture) {
    UIPainter mask(kSize, kSize);
    mask.FillRoundedRect({6, 6, 116, 116}, 22, Color::white());
    auto tex = mask.ToTexture();
    // The tile's texels the icon shows, painted alone (not the whole tile);
    // a texture of another name is read from the library.
    std::shared_ptr<engine::Texture> floor = PaintFloorTexels(floorTexture, kSize);
    if (!floor) floor = engine::TextureLibrary::Get(floorTexture);
    auto& px = tex->mutablePixels();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint8_t* d = &px[(static_cast<size_t>(y) * kSize + x) * 4];
            // Picks one texel without blending: with a floor 512 wide, x = 64 reads column 256. As
            // x stays below kSize, the column stays below the width. Without a floor from either
            // source the icon is plain green.
            Color c = floor ? floor->GetPixel(x * floor->width() / kSize, y * floor->height() / kSize)
                            : Color{0.4f, 0.7f, 0.3f, 1};
            // A lighter bevel along the rim.
            float rim = std::min({x, y, kSize - 1 - x, kSize - 1 - y}) < 11 ? 1.12f : 1.0f;
            // The mask starts 6 px in, so of the 11 px band only about 5 px are seen as a bevel.
            c = Shade(c, rim);
            d[0] = static_cast<uint8_t>(c.r * 255);
            d[1] = static_cast<uint8_t>(c.g * 255);
            d[2] = static_cast<uint8_t>(c.b * 255);
        }
    tex->filter = engine::FilterMode::Trilinear;
    return tex;
}

std::shared_ptr<engine::Texture> PaintStadiumIcon(const StadiumLayout& L) {
    UIPainter p(kSize, kSize);
    // A dark sky gets nine stars, any other a sun. The stars' heights come from i * 7 % 11, which
    // gives 0, 7, 3, 10 and so on, so they look scattered yet are the same each time.
    const bool night = Luma(L.skyColor) < 0.3f;
    p.FillRoundedRect({4, 4, 120, 120}, 22, L.skyColor);
    if (night)
        for (int i = 0; i < 9; ++i)
            p.FillCircle({14.0f + i * 12.5f, 104.0f + (i * 7 % 11)}, 1.4f, {1, 1, 0.9f, 0.9f});
    else
        p.FillCircle({98, 100}, 11, {1, 0.95f, 0.7f, 1});
    // The far stand, its tiers growing with the stadium, seats in rows.
    const int tiers = std::max(1, L.standTiers);
    // One tier puts the top at 64, three at 88; a layout with no tiers still gets one.
    const float top = 52 + tiers * 12;
    p.FillPolygon({{10, 40}, {118, 40}, {112, top}, {16, top}}, L.standColor);
    // Three rows to a tier, spread over the stand's height: with three tiers they are 40 / 9,
    // about 4.4, apart and the last starts near 80, under the top at 88.
    for (int r = 0; r < tiers * 3; ++r) {
        float y = 44 + r * (top - 48) / (tiers * 3);
        p.FillRoundedRect({18, y, 92, 2.6f}, 1, L.seatColor);
    }
    if (L.floodlights)
        for (float x : {14.0f, 114.0f}) {
            p.Line({x, 40}, {x, 112}, 3, Hex("#9AA3AD"));
            p.FillRoundedRect({x - 8, 106, 16, 9}, 2, Hex("#FFF7D6"));
            p.FillCircle({x, 110}, 16, {1, 1, 0.8f, 0.18f});
        }
    // The pitch in front, seen from above a touch line.
    p.FillPolygon({{4, 8}, {124, 8}, {108, 42}, {20, 42}}, Hex("#5DAE3E"));
    p.Line({64, 9}, {64, 41}, 1.6f, {1, 1, 1, 0.9f});
    p.Ring({64, 24}, 8, 1.5f, {1, 1, 1, 0.9f});
    // Fills the strip between the pitch's near edge at 8 and the card's bottom at 4 with the same
    // green; it comes last, so it also covers the foot of the halfway line.
    p.FillRoundedRect({4, 4, 120, 6}, 3, Hex("#5DAE3E"));
    return Done(p);
}

std::shared_ptr<engine::Texture> PaintWeatherIcon(const std::string& name) {
    UIPainter p(kSize, kSize);
    // Sun words are tested first and return early, so a name with both "sun" and "rain" shows the
    // sun. A name without a known word ends as a plain cloud.
    const bool sunny = Has(name, "sun") || Has(name, "clear");
    if (sunny) {
        for (int i = 0; i < 12; ++i) {
            float a = i * 30 * engine::kDeg2Rad;
            p.Line({64 + 34 * std::cos(a), 64 + 34 * std::sin(a)},
                   {64 + 52 * std::cos(a), 64 + 52 * std::sin(a)}, 7, Hex("#FFB703"));
        }
        p.FillCircle(kMid, 27, Hex("#FFD23F"));
        p.FillCircle({56, 72}, 9, {1, 1, 1, 0.4f});
        return Done(p);
    }
    // A cloud, with rain or snow under it.
    const Color cloud = Hex("#DDE6EE");
    if (Has(name, "rain") || Has(name, "storm"))
        for (int i = 0; i < 4; ++i) {
            float x = 36 + i * 18;
            p.Line({x, 44}, {x - 7, 18}, 6, Hex("#4CA6F0"));
        }
    else if (Has(name, "snow"))
        for (int i = 0; i < 4; ++i) p.FillCircle({36.0f + i * 18, 28.0f + (i % 2) * 8}, 5, Color::white());
    // The puffs reach no lower than 46, where the base rectangle starts, so the cloud has a flat
    // underside. They go from dark to light, and the base joins them last.
    p.FillCircle({46, 66}, 20, Shade(cloud, 0.85f));
    p.FillCircle({70, 76}, 26, Shade(cloud, 0.92f));
    p.FillCircle({90, 64}, 18, cloud);
    p.FillRoundedRect({28, 46, 80, 26}, 13, cloud);
    return Done(p);
}

std::shared_ptr<engine::Texture> PaintRewardIcon(const std::string& name) {
    UIPainter p(kSize, kSize);
    // "pile" comes before "gem" and "star", so a pile of either is drawn as coins. Coins need no
    // test of their own, as the last branch draws one.
    if (Has(name, "empty") || Has(name, "nothing")) {
        p.Ring(kMid, 38, 10, Hex("#9AA3AD"));
        p.Line({38, 38}, {90, 90}, 10, Hex("#9AA3AD"));
    } else if (Has(name, "pile")) {
        Shadow(p, {64, 16}, 44);
        Coin(p, {40, 40}, 24);
        Coin(p, {88, 40}, 24);
        Coin(p, {64, 58}, 26);
        Coin(p, {52, 84}, 22);
        Coin(p, {78, 92}, 22);
    } else if (Has(name, "chest")) {
        Shadow(p, {64, 18}, 46);
        Chest(p, {64, 62}, 100);
    } else if (Has(name, "gem")) {
        Shadow(p, {64, 18}, 34);
        Gem(p, {64, 70}, 44, Hex("#3FA9F5"));
    } else if (Has(name, "star")) {
        Star(p, kMid, 50, Hex("#FFD23F"));
    } else {
        Shadow(p, {64, 16}, 36);
        Coin(p, {64, 68}, 46);
    }
    return Done(p);
}

std::shared_ptr<engine::Texture> PaintAchievementIcon(const std::string& name) {
    UIPainter p(kSize, kSize);
    Medal(p, {64, 72}, 48, Hex("#F5C542"));
    const Vector2 c{64, 72};
    // What an achievement is about is tested before "buy" and "shop": a name with "buy" and
    // "stadium" shows the stadium, not a coin. "balls" also contains "ball", so it enters here and
    // then gets the second ball.
    if (Has(name, "scorer") || Has(name, "ball")) {
        Ball(p, c, 26, BallStyleAt(0));
        if (Has(name, "balls")) Ball(p, {80, 60}, 16, BallStyleAt(1));
    } else if (Has(name, "cup") || Has(name, "winner")) {
        Trophy(p, c, 58, Has(name, "cup") ? Hex("#FFE08A") : Hex("#E8E8F0"));
    } else if (Has(name, "wheel")) {
        Wheel(p, {64, 70}, 26);
    } else if (Has(name, "star")) {
        Star(p, c, 30, Hex("#FFFDF0"));
    } else if (Has(name, "video")) {
        PlayButton(p, c, 28, Hex("#E63946"));
    } else if (Has(name, "stadium")) {
        p.FillPolygon({{38, 58}, {90, 58}, {84, 86}, {44, 86}}, Hex("#6B7A8F"));
        for (int r = 0; r < 3; ++r) p.FillRoundedRect({46, 62.0f + r * 7, 36, 3}, 1, Hex("#E63946"));
        p.FillPolygon({{34, 50}, {94, 50}, {88, 60}, {40, 60}}, Hex("#5DAE3E"));
    } else if (Has(name, "buy") || Has(name, "shop")) {
        Coin(p, c, 26);
    } else if (Has(name, "friendly")) {
        Shirt(p, {54, 74}, 40, Hex("#D62828"), Color::white());
        Shirt(p, {76, 70}, 40, Hex("#1D4ED8"), Color::white());
    } else {
        Star(p, c, 28, Color::white());
    }
    return Done(p);
}

std::shared_ptr<engine::Texture> PaintMessagePicture(const std::string& name) {
    UIPainter p(kSize, kSize);
    if (Has(name, "internet") || Has(name, "signal")) {
        // Arcs of radius 24, 44 and 64 fan upwards around the dot; the red stroke is drawn after
        // them so that it crosses the whole sign.
        for (int i = 0; i < 3; ++i) p.Arc({64, 34}, 24.0f + i * 20, 9, 45, 135, Hex("#9AA3AD"));
        p.FillCircle({64, 34}, 8, Hex("#9AA3AD"));
        p.Line({30, 20}, {100, 104}, 10, Hex("#E63946"));
    } else if (Has(name, "video")) {
        p.FillRoundedRect({14, 30, 100, 70}, 12, Hex("#2B2D42"));
        p.FillRoundedRect({22, 38, 84, 54}, 6, Hex("#4A4E69"));
        p.Line({48, 50}, {80, 82}, 9, Hex("#E63946"));
        p.Line({48, 82}, {80, 50}, 9, Hex("#E63946"));
        p.FillRoundedRect({50, 18, 28, 10}, 3, Hex("#2B2D42"));
    } else if (Has(name, "wheel")) {
        Wheel(p, {64, 60}, 46);
    } else if (Has(name, "gift") || Has(name, "box")) {
        Shadow(p, {64, 18}, 44);
        Gift(p, {64, 66}, 96, Hex("#9B5DE5"), Hex("#FFD23F"));
    } else if (Has(name, "star") || Has(name, "player")) {
        Shirt(p, {64, 56}, 96, Hex("#1D4ED8"), Color::white());
        Star(p, {64, 60}, 22, Hex("#FFD23F"));
    } else if (Has(name, "purse")) {
        p.FillCircle({64, 50}, 40, Hex("#8D5524"));
        p.FillRoundedRect({44, 84, 40, 14}, 6, Hex("#6B3E1A"));
        Coin(p, {64, 50}, 22);
    } else if (Has(name, "lock")) {
        Padlock(p, {64, 64}, 110);
    } else if (Has(name, "training")) {
        // A training cone and a ball beside it.
        p.FillPolygon({{30, 22}, {74, 22}, {56, 100}, {48, 100}}, Hex("#F28C28"));
        // The cone's left edge is at about 36.5 at height 50 and 40 at height 66, while the band
        // starts at 38 and 42, so it stays just inside the cone's slope.
        p.FillPolygon({{38, 50}, {66, 50}, {62, 66}, {42, 66}}, Color::white());
        p.FillRoundedRect({22, 14, 60, 10}, 4, Hex("#C8641C"));
        Ball(p, {94, 34}, 20, BallStyleAt(0));
    } else if (Has(name, "coin")) {
        // Tested last, so a name such as "coin purse" has already been given the purse.
        Shadow(p, {64, 16}, 44);
        Coin(p, {48, 52}, 30);
        Coin(p, {80, 66}, 32);
    } else {
        Star(p, kMid, 46, Hex("#FFD23F"));
    }
    return Done(p);
}

}  // namespace toop::art
