#pragma once
// Reads the authored content files of a content folder into the data assets:
//   catalogue.json  every item and reward record (Contents)
//   messages.json   the numbered message texts and pictures
//   gameplay.json   the shipped match setup record (GameplayData)
// Texts are written as typed (logical order) and turned into display form here.
#include <stdexcept>
#include <string>

#include "data/Contents.h"
#include "data/GameplayData.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"

namespace ScriptableObjects {

// Content that cannot be used. The message names the file and the field, e.g.
// "content/catalogue.json: m_Kits[3].m_DefaultPlayers[2]: no footballer \"x\"".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the four assets from the files in `dir`. Throws ContentError on the
// first fault found; the assets are then left exactly as they were.
void LoadContent(const std::string& dir, Contents& contents, GameplayData& gameplay, UITextContents& texts,
                 UIGraphicContents& graphics);

}  // namespace ScriptableObjects
