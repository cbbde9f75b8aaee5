/*
 * Registers generators for the interface's white shapes and its shadow, each painting on a fresh
 * UIPainter and returning the finished texture. The shapes stop short of the canvas border,
 * leaving room for their soft edges.
 */
#include "engine/ui/UIShapes.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/render/TextureLibrary.h"
#include "engine/ui/UIPainter.h"

namespace engine {

namespace {

const Color kWhite{1, 1, 1};

std::shared_ptr<Texture> Paint(const std::function<void(UIPainter&)>& fn, int w, int h) {
    UIPainter p(w, h);
    fn(p);
    return p.ToTexture();
}

// A name that is already taken is left alone, so a game's own picture must be registered before
// this runs to win.
void RegisterIfMissing(const std::string& name, TextureGenerator gen) {
    if (!TextureLibrary::Has(name)) TextureLibrary::Register(name, std::move(gen));
}

}  // namespace

void RegisterInterfaceTextures() {
    RegisterIfMissing("ui.panel", [] {
        return Paint([](UIPainter& p) { p.FillRoundedRect({2, 2, 124, 124}, 40, kWhite); }, 128, 128);
    });
    RegisterIfMissing("ui.button", [] {
        return Paint(
            [](UIPainter& p) {
                p.FillRoundedRect({2, 2, 92, 92}, 36, kWhite);
                p.VerticalShade(1.0f, 0.82f);
            },
            96, 96);
    });
    RegisterIfMissing("ui.shadow", [] {
        return Paint(
            [](UIPainter& p) {
                // The core spans 60 to 68 and fades over 56 pixels, so it reaches zero at 4 and
                // 124, inside the 128 pixel canvas.
                p.SoftRoundedRect({60, 60, 8, 8}, 4, 56, Color{0, 0, 0, 0.55f});
            },
            128, 128);
    });
    RegisterIfMissing("ui.circle", [] {
        return Paint([](UIPainter& p) { p.FillCircle({64, 64}, 62, kWhite); }, 128, 128);
    });
}

}  // namespace engine
