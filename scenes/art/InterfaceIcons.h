#pragma once
// The screens' small icons, painted in code and registered in the
// TextureLibrary as "ui.icon.<name>" (without replacing a picture someone
// registered first): coin, gem, star, lock, play, nosignal, videoclosed,
// wheel, gift, purse, ball and check, 128 px in their own colours.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace toop::art {

void RegisterInterfaceIcons();
const std::vector<std::string>& InterfaceIconNames();
// The icon picture by short name ("coin"), or nullptr for an unknown name.
std::shared_ptr<engine::Texture> PaintInterfaceIcon(const std::string& name);

}  // namespace toop::art
