#pragma once
// Which collider pairs touch, substep by substep, and which of them began
// touching in the current step. Pairs are keyed by the two colliders' orders,
// so sorting by key is the deterministic delivery order.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"

class btDispatcher;

namespace engine {

struct ContactRecord {
    Ref<Collider> a, b;  // a has the lower order
    uint64_t key = 0;
    Vector3 point;
    Vector3 normalOnA;         // from b towards a
    Vector3 relativeVelocity;  // a's velocity minus b's, before the substep
    float distance = 0;        // negative when overlapping
    bool trigger = false;
};

class ContactTracker {
public:
    static uint64_t Key(uint32_t lowOrder, uint32_t highOrder) {
        return (uint64_t{lowOrder} << 32) | highOrder;
    }

    void BeginStep() { began_.clear(); }
    // Reads the contact manifolds of the substep just simulated.
    void ScanSubstep(btDispatcher& dispatcher, const PhysicsWorld::Impl& world);
    // Pairs that touched during the step and were not touching before it.
    void EndStep(std::vector<ContactRecord>& out);
    // A collider left the world, or a pair is ignored from now on: touching
    // again later counts as a new contact.
    void Forget(uint32_t order);
    void ForgetPair(uint64_t key);

private:
    std::vector<ContactRecord> substep_;  // scratch
    std::vector<ContactRecord> began_;    // first touch of each pair this step, by key
    std::vector<uint64_t> touching_;      // keys touching in the latest substep, sorted
    std::vector<uint64_t> previous_;      // keys touching at the end of the last step, sorted
};

}  // namespace engine
