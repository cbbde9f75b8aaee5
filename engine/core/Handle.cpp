/*
 * Hands out ids from a slot list, reusing the index freed last before growing it; Release raises
 * the slot's generation.
 */
#include "engine/core/Handle.h"

namespace engine {

ObjectId ObjectTable::Allocate(Object* obj) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = obj;
    return {index, slots_[index].generation};
}

void ObjectTable::Release(ObjectId id) {
    if (!id || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // An id {5, 1} still held elsewhere stops matching once slot 5 reaches generation 2.
    ++s.generation;
    free_.push_back(id.index);
}

}  // namespace engine
