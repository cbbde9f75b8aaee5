#pragma once
// --set FIELD=VALUE for the fields of the match setup record.
#include <string>

#include "data/Contents.h"
#include "data/GameplayData.h"

namespace toop {

// Applies one field; on a bad field or value fills error naming it.
bool ApplySetupField(ScriptableObjects::GameplayData& setup, const ScriptableObjects::Contents& contents,
                     const std::string& field, const std::string& value, std::string& error);

}  // namespace toop
