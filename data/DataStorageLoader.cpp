/*
 * Loads saved progress, then the cup, when the scene starts; a null pointer skips its load.
 */
#include "data/DataStorageLoader.h"

#include "data/DataStorage.h"
#include "data/LeagueControl.h"

namespace ScriptableObjects {

void DataStorageLoader::Start() {
    if (m_DataStorage) m_DataStorage->LoadData();
    if (m_OfflineLeague) m_OfflineLeague->LoadData();
}

}  // namespace ScriptableObjects
