/*
 * Builds the four data assets from three JSON files read in a fixed order: the catalogue comes
 * first because the gameplay reader checks its indices against the items and ids gathered there.
 */
#include "data/ContentLoader.h"

#include "data/ContentReaders.h"

namespace ScriptableObjects {

void LoadContent(const std::string& dir, Contents& contents, GameplayData& gameplay, UITextContents& texts,
                 UIGraphicContents& graphics) {
    using namespace content;
    // Everything is read into fresh assets first, so a fault leaves the given ones untouched.
    Contents newContents;
    GameplayData newGameplay;
    UITextContents newTexts;
    UIGraphicContents newGraphics;

    const ContentFile catalogue = ReadContentFile(dir, "catalogue.json");
    ObjectReader root(catalogue, catalogue.root, "");
    const CatalogueIds ids = ReadItems(root, newContents);
    ReadRewardRecords(root, newContents);
    // Both catalogue readers share this reader's record of keys asked for, so it can only be
    // finished after the second one.
    root.Finish();

    ReadMessages(ReadContentFile(dir, "messages.json"), newTexts, newGraphics);
    ReadGameplay(ReadContentFile(dir, "gameplay.json"), newContents, ids, newGameplay);

    contents = std::move(newContents);
    gameplay = std::move(newGameplay);
    texts = std::move(newTexts);
    graphics = std::move(newGraphics);
}

}  // namespace ScriptableObjects
