#pragma once
// The interface's plain shapes, painted in code and registered in the
// TextureLibrary (without replacing a picture someone registered first):
//   "ui.panel"   rounded rectangle, white, 128 px with 40 px corners (slice it)
//   "ui.button"  rounded rectangle with a lighter top, 96 px, 36 px corners
//   "ui.shadow"  soft dark rounded rectangle, 128 px, 44 px soft border
//   "ui.circle"  white disc, 128 px
// White, so that an image's tint gives them their colour.

namespace engine {

// The border (in texture pixels) to slice "ui.panel", "ui.button" and "ui.shadow" with.
constexpr float kPanelSliceBorder = 44;
constexpr float kButtonSliceBorder = 40;
constexpr float kShadowSliceBorder = 60;

void RegisterInterfaceTextures();

}  // namespace engine
