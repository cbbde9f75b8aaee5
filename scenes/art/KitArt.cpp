/*
 * Turns a kit's colours and pattern into one texture atlas, and skin tones into small mottled
 * textures. KitTextureName makes the name and registers a painter under it; PaintKit then picks
 * each pixel's body part from v first and u second. The KitUv functions map body positions into
 * those same regions, so the region limits, these functions and the fixed patch coordinates in the
 * header must change together.
 */
#include "scenes/art/KitArt.h"

#include <cmath>
#include <cstdio>

#include "engine/render/TextureLibrary.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/PixelArt.h"

namespace toop::art {

using engine::Color;
using engine::Vector2;

namespace {

constexpr float kShirtBottom = 0.25f;  // v where the shirt region starts
constexpr float kSleeveLeft = 0.8f;    // u where the sleeve strip starts

Color ShirtPattern(const ScriptableObjects::MaterialDesc& d, float u, float v) {
    const Color a = d.color, b = d.secondary;
    // u and v run 0..1 over the shirt region, not the atlas. Seven stripes start and end in the
    // main colour: u = 0.5 gives 3, an odd stripe in the second colour.
    if (d.pattern == "stripes") return static_cast<int>(u * 7) % 2 ? b : a;
    if (d.pattern == "hoops") return static_cast<int>(v * 6) % 2 ? b : a;
    if (d.pattern == "halves") return u < 0.5f ? a : b;
    if (d.pattern == "sash") {
        // A band from the right shoulder down to the left hip (seen from the front).
        float dist = std::fabs((u - 0.5f) - (v - 0.5f) * 0.9f);
        // The band's centre runs from u = 0.05 at the waist to 0.95 at the top; halfway up it
        // covers 0.37 to 0.63.
        return dist < 0.13f ? b : a;
    }
    return a;
}

std::shared_ptr<engine::Texture> PaintKit(ScriptableObjects::MaterialDesc d) {
    TileNoise weave(64, 7);
    const Color boot{0.11f, 0.11f, 0.13f, 1}, glove = Hex("#C8F04A");
    // The final false asks for clamping, so filtering at the border does not mix the boots at the
    // bottom with the shirt at the top.
    return PaintTexture(
        128, 128,
        [&](float u, float v) {
            Color c;
            if (v >= kShirtBottom) {
                float sv = (v - kShirtBottom) / (1 - kShirtBottom);
                if (u >= kSleeveLeft) {
                    // The cuff lies at the low end because Sleeve(1) lands at sv = 0.05, while the
                    // shoulder, t = 0, lands at 1.
                    c = sv < 0.18f ? d.secondary : d.color;  // the cuff
                } else {
                    float su = u / kSleeveLeft;
                    c = sv > 0.92f ? d.secondary : ShirtPattern(d, su, sv);  // the collar band on top
                }
            } else if (v >= 0.125f) {
                c = d.secondary;
            } else if (v >= 0.0625f) {
                c = u < 0.5f ? d.secondary : d.color;
            } else {
                c = u < 0.5f ? boot : glove;
            }
            return Shade(c, 0.96f + 0.08f * weave.At(u, v));
        },
        false);
}

std::string HexOf(Color c) {
    // Six digits and the terminator need seven bytes; clamping each channel to 0..255 keeps it at
    // two digits.
    char buf[8];
    auto b = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", b(c.r), b(c.g), b(c.b));
    return buf;
}

struct SkinRow {
    const char* name;
    const char* tone;
};
const SkinRow kSkins[] = {
    {"Skin1", "#F1C8A5"}, {"Skin2", "#D9A47C"}, {"Skin3", "#A86F4C"}, {"Skin4", "#6E4631"}};

}  // namespace

namespace KitUv {
Vector2 Shirt(float u, float v) {
    // The margin keeps samples off the region's borders: u = 1 gives 0.792, just short of the
    // sleeve strip at 0.8.
    return {std::clamp(u, 0.01f, 0.99f) * kSleeveLeft,
            kShirtBottom + std::clamp(v, 0.01f, 0.99f) * (1 - kShirtBottom)};
}
Vector2 Sleeve(float t) {
    return {0.9f, kShirtBottom + (1 - std::clamp(t, 0.0f, 1.0f) * 0.95f) * (1 - kShirtBottom)};
}
}  // namespace KitUv

std::string KitTextureName(const ScriptableObjects::MaterialDesc& desc) {
    std::string name = !desc.mainTexture.empty()
                           ? desc.mainTexture
                           : "kit." + desc.pattern + "." + HexOf(desc.color) + "." + HexOf(desc.secondary);
    // The first registration of a name stays, so two descs with the same `mainTexture` share the
    // first one's picture. The painter holds its own copy of the desc and does not depend on the
    // caller's reference.
    if (!engine::TextureLibrary::Has(name))
        engine::TextureLibrary::Register(name, [desc] { return PaintKit(desc); });
    return name;
}

const std::vector<std::string>& SkinTextureNames() {
    static const std::vector<std::string> names = {"Skin1", "Skin2", "Skin3", "Skin4"};
    return names;
}

void RegisterSkinTextures() {
    for (const SkinRow& s : kSkins) {
        if (engine::TextureLibrary::Has(s.name)) continue;
        const Color tone = Hex(s.tone);
        // The fifth character is the digit, so each skin gets its own repeatable noise; a name in
        // the table needs at least five characters.
        const uint64_t seed = static_cast<uint64_t>(s.name[4]);
        engine::TextureLibrary::Register(s.name, [tone, seed] {
            TileNoise blush(4, seed);
            return PaintTexture(32, 32,
                                [&](float u, float v) { return Shade(tone, 0.95f + 0.1f * blush.At(u, v)); });
        });
    }
}

Color SkinTone(const std::string& skinName) {
    for (const SkinRow& s : kSkins)
        if (skinName == s.name) return Hex(s.tone);
    return Hex(kSkins[0].tone);
}

}  // namespace toop::art
