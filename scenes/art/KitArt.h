#pragma once
// Kit and skin textures. A kit texture is an atlas: the shirt with its
// pattern fills the top three quarters, and solid patches below it serve the
// sleeves, shorts, socks, boots and gloves of the body's kit material.
#include <string>
#include <vector>

#include "data/Contents.h"
#include "engine/core/Math.h"

namespace toop::art {

// Where each part of the body samples the kit texture.
namespace KitUv {
// The shirt's front: u across the chest (0 = the body's right side), v from the waist up.
engine::Vector2 Shirt(float u, float v);
// The sleeve, t = 0 at the shoulder to 1 at the cuff.
engine::Vector2 Sleeve(float t);
constexpr engine::Vector2 kShorts{0.4f, 0.19f};
constexpr engine::Vector2 kSock{0.25f, 0.095f};
constexpr engine::Vector2 kSockBand{0.75f, 0.095f};
constexpr engine::Vector2 kBoot{0.25f, 0.03f};
constexpr engine::Vector2 kGlove{0.75f, 0.03f};
}  // namespace KitUv

// Registers (once) a texture painted from the kit's colours and pattern and
// returns its name: the desc's own `mainTexture` when it has one, else a name
// made from the colours and pattern.
std::string KitTextureName(const ScriptableObjects::MaterialDesc& desc);

// "Skin1".."Skin4", light to dark.
const std::vector<std::string>& SkinTextureNames();
void RegisterSkinTextures();
// The tone of a skin texture name (the first one for an unknown name).
engine::Color SkinTone(const std::string& skinName);

}  // namespace toop::art
