// The power row and the draw arrows of the options screen.
#include <cmath>

#include "data/Contents.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPainter.h"
#include "frontend/MatchSettingsUI.h"
#include "frontend/PowerSelectPanel.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MatchOptionsScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

// Each name serves both to register the painted texture and to ask for it as a sprite, so the two
// uses can't drift apart.
constexpr const char* kArrowSprite = "setup.arrow";
constexpr const char* kFrameSprite = "setup.frame";
// The painted corner ends at 4 + 30 = 34, so a border of 40 keeps the curve out of the stretched
// part and leaves 96 - 80 = 16 of straight line to stretch. A larger radius in PaintFrame needs a
// larger border here.
constexpr float kFrameBorder = 40;  // slices like "ui.button"

// An arrow pointing up, white on transparent, for a tint.
std::shared_ptr<engine::Texture> PaintArrow() {
    engine::UIPainter p(64, 64);
    // The shaft runs up to 44 while the head starts at 38, and this overlap keeps a gap from
    // showing between them.
    p.Line({32, 8}, {32, 44}, 9, Color::white());
    p.FillPolygon({{32, 60}, {14, 38}, {50, 38}}, Color::white());
    return p.ToTexture();
}

// A rounded outline, white on transparent, to slice around a button.
std::shared_ptr<engine::Texture> PaintFrame() {
    engine::UIPainter p(96, 96);
    // A stroke 7 thick centred on 4 covers 0.5 to 7.5, and one on 92 ends at 95.5, so the outline
    // just fits the 96-pixel texture.
    const float r = 30, t = 7, lo = 4, hi = 92;  // corner radius, thickness, the outline's extent
    const Color c = Color::white();
    p.Line({lo + r, lo}, {hi - r, lo}, t, c);
    p.Line({lo + r, hi}, {hi - r, hi}, t, c);
    p.Line({lo, lo + r}, {lo, hi - r}, t, c);
    p.Line({hi, lo + r}, {hi, hi - r}, t, c);
    // Each arc joins the ends of two lines. This one, centred on (34, 34), runs from (4, 34) at
    // 180 degrees to (34, 4) at 270, where the left and bottom lines begin.
    p.Arc({lo + r, lo + r}, r, t, 180, 270, c);
    p.Arc({hi - r, lo + r}, r, t, 270, 360, c);
    p.Arc({hi - r, hi - r}, r, t, 0, 90, c);
    p.Arc({lo + r, hi - r}, r, t, 90, 180, c);
    return p.ToTexture();
}

}  // namespace

// Titles and colours of the five powers, in PowerTypes order.
const char* PowerTitle(int power) {
    static const char* const titles[] = {"وقت اضافه", "گل دوبل", "یخ‌زدن", "شوت قدرتی", "آهسته"};
    // The range test comes before the lookup, so a slot outside 0 to 4 gives an empty title
    // instead of reading past the table.
    return power >= 0 && power < 5 ? titles[power] : "";
}

// Uses the same slots as PowerTitle, so the two tables must keep the same order and length; a slot
// out of range gives white.
Color PowerColour(int power) {
    static const Color colours[] = {{0.25f, 0.55f, 0.95f},
                                    {0.2f, 0.7f, 0.4f},
                                    {0.35f, 0.75f, 0.9f},
                                    {0.86f, 0.3f, 0.3f},
                                    {0.6f, 0.45f, 0.85f}};
    return power >= 0 && power < 5 ? colours[power] : Color::white();
}

void BuildPowerPanel(World& w, Transform* parent, Vector2 pos, GameAssets& a) {
    // The texture is registered by the first panel built; later builds find the name and skip it.
    if (!engine::TextureLibrary::Has(kFrameSprite))
        engine::TextureLibrary::Register(kFrameSprite, PaintFrame);
    GameObject* row = engine::CreateUIObject(w, "PowerSelectPanel", parent, {0.5f, 1}, {1080, 124}, pos);
    kit::Sliced(row, "ui.panel", Color{0.08f, 0.11f, 0.2f, 1})->raycastTarget = false;
    auto* panel = row->AddComponent<UI::PowerSelectPanel>();
    panel->m_Contents = &a.contents;
    panel->m_DataStorage = &a.storage;
    Transform* t = &row->transform();
    engine::Ref<UI::PowerSelectPanel> ref(panel);
    kit::Label(w, t, "Caption", "قدرت‌ها", 32, {1, 0.5f}, {170, 44}, {-98, 16}, kit::kGold);
    kit::Label(w, t, "Hint", "تا دو تا", 24, {1, 0.5f}, {170, 36}, {-98, -24}, kit::kGrey);
    for (int i = 0; i < 5; ++i) {
        // The centres run from 268 down to 268 - 616 = -348. Buttons 140 wide at a step of 154
        // leave 14 between them, and the row stays clear of the caption on the right and "BtnAdd"
        // on the left.
        const float x = 268 - 154.0f * i;  // the first power on the right
        GameObject* b = kit::TextButton(w, t, "BtnPower_" + std::to_string(i), PowerTitle(i), PowerColour(i),
                                        {0.5f, 0.5f}, {140, 96}, {x, 0}, [ref, i] {
                                            if (ref) ref->BtnPower(i);
                                        });
        // Buttons and counts are pushed once per pass, so index i in both lists is the power that
        // BtnPower(i) receives.
        panel->m_PowerButtons.push_back(b->GetComponent<engine::UIImage>());
        // The mark of a chosen power: a gold outline round the button and a tick.
        GameObject* frame = engine::CreateStretched(w, "img-frame", &b->transform(), -8, -8, -8, -8);
        // The insets of -8 push the frame outside the button, making it 156 x 112 around 140 x 96.
        // It covers the button, so it is kept out of raycasts to let presses through.
        engine::UIImage* outline = engine::AddImage(frame, kFrameSprite, kit::kGold);
        outline->type = engine::ImageType::Sliced;
        outline->border = {kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder};
        outline->raycastTarget = false;
        // The tick is a child of the frame, so switching the frame on or off takes the tick with
        // it.
        kit::Picture(w, &frame->transform(), "Tick", "ui.icon.check", {0, 0}, {40, 40}, {16, 16});
        GameObject* badge =
            engine::CreateUIObject(w, "CountBadge", &b->transform(), {1, 1}, {40, 40}, {-6, -6});
        engine::AddImage(badge, "ui.circle", Color{0.07f, 0.1f, 0.18f})->raycastTarget = false;
        panel->m_PowerCounts.push_back(
            kit::Label(w, &badge->transform(), "Count", "0", 24, {0.5f, 0.5f}, {40, 40}, {}, kit::kGold));
    }
    kit::TextButton(w, t, "BtnAdd", "+", kit::kOrange, {0, 0.5f}, {80, 80}, {60, 0}, [ref] {
        if (ref) ref->BtnAdd();
    });
}

void BuildDrawArrows(World& w, Transform* parent, Vector2 anchor, Vector2 pos) {
    if (!engine::TextureLibrary::Has(kArrowSprite))
        engine::TextureLibrary::Register(kArrowSprite, PaintArrow);
    GameObject* holder = engine::CreateUIObject(w, "MatchSettingsUI", parent, anchor, {140, 64}, pos);
    auto* draw = holder->AddComponent<UI::MatchSettingsUI>();
    engine::UIImage* arrows[2];
    for (int i = 0; i < 2; ++i) {
        // Discs 60 wide at 36 and -36 leave 12 between them and fit the 140-wide holder. Object
        // names count from 1 while the loop counts from 0, so i = 0 makes "ArrowDisc1", on the
        // right.
        GameObject* disc =
            engine::CreateUIObject(w, "ArrowDisc" + std::to_string(i + 1), &holder->transform(), {0.5f, 0.5f},
                                   {60, 60}, {i == 0 ? 36.0f : -36.0f, 0});
        engine::AddImage(disc, "ui.circle", Color{0.07f, 0.1f, 0.18f})->raycastTarget = false;
        arrows[i] = kit::Picture(w, &disc->transform(), "m_ArrowBase" + std::to_string(i + 1), kArrowSprite,
                                 {0.5f, 0.5f}, {44, 44});
        // Both arrows share one sprite, painted white so that the tint alone decides the colour.
        arrows[i]->color = i == 0 ? kit::kGold : kit::kBlue;
    }
    draw->m_ArrowBase1 = arrows[0];
    draw->m_ArrowBase2 = arrows[1];
}

}  // namespace toop::menu
