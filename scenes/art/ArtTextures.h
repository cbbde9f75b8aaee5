#pragma once
// Every picture the content names, registered by name in the TextureLibrary
// and painted on first use: floors, skins, kits, club logos, portraits, item
// icons, reward and achievement icons, and the message pictures.
#include <string>
#include <vector>

#include "data/Contents.h"
#include "data/UIGraphicContents.h"

namespace toop::art {

// Registers all of them (replacing earlier pictures of the same names, as the
// art is where the content's pictures come from). Call once at start-up,
// after the content is loaded; nothing is painted until a picture is asked for.
void RegisterArtTextures(const ScriptableObjects::Contents& contents,
                         const UIGraphicContents* graphics = nullptr);

// The picture names `contents` (and `graphics`) use, each once, in catalogue order.
std::vector<std::string> ArtTextureNamesUsedBy(const ScriptableObjects::Contents& contents,
                                               const UIGraphicContents* graphics = nullptr);

}  // namespace toop::art
