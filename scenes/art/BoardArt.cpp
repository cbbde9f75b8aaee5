#include "scenes/art/BoardArt.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UIPainter.h"
#include "scenes/Enclosure.h"
#include "scenes/art/ArtKit.h"

namespace toop::art {

using engine::Color;
using engine::Matrix4;
using engine::MeshData;
using engine::Rect;
using engine::Vector2;

namespace {

const char* const kBoardTexture = "art.boards";
// A panel is drawn at most about 130 pixels wide in a match: half that is
// enough for its picture, a quarter of the memory.
constexpr int kPanelW = 128, kPanelH = 32;

// A made-up wordmark: rounded bars standing in for letters.
void Wordmark(engine::UIPainter& p, float x, float y, float h, int letters, Color c, int seed) {
    // The remainder picks a bar width of 0.45, 0.70 or 0.95 of the height. Seed 0 gives them in
    // that order and then repeats; another seed starts elsewhere in the cycle, so the names differ
    // without any random numbers.
    for (int i = 0; i < letters; ++i) {
        float w = h * (0.45f + 0.25f * ((i * 7 + seed) % 3));
        p.FillRoundedRect({x, y, w, h}, h * 0.22f, c);
        x += w + h * 0.18f;
    }
}

void PaintPanel(engine::UIPainter& p, int design, float y0) {
    const float W = kPanelW, H = kPanelH;
    struct Look {
        const char* bg;
        const char* fg;
        const char* mark;
    };
    static const Look kLooks[kBoardDesigns] = {
        {"#F28C28", "#FFFFFF", "#1C2E5A"}, {"#1F4FB8", "#FFFFFF", "#FFD23F"},
        {"#2E9E4F", "#FFF3B0", "#FFFFFF"}, {"#D7263D", "#FFFFFF", "#FFFFFF"},
        {"#F4F4F0", "#1B2A49", "#E63946"}, {"#1B1B1E", "#4CC9F0", "#F72585"},
        {"#FFD23F", "#1B1B1E", "#D7263D"}, {"#6A2C91", "#FFFFFF", "#9BE33B"},
    };
    // The colours repeat after eight designs and the layouts after four, so each layout appears
    // with two colour sets: designs 1 and 5 share the swoosh. The design has to be non-negative,
    // as a negative remainder would index before the table.
    const Look& k = kLooks[design % kBoardDesigns];
    p.FillRoundedRect({0, y0, W, H}, 0, Hex(k.bg));
    const float cy = y0 + H / 2;
    switch (design % 4) {
        case 0:  // a disc emblem and a name
            p.FillCircle({H * 0.7f, cy}, H * 0.32f, Hex(k.mark));
            p.FillCircle({H * 0.7f, cy}, H * 0.14f, Hex(k.bg));
            Wordmark(p, H * 1.3f, cy - H * 0.17f, H * 0.34f, 5, Hex(k.fg), design);
            break;
        case 1:  // a swoosh under a long name
            Wordmark(p, W * 0.12f, cy - H * 0.05f, H * 0.32f, 6, Hex(k.fg), design);
            // The circle's centre sits above the panel and just its lowest part is drawn. With H =
            // 64 the centre is 70.4 above the middle line and the radius 80, so the swoosh dips to
            // about 9.6 below the middle.
            p.Arc({W * 0.5f, cy + H * 1.1f}, H * 1.25f, H * 0.1f, 235, 305, Hex(k.mark));
            break;
        case 2:  // a star and a short name, centred
        {
            std::vector<Vector2> star;
            for (int i = 0; i < 10; ++i) {
                // Starting at a quarter turn points the first tip upwards. Even steps use the
                // outer radius and odd ones the inner, which makes five tips from ten points.
                float a = engine::kPi / 2 + i * engine::kPi / 5, r = (i % 2 ? 0.15f : 0.34f) * H;
                star.push_back({W * 0.3f + r * std::cos(a), cy + r * std::sin(a)});
            }
            p.FillPolygon(star, Hex(k.mark));
            Wordmark(p, W * 0.42f, cy - H * 0.16f, H * 0.32f, 4, Hex(k.fg), design);
        } break;
        default:  // diagonal stripes and a name in a box
            // The last stripe starts at x = 67.8 and its slanted top ends near 96.6, which leaves
            // it clear of the name box at 102.4.
            for (int i = 0; i < 4; ++i) {
                float x = W * 0.04f + i * H * 0.3f;
                p.FillPolygon({{x, y0}, {x + H * 0.15f, y0}, {x + H * 0.45f, y0 + H}, {x + H * 0.3f, y0 + H}},
                              Hex(k.mark));
            }
            p.FillRoundedRect({W * 0.4f, cy - H * 0.3f, W * 0.52f, H * 0.6f}, H * 0.12f, Hex(k.fg));
            Wordmark(p, W * 0.45f, cy - H * 0.13f, H * 0.26f, 5, Hex(k.bg), design);
            break;
    }
}

}  // namespace

void RegisterBoardTexture() {
    // Both RegisterArtTextures and BuildBoards call this, so a second call has to leave the
    // registered texture alone.
    if (engine::TextureLibrary::Has(kBoardTexture)) return;
    engine::TextureLibrary::Register(kBoardTexture, [] {
        engine::UIPainter p(kPanelW, kPanelH * kBoardDesigns);
        for (int d = 0; d < kBoardDesigns; ++d) PaintPanel(p, d, static_cast<float>(d * kPanelH));
        auto tex = p.ToTexture();
        tex->filter = engine::FilterMode::Trilinear;
        return tex;
    });
}

void AppendBoard(MeshData& frames, MeshData& faces, const Matrix4& placement, float width, float height,
                 int design) {
    // The frame and back, then the printed face just in front of it.
    MeshData frame = engine::MeshBuilder::Box({width, height, 0.12f});
    frame.SetColor({0.22f, 0.23f, 0.26f, 1});
    // Half the depth pushes the box behind z = 0, so its front does not cover the printed quad,
    // which lies at z = -0.005.
    frames.Append(frame, placement * Matrix4::Translate({0, height / 2, 0.06f}));
    // Design 3 covers v from 0.375 to 0.5, the fourth row from the bottom.
    const float v0 = float(design % kBoardDesigns) / kBoardDesigns, v1 = v0 + 1.0f / kBoardDesigns;
    // Half a pixel of the stacked texture's height. Without it, filtering at a panel's edge would
    // mix in the neighbouring design.
    const float inset = 0.5f / (kPanelH * kBoardDesigns);
    MeshData face;
    const Vector3 n{0, 0, -1};
    face.vertices = {{{-width / 2, 0.04f, -0.005f}, n, {0, v0 + inset}},
                     {{width / 2, 0.04f, -0.005f}, n, {1, v0 + inset}},
                     {{width / 2, height - 0.04f, -0.005f}, n, {1, v1 - inset}},
                     {{-width / 2, height - 0.04f, -0.005f}, n, {0, v1 - inset}}};
    // Seen from -z (the pitch) these run clockwise.
    face.indices = {0, 2, 1, 0, 3, 2};
    faces.Append(face, placement);
}

void BuildBoards(engine::World& w, const StadiumLayout& L, engine::Transform* parent) {
    RegisterBoardTexture();
    const float height = 0.9f, boardW = 4.0f;
    MeshData frames, faces;
    int design = 0;
    for (const BoardPiece& piece : EnclosureBoards(L)) {
        // Each board faces the pitch (its local -z inwards), its face on the collider's.
        const Matrix4 frame =
            Matrix4::TRS(piece.face, engine::Quaternion::LookRotation(piece.outward), Vector3::one());
        if (piece.corner) {
            // The rounded corners are padded, without print.
            MeshData pad = engine::MeshBuilder::Box({piece.length, height, 0.12f});
            pad.SetColor({0.22f, 0.23f, 0.26f, 1});
            frames.Append(pad, frame * Matrix4::Translate({0, height / 2, 0.06f}));
            continue;
        }
        const int count = std::max(1, static_cast<int>(std::round(piece.length / boardW)));
        const float width = piece.length / count;
        for (int i = 0; i < count; ++i) {
            const float x = -piece.length / 2 + width * (i + 0.5f);
            AppendBoard(frames, faces, frame * Matrix4::Translate({x, 0, 0}), width - 0.06f, height,
                        design++ % kBoardDesigns);
        }
    }
    // The faces are lit panels: unlit, so that they read the same in every light.
    auto print = UnlitMaterial({0.93f, 0.93f, 0.93f, 1});
    print->mainTexture = engine::TextureLibrary::GetDeferred(kBoardTexture);
    const uint32_t frameIndices = static_cast<uint32_t>(frames.indices.size());
    frames.Append(faces, Matrix4::Identity(), true);
    frames.submeshes = {{0, frameIndices},
                        {frameIndices, static_cast<uint32_t>(frames.indices.size()) - frameIndices}};
    AddMeshObject(w, "AdBoards", parent, std::move(frames), {LitMaterial(), print});
}

}  // namespace toop::art
