#pragma once
// The names content gives for art that is built in code: ball and hair
// templates, stadium scenes, skin and floor textures, and the pictures
// (icons) the art registers. A name that nothing builds would give a match
// without a ball or a stadium button that does nothing, so it is an error at
// start-up rather than a silent gap later.
#include <string>

#include "data/Contents.h"
#include "data/UIGraphicContents.h"

namespace toop {

// "" when every name resolves; otherwise "<catalogueFile>: <field>: <what>"
// for the first one that does not. Call after art::RegisterArtTextures.
std::string ContentReferenceError(const ScriptableObjects::Contents& contents,
                                  const UIGraphicContents& graphics, const std::string& catalogueFile,
                                  const std::string& messagesFile);

}  // namespace toop
