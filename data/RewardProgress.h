#pragma once
// Achievement progress and taken daily rewards, kept with the saved progress
// so that a restart neither loses progress nor lets a claimed reward be
// claimed again. Keys: docs/saved-progress.md.
#include <functional>
#include <string>

namespace engine {
class KeyValueStore;
}

namespace ScriptableObjects {

class Contents;

void SaveRewardProgress(engine::KeyValueStore& store, const Contents& contents);
// Absent keys leave the records as the content authored them; counters are
// kept within 0..CounterMax, and `repair` gets a line naming each key brought back.
void LoadRewardProgress(const engine::KeyValueStore& store, Contents& contents,
                        const std::function<void(const std::string&)>& repair);

}  // namespace ScriptableObjects
