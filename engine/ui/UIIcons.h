#pragma once
// A small set of interface pictures painted in code, registered in the
// TextureLibrary (without replacing a picture someone registered first):
//   "ui.panel"   rounded rectangle, white, 128 px with 40 px corners (slice it)
//   "ui.button"  rounded rectangle with a lighter top, 96 px, 36 px corners
//   "ui.shadow"  soft dark rounded rectangle, 128 px, 44 px soft border
//   "ui.circle"  white disc, 128 px
//   "ui.icon.<name>" for coin, gem, star, lock, play, nosignal, videoclosed,
//   wheel, gift, purse, ball, check: 128 px icons in their own colours.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

// The border (in texture pixels) to slice "ui.panel" and "ui.button" with.
constexpr float kPanelSliceBorder = 44;
constexpr float kButtonSliceBorder = 40;
constexpr float kShadowSliceBorder = 60;

void RegisterInterfaceTextures();
const std::vector<std::string>& InterfaceIconNames();
// The icon picture by short name ("coin"), or nullptr for an unknown name.
std::shared_ptr<Texture> PaintIcon(const std::string& name);

}  // namespace engine
