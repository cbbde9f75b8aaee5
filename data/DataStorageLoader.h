#pragma once
// Reads saved progress and then the offline cup from the key-value store
// before the first frame of the scene it sits in. It belongs in the menu
// scene, which the game starts in and returns to after every match, so that
// progress is loaded before any screen reads it.
#include "engine/core/Behaviour.h"

namespace ScriptableObjects {

class DataStorage;
class LeagueControl;

class DataStorageLoader : public engine::Behaviour {
public:
    DataStorage* m_DataStorage = nullptr;
    LeagueControl* m_OfflineLeague = nullptr;

    void Start() override;
};

}  // namespace ScriptableObjects
