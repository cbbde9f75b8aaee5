/*
 * Paints each picture on its own UIPainter canvas and turns it into a texture. A painter draws
 * from back to front, with y growing upwards from the bottom edge, and ends in Done, which makes
 * the texture and sets its filter. The Painters table joins each texture name to its painter.
 * Registration and the list of names both walk that table, so a new picture needs a painter and
 * one entry there.
 */
#include "scenes/menu/MainMenuArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/render/TextureLibrary.h"
#include "engine/ui/UIPainter.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/IconShapes.h"

using engine::Color;
using engine::UIPainter;
using engine::Vector2;
using toop::art::Hex;
using namespace toop::art::icon;

namespace toop::menu {

namespace {

// The painters share this last step, so the pictures all get the same trilinear filter, which
// keeps them smooth when they are drawn smaller than painted.
std::shared_ptr<engine::Texture> Done(const UIPainter& p) {
    auto t = p.ToTexture();
    t->filter = engine::FilterMode::Trilinear;
    return t;
}

// Night sky over a lit pitch: a dark gradient, floodlight glows at the top
// corners and mown stripes on the lower third.
std::shared_ptr<engine::Texture> Backdrop() {
    // A 16:9 canvas. The pitch takes y from 0 to 96, the stand 96 to 156, and the sky the rest.
    const int w = 512, h = 288;
    UIPainter p(w, h);
    p.FillRoundedRect({0, 0, float(w), float(h)}, 0, Hex("#0E1A3A"));
    // Both glows run past the canvas, so their centres sit near the corners. They mirror each
    // other: the left one ends at x = 180 and the right one starts at 512 - 180 = 332.
    p.SoftRoundedRect({-40, 150, 220, 200}, 100, 90, Color{0.55f, 0.7f, 1.0f, 0.35f});
    p.SoftRoundedRect({332, 150, 220, 200}, 100, 90, Color{0.55f, 0.7f, 1.0f, 0.35f});
    // The stand: a darker band with rows of crowd dots.
    p.FillRoundedRect({0, 96, float(w), 60}, 0, Hex("#16234A"));
    // Rows sit at y = 106, 122 and 138, each starting 5 further right, so the dots are staggered.
    // The colour follows the column x / 11, with red tested first: in row 0, columns 0 to 4 come
    // out red, light, dim, red, dim. Adding the row to the test shifts the red dots between rows,
    // so they don't line up in columns.
    for (int row = 0; row < 3; ++row)
        for (int x = 4 + row * 5; x < w; x += 11)
            p.FillCircle({float(x), 106.0f + row * 16}, 2.6f,
                         (x / 11 + row) % 3 == 0 ? Hex("#E63946")
                         : (x / 11) % 2          ? Hex("#F1FAEE")
                                                 : Hex("#3A4A7A"));
    // The pitch, stripes and the halfway circle seen from the stand.
    for (int i = 0; i < 8; ++i)
        p.FillRoundedRect({float(i * w / 8), 0, float(w / 8 + 1), 96}, 0,
                          i % 2 ? Hex("#2E8B4A") : Hex("#34995A"));
    // Covers y from 94 to 97, hiding the joint between pitch and stand at 96.
    p.FillRoundedRect({0, 94, float(w), 3}, 0, Color{1, 1, 1, 0.7f});
    p.FillRoundedRect({float(w / 2 - 1), 0, 3, 96}, 0, Color{1, 1, 1, 0.55f});
    p.Ring({float(w / 2), 40}, 34, 3, Color{1, 1, 1, 0.55f});
    // Comes last so that it shades the whole scene; a shape drawn after it would miss the shading.
    p.VerticalShade(1.0f, 0.75f);
    return Done(p);
}

// A note head centred on `at`, with a stem that rises 46 * s from the head's middle on its right
// side.
void Note(UIPainter& p, Vector2 at, float s, Color c) {
    p.FillCircle(at, 10 * s, c);
    p.FillRoundedRect({at.x + 6 * s, at.y, 5 * s, 46 * s}, 2, c);
}

std::shared_ptr<engine::Texture> Music(bool muted) {
    UIPainter p(kSize, kSize);
    const Color c = Color::white();
    Note(p, {44, 38}, 1.2f, c);
    Note(p, {86, 48}, 1.2f, c);
    // The beam joins the two stems. At scale 1.2 they top out at y = 38 + 55.2 = 93.2 and 48 +
    // 55.2 = 103.2, so moving a note means moving this line too.
    p.Line({53, 92}, {95, 102}, 9, c);
    // The muted picture is the same drawing with a red slash laid over it.
    if (muted) p.Line({22, 22}, {106, 106}, 11, Hex("#E63946"));
    return Done(p);
}

std::shared_ptr<engine::Texture> Exit() {
    UIPainter p(kSize, kSize);
    // An open door with an arrow leaving it.
    p.FillRoundedRect({28, 18, 50, 92}, 6, Color::white());
    // Inset by 8 on each side, which leaves the white shape below showing as a door frame.
    p.FillRoundedRect({36, 26, 34, 76}, 4, Hex("#B83232"));
    p.Line({60, 64}, {110, 64}, 10, Color::white());
    p.FillPolygon({{100, 82}, {122, 64}, {100, 46}}, Color::white());
    return Done(p);
}

std::shared_ptr<engine::Texture> Friendly() {
    UIPainter p(kSize, kSize);
    Shadow(p, {64, 16}, 46);
    // The second shirt is painted over the first, so the blue one stands in front.
    Shirt(p, {48, 70}, 64, Hex("#D62828"), Color::white());
    Shirt(p, {82, 64}, 64, Hex("#1D4ED8"), Color::white());
    return Done(p);
}

std::shared_ptr<engine::Texture> Cup() {
    UIPainter p(kSize, kSize);
    Shadow(p, {64, 14}, 40);
    Trophy(p, {64, 66}, 100, Hex("#FFD23F"));
    return Done(p);
}

std::shared_ptr<engine::Texture> Globe(bool withCup) {
    UIPainter p(kSize, kSize);
    // With the cup, the globe shrinks and moves up and to the left, covering x 12 to 84 and y 40
    // to 112. That frees the lower right corner for the trophy, which is painted last and overlaps
    // the globe.
    const Vector2 c = withCup ? Vector2{48, 76} : kMid;
    const float r = withCup ? 36 : 50;
    p.FillCircle(c, r, Hex("#3FA9F5"));
    p.Ring(c, r, 5, Color::white());
    p.Line({c.x - r, c.y}, {c.x + r, c.y}, 4, Color::white());
    p.Arc(c, r * 0.55f, 4, 0, 360, Color{1, 1, 1, 0.9f});
    p.Line({c.x, c.y - r}, {c.x, c.y + r}, 4, Color::white());
    if (withCup) Trophy(p, {84, 50}, 70, Hex("#FFD23F"));
    return Done(p);
}

std::shared_ptr<engine::Texture> Ranking() {
    UIPainter p(kSize, kSize);
    // Three podium steps share the base line y = 16, with tops at 78, 58 and 46. The star of
    // radius 20 centred at y = 98 just touches the highest one.
    p.FillRoundedRect({46, 16, 36, 62}, 4, Hex("#FFD23F"));
    p.FillRoundedRect({10, 16, 34, 42}, 4, Hex("#C0C7D1"));
    p.FillRoundedRect({84, 16, 34, 30}, 4, Hex("#D08C45"));
    Star(p, {64, 98}, 20, Hex("#FFD23F"));
    return Done(p);
}

std::shared_ptr<engine::Texture> Squad() {
    UIPainter p(kSize, kSize);
    Shadow(p, {64, 14}, 46);
    Shirt(p, {40, 62}, 52, Hex("#2A9D8F"), Color::white());
    Shirt(p, {88, 62}, 52, Hex("#2A9D8F"), Color::white());
    // The larger middle shirt goes on last so that it overlaps its two neighbours.
    Shirt(p, {64, 72}, 66, Hex("#1D7F73"), Hex("#FFD23F"));
    return Done(p);
}

std::shared_ptr<engine::Texture> Stadium() {
    UIPainter p(kSize, kSize);
    p.FillPolygon({{14, 40}, {114, 40}, {102, 96}, {26, 96}}, Hex("#6B7A8F"));
    // Each seat row moves in by 3 on both sides to follow the narrowing stand: the lowest spans x
    // 32 to 96, the highest 38 to 90.
    for (int r = 0; r < 3; ++r)
        p.FillRoundedRect({32.0f + r * 3, 54.0f + r * 13, 64.0f - r * 6, 5}, 2, Hex("#E63946"));
    p.FillPolygon({{8, 22}, {120, 22}, {110, 42}, {18, 42}}, Hex("#5DAE3E"));
    p.FillRoundedRect({20, 96, 6, 22}, 2, Hex("#C0C7D1"));
    p.FillRoundedRect({102, 96, 6, 22}, 2, Hex("#C0C7D1"));
    p.FillRoundedRect({14, 112, 18, 8}, 2, Hex("#FFF3B0"));
    p.FillRoundedRect({96, 112, 18, 8}, 2, Hex("#FFF3B0"));
    return Done(p);
}

std::shared_ptr<engine::Texture> Store() {
    UIPainter p(kSize, kSize);
    // A shopping bag with a coin on it.
    p.FillRoundedRect({22, 14, 84, 78}, 10, Hex("#F28C28"));
    // The half circle from 0 to 180 degrees is the handle; its centre lies on the bag's top edge,
    // 14 + 78 = 92.
    p.Arc({64, 92}, 22, 7, 0, 180, Hex("#C8641C"));
    Coin(p, {64, 52}, 24);
    return Done(p);
}

std::shared_ptr<engine::Texture> Achievements() {
    UIPainter p(kSize, kSize);
    // The ribbons come before the medal, whose disc reaches up to y = 86 and so hides their lower
    // ends at 70.
    p.FillPolygon({{40, 120}, {58, 120}, {70, 70}, {52, 70}}, Hex("#E63946"));
    p.FillPolygon({{88, 120}, {70, 120}, {58, 70}, {76, 70}}, Hex("#1D4ED8"));
    Medal(p, {64, 50}, 36, Hex("#F5C542"));
    Star(p, {64, 50}, 20, Hex("#FFFDF0"));
    return Done(p);
}

std::shared_ptr<engine::Texture> Train() {
    UIPainter p(kSize, kSize);
    p.FillPolygon({{26, 22}, {70, 22}, {52, 104}, {44, 104}}, Hex("#F28C28"));
    // The white band narrows upwards with the cone, from 26 wide at y = 52 to 18 at y = 68.
    p.FillPolygon({{35, 52}, {61, 52}, {57, 68}, {39, 68}}, Color::white());
    p.FillRoundedRect({18, 14, 60, 10}, 4, Hex("#C8641C"));
    Ball(p, {92, 34}, 22, toop::art::BallStyleAt(0));
    return Done(p);
}

std::shared_ptr<engine::Texture> Clock() {
    UIPainter p(kSize, kSize);
    p.FillCircle(kMid, 50, Color::white());
    p.FillCircle(kMid, 40, Hex("#2B2D42"));
    p.Line(kMid, {64, 96}, 8, Color::white());
    p.Line(kMid, {88, 56}, 8, Color::white());
    // The hub is painted after the hands to cover the point where they meet.
    p.FillCircle(kMid, 7, Hex("#FFD23F"));
    return Done(p);
}

std::shared_ptr<engine::Texture> FreeCoin() {
    UIPainter p(kSize, kSize);
    Shadow(p, {64, 14}, 44);
    Coin(p, {46, 52}, 30);
    Coin(p, {78, 64}, 32);
    PlayButton(p, {94, 98}, 22, Hex("#E63946"));
    return Done(p);
}

// A star-shaped burst of light behind a button that has something to give.
std::shared_ptr<engine::Texture> Flash() {
    UIPainter p(kSize, kSize);
    // Both layers are translucent, so the middle, where the disc lies over the star, comes out
    // brighter than the points.
    p.FillPolygon(StarPoints(kMid, 64, 30, 12, 90), Color{1.0f, 0.9f, 0.4f, 0.55f});
    p.FillCircle(kMid, 34, Color{1.0f, 0.95f, 0.7f, 0.5f});
    return Done(p);
}

std::shared_ptr<engine::Texture> Close() {
    UIPainter p(kSize, kSize);
    p.Line({34, 34}, {94, 94}, 14, Color::white());
    p.Line({34, 94}, {94, 34}, 14, Color::white());
    return Done(p);
}

const std::map<std::string, std::function<std::shared_ptr<engine::Texture>()>>& Painters() {
    // Built on the first call and kept until the program ends. The lambdas fix the flag of a
    // painter that draws two variants. The map is sorted, so walks over it go by name and not in
    // the order written here.
    static const std::map<std::string, std::function<std::shared_ptr<engine::Texture>()>> painters = {
        {"menu.backdrop", Backdrop},
        {"menu.icon.music", [] { return Music(false); }},
        {"menu.icon.music-off", [] { return Music(true); }},
        {"menu.icon.exit", Exit},
        {"menu.icon.friendly", Friendly},
        {"menu.icon.cup", Cup},
        {"menu.icon.dailycup", [] { return Globe(true); }},
        {"menu.icon.online", [] { return Globe(false); }},
        {"menu.icon.ranking", Ranking},
        {"menu.icon.squad", Squad},
        {"menu.icon.stadium", Stadium},
        {"menu.icon.store", Store},
        {"menu.icon.achievements", Achievements},
        {"menu.icon.train", Train},
        {"menu.icon.clock", Clock},
        {"menu.icon.freecoin", FreeCoin},
        {"menu.icon.flash", Flash},
        {"menu.icon.close", Close},
    };
    return painters;
}

}  // namespace

void RegisterMainMenuArt() {
    for (const auto& [name, paint] : Painters())
        if (!engine::TextureLibrary::Has(name)) engine::TextureLibrary::Register(name, paint);
}

// Filled once from the table's keys, so the names come in sorted order and the returned reference
// stays valid for callers to keep.
const std::vector<std::string>& MainMenuArtNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, paint] : Painters()) out.push_back(name);
        return out;
    }();
    return names;
}

}  // namespace toop::menu
