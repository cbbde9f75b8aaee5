/*
 * Keeps a table from icon names to drawing functions and turns its entries into textures.
 * PaintInterfaceIcon runs one entry on a fresh square canvas, and RegisterInterfaceIcons hands the
 * texture library a callback that does the same for each name. The drawings use absolute pixels on
 * a 128 by 128 square with y pointing up, so changing icon::kSize alone would not scale them. In a
 * drawing, later shapes cover earlier ones.
 */
#include "scenes/art/InterfaceIcons.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/render/TextureLibrary.h"
#include "engine/ui/UIPainter.h"
#include "scenes/art/IconShapes.h"

namespace toop::art {

namespace {

using engine::Color;
using engine::kDeg2Rad;
using engine::kPi;
using engine::Texture;
using engine::UIPainter;
using engine::Vector2;
using icon::kMid;
using icon::StarPoints;

const Color kGold{1.0f, 0.78f, 0.18f}, kGoldDark{0.85f, 0.55f, 0.08f}, kGoldLight{1.0f, 0.92f, 0.55f};
const Color kWhite{1, 1, 1}, kRed{0.92f, 0.26f, 0.26f}, kInk{0.16f, 0.2f, 0.3f};

// Flat and bright, unlike the shaded coin of the item pictures.
void FlatCoin(UIPainter& p, Vector2 c, float r) {
    // The darker disc sits lower and shows as a rim. At radius 52 around the middle it reaches
    // down to about y = 8, still on the canvas.
    p.FillCircle({c.x, c.y - r * 0.08f}, r, kGoldDark);
    p.FillCircle(c, r, kGold);
    p.Ring(c, r * 0.72f, r * 0.09f, kGoldDark);
    p.FillPolygon(StarPoints(c, r * 0.42f, r * 0.18f), kGoldLight);
}

std::shared_ptr<Texture> Paint(const std::function<void(UIPainter&)>& fn) {
    UIPainter p(icon::kSize, icon::kSize);
    fn(p);
    return p.ToTexture();
}

const std::map<std::string, std::function<void(UIPainter&)>>& Icons() {
    // The table is built on the first call and lives until the program ends, so references into it
    // stay valid. A map keeps its keys sorted and drops a second entry with the same name without
    // an error.
    static const std::map<std::string, std::function<void(UIPainter&)>> icons = {
        {"coin", [](UIPainter& p) { FlatCoin(p, kMid, 52); }},
        {"gem",
         [](UIPainter& p) {
             Color blue{0.25f, 0.62f, 1.0f}, light{0.62f, 0.86f, 1.0f}, dark{0.12f, 0.36f, 0.78f};
             // The full outline comes first; the light top and the dark middle wedge then leave
             // blue showing at both lower sides.
             p.FillPolygon({{20, 80}, {40, 104}, {88, 104}, {108, 80}, {64, 18}}, blue);
             p.FillPolygon({{20, 80}, {108, 80}, {88, 104}, {40, 104}}, light);
             p.FillPolygon({{64, 18}, {44, 80}, {84, 80}}, dark);
         }},
        {"star",
         [](UIPainter& p) {
             // The dark star is 2 larger but centred 4 lower, so it shows under the gold one while
             // the gold tip stays on top at y = 120.
             p.FillPolygon(StarPoints({64, 60}, 58, 25), kGoldDark);
             p.FillPolygon(StarPoints({64, 64}, 56, 24), kGold);
             p.FillPolygon(StarPoints({64, 66}, 26, 11), kGoldLight);
         }},
        {"lock",
         [](UIPainter& p) {
             // The arc ends at x = 38 and 90, where the two lines carry it down to y = 62. The
             // body's top at 74 hides these joints, so it is drawn afterwards.
             p.Arc({64, 72}, 26, 12, 0, 180, Color{0.72f, 0.76f, 0.84f});
             p.Line({38, 72}, {38, 62}, 12, Color{0.72f, 0.76f, 0.84f});
             p.Line({90, 72}, {90, 62}, 12, Color{0.72f, 0.76f, 0.84f});
             p.FillRoundedRect({22, 12, 84, 62}, 12, kGold);
             p.FillCircle({64, 48}, 10, kGoldDark);
             p.Line({64, 44}, {64, 28}, 8, kGoldDark);
         }},
        {"play",
         [](UIPainter& p) {
             p.FillCircle(kMid, 56, Color{0.2f, 0.74f, 0.42f});
             p.FillPolygon({{50, 36}, {50, 92}, {96, 64}}, kWhite);
         }},
        {"nosignal",
         [](UIPainter& p) {
             Color grey{0.78f, 0.82f, 0.9f};
             // The arcs share the dot's centre and open upwards, a quarter turn wide. The red
             // stroke comes last so that it crosses them.
             for (float r : {58.0f, 40.0f, 22.0f}) p.Arc({64, 26}, r, 11, 45, 135, grey);
             p.FillCircle({64, 26}, 8, grey);
             p.Line({24, 108}, {104, 18}, 12, kRed);
         }},
        {"videoclosed",
         [](UIPainter& p) {
             p.FillRoundedRect({10, 24, 108, 80}, 18, Color{0.36f, 0.42f, 0.56f});
             p.FillPolygon({{52, 44}, {52, 84}, {84, 64}}, kWhite);
             p.FillCircle({100, 28}, 22, kRed);
             p.Line({90, 18}, {110, 38}, 7, kWhite);
             p.Line({90, 38}, {110, 18}, 7, kWhite);
         }},
        {"wheel",
         [](UIPainter& p) {
             const Color slices[] = {{0.95f, 0.36f, 0.3f}, {1.0f, 0.78f, 0.2f},   {0.3f, 0.7f, 0.95f},
                                     {0.4f, 0.82f, 0.4f},  {0.75f, 0.45f, 0.95f}, {1.0f, 0.55f, 0.2f}};
             // The disc of 58 under wedges of 52 leaves a white rim 6 pixels wide.
             p.FillCircle(kMid, 58, kWhite);
             for (int i = 0; i < 6; ++i) {
                 std::vector<Vector2> wedge = {kMid};
                 // The arc includes both of its ends, so neighbouring wedges share an edge.
                 for (int k = 0; k <= 8; ++k) {
                     float a = (i * 60 + k * 7.5f) * kDeg2Rad;
                     wedge.push_back({64 + std::cos(a) * 52, 64 + std::sin(a) * 52});
                 }
                 p.FillPolygon(wedge, slices[i]);
             }
             p.FillCircle(kMid, 12, kWhite);
             p.FillPolygon({{56, 124}, {72, 124}, {64, 104}}, kInk);
         }},
        {"gift",
         [](UIPainter& p) {
             Color box{0.93f, 0.3f, 0.42f}, lid{0.98f, 0.42f, 0.52f};
             p.FillRoundedRect({20, 10, 88, 70}, 8, box);
             p.FillRoundedRect({12, 74, 104, 24}, 6, lid);
             p.FillRoundedRect({56, 10, 16, 88}, 2, kGold);
             // Both loops sweep 280 degrees. This one is written as 300 to 580 so that the end
             // stays above the start; its gap from 220 to 300 mirrors the other loop's gap from
             // 240 to 320.
             p.Arc({48, 104}, 14, 8, 300, 220 + 360, kGold);
             p.Arc({80, 104}, 14, 8, -40, 240, kGold);
         }},
        {"purse",
         [](UIPainter& p) {
             Color leather{0.62f, 0.38f, 0.2f}, dark{0.45f, 0.26f, 0.12f};
             p.FillCircle({64, 50}, 44, leather);
             p.FillPolygon({{40, 86}, {88, 86}, {76, 100}, {52, 100}}, dark);
             p.FillPolygon({{48, 100}, {80, 100}, {92, 118}, {36, 118}}, leather);
             // The coin goes on last, over the leather.
             FlatCoin(p, {64, 50}, 22);
         }},
        {"ball",
         [](UIPainter& p) {
             p.FillCircle(kMid, 56, kWhite);
             p.Ring(kMid, 56, 3, kInk);
             std::vector<Vector2> pent;
             for (int i = 0; i < 5; ++i) {
                 float a = kPi / 2 + i * 2 * kPi / 5;
                 pent.push_back({64 + std::cos(a) * 20, 64 + std::sin(a) * 20});
             }
             p.FillPolygon(pent, kInk);
             // A seam leaves each corner of the middle pentagon, at radius 20, for the centre of
             // an outer patch at radius 46.
             for (int i = 0; i < 5; ++i) {
                 float a = kPi / 2 + i * 2 * kPi / 5;
                 Vector2 from{64 + std::cos(a) * 20, 64 + std::sin(a) * 20};
                 Vector2 to{64 + std::cos(a) * 46, 64 + std::sin(a) * 46};
                 p.Line(from, to, 4, kInk);
                 std::vector<Vector2> patch;
                 for (int k = 0; k < 5; ++k) {
                     // The offset of a tenth of a turn points the patch's corner k = 2 back at the
                     // middle. The outer corners end about 54 from the centre, inside the ball's
                     // 56, so unlike icon::Ball no clipping is needed.
                     float b = a + kPi / 5 + k * 2 * kPi / 5;
                     patch.push_back({to.x + std::cos(b) * 10, to.y + std::sin(b) * 10});
                 }
                 p.FillPolygon(patch, kInk);
             }
         }},
        {"check",
         [](UIPainter& p) {
             p.FillCircle(kMid, 56, Color{0.2f, 0.74f, 0.42f});
             // The two strokes share the point (56, 44), which forms the tick's corner.
             p.Line({36, 66}, {56, 44}, 14, kWhite);
             p.Line({56, 44}, {94, 86}, 14, kWhite);
         }},
    };
    return icons;
}

}  // namespace

// Copied once from the table, so the names come in alphabetical order and a new table entry
// appears here by itself.
const std::vector<std::string>& InterfaceIconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [k, v] : Icons()) n.push_back(k);
        return n;
    }();
    return names;
}

// An unknown name gives a null pointer. A known one is painted anew on every call, so keeping the
// result is up to the caller.
std::shared_ptr<Texture> PaintInterfaceIcon(const std::string& name) {
    auto it = Icons().find(name);
    return it == Icons().end() ? nullptr : Paint(it->second);
}

void RegisterInterfaceIcons() {
    for (const std::string& name : InterfaceIconNames()) {
        const std::string sprite = "ui.icon." + name;
        // A sprite already registered under this name is kept, which also makes repeated calls
        // harmless. The callback holds its own copy of the name, because it may run after the
        // loop.
        if (!engine::TextureLibrary::Has(sprite))
            engine::TextureLibrary::Register(sprite, [name] { return PaintInterfaceIcon(name); });
    }
}

}  // namespace toop::art
