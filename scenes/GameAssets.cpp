#include "scenes/GameAssets.h"

#include "engine/core/World.h"

namespace toop {

void GameAssets::Wire(engine::World& world) {
    platform.log = &world.log;
    storage.m_Contents = &contents;
    storage.m_Store = &store;
    storage.m_Platform = &platform;
    storage.m_Log = &world.log;
    // This build is made for the first app store (the links are in data/StoreLinks.h).
    storage.m_FirstStoreBuild = true;
    storage.m_SecondStoreBuild = false;
    offlineCup.m_LeagueTitle = "OfflineCup";
    offlineCup.m_InitTeamCount = 8;
    offlineCup.m_TableOnly = false;
    offlineCup.m_DataStorage = &storage;
    offlineCup.m_GameplayData = &gameplay;
    offlineCup.m_Store = &store;
    offlineCup.m_Log = &world.log;
    offlineCup.m_Random = &world.random;
    leagues.m_League_OfflineCup = &offlineCup;
    leagues.m_Current = &offlineCup;
}

}  // namespace toop
