#pragma once
// Where the game sends the user in the Android app stores: rating the game
// and the companion online game's page. Build configuration, authored once
// here; which store a build is made for is DataStorage's m_FirstStoreBuild or
// m_SecondStoreBuild. The first store is reached by an explicit intent to its
// client app, the second by a deep link.
#include <string>

namespace ScriptableObjects {

struct StoreLinks {
    std::string m_FirstStorePackage = "app.storeone.client";
    std::string m_FirstStoreGameLink = "storeone://details?id=game.toop.football";
    std::string m_FirstStoreCompanionLink = "storeone://details?id=game.toop.online";
    std::string m_SecondStoreCommentLink = "storetwo://comment?id=game.toop.football";
    std::string m_SecondStoreCompanionLink = "storetwo://details?id=game.toop.online";
};

}  // namespace ScriptableObjects
