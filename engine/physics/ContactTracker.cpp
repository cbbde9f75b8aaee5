/*
 * Turns Bullet's contact manifolds into at most one record per collider pair and picks out the
 * pairs that are new in a step. A step runs BeginStep, then ScanSubstep after each substep, then
 * EndStep. The scans gather first touches in began_ and overwrite touching_ with the latest
 * substep's keys; EndStep reports what previous_ lacks and then makes touching_ the new previous_.
 * The key lists stay sorted, because the lookups are binary searches.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// Surfaces closer than this touch. Resting contacts hover around zero; a ball
// that bounces clear of the ground by more than this touches it anew.
constexpr float kTouchDistance = 0.01f;

// Within one key the smallest distance, the deepest contact, sorts first; the deduplication in
// ScanSubstep keeps that one.
bool ByKeyThenDepth(const ContactRecord& x, const ContactRecord& y) {
    return x.key != y.key ? x.key < y.key : x.distance < y.distance;
}

// A key holds the lower order in its high half and the higher one in its low half, so both halves
// are compared.
bool Involves(uint64_t key, uint32_t order) {
    return static_cast<uint32_t>(key >> 32) == order || static_cast<uint32_t>(key) == order;
}

}  // namespace

void ContactTracker::ScanSubstep(btDispatcher& dispatcher, const PhysicsWorld::Impl& world) {
    substep_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        Collider* c0 = ColliderOf(m->getBody0());
        Collider* c1 = ColliderOf(m->getBody1());
        // A collider whose world is null is not registered, so its leftover manifolds must not
        // produce records.
        if (!c0 || !c1 || !c0->internal->world || !c1->internal->world) continue;
        const bool trigger = c0->internal->trigger || c1->internal->trigger;
        // Triggers report overlaps only, not near misses.
        const float limit = trigger ? 0.0f : kTouchDistance;
        int deepest = 0;
        for (int j = 1; j < n; ++j)
            if (m->getContactPoint(j).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = j;
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        if (pt.getDistance() >= limit) continue;

        // Key expects the lower order first, so that a pair gives the same key whichever way round
        // Bullet stores its bodies.
        const bool firstIsA = c0->internal->order < c1->internal->order;
        Collider* a = firstIsA ? c0 : c1;
        Collider* b = firstIsA ? c1 : c0;
        ContactRecord r;
        r.a = a;
        r.b = b;
        r.key = Key(a->internal->order, b->internal->order);
        r.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal lies on body 1 and points towards body 0.
        Vector3 n1to0 = FromBt(pt.m_normalWorldOnB);
        // The normal already points towards a when a is body 0; otherwise it is flipped.
        r.normalOnA = firstIsA ? n1to0 : -n1to0;
        r.relativeVelocity = world.ContactVelocity(*a) - world.ContactVelocity(*b);
        r.distance = pt.getDistance();
        r.trigger = trigger;
        substep_.push_back(r);
    }
    // One record per pair (a pair may have a predicted and a found manifold).
    std::sort(substep_.begin(), substep_.end(), ByKeyThenDepth);
    substep_.erase(std::unique(substep_.begin(), substep_.end(),
                               [](const ContactRecord& x, const ContactRecord& y) { return x.key == y.key; }),
                   substep_.end());

    // substep_ is sorted and free of duplicates by now, so touching_ comes out sorted too.
    touching_.clear();
    for (const ContactRecord& r : substep_) {
        touching_.push_back(r.key);
        auto at = std::lower_bound(began_.begin(), began_.end(), r.key,
                                   [](const ContactRecord& x, uint64_t k) { return x.key < k; });
        if (at != began_.end() && at->key == r.key) continue;  // its first touch this step is kept
        // Inserting at the lower bound keeps began_ in key order, which EndStep passes on to its
        // output.
        began_.insert(at, r);
    }
}

void ContactTracker::EndStep(std::vector<ContactRecord>& out) {
    out.clear();
    // A pair that was touching when the last step ended is not reported, even if it parted and met
    // again during this one.
    for (const ContactRecord& r : began_)
        if (!std::binary_search(previous_.begin(), previous_.end(), r.key)) out.push_back(r);
    // Only the latest substep counts here: a pair that touched early and parted before the end is
    // reported again if it meets in the next step.
    previous_ = touching_;
}

void ContactTracker::Forget(uint32_t order) {
    auto drop = [order](std::vector<uint64_t>& keys) {
        keys.erase(
            std::remove_if(keys.begin(), keys.end(), [order](uint64_t k) { return Involves(k, order); }),
            keys.end());
    };
    drop(previous_);
    drop(touching_);
    began_.erase(std::remove_if(began_.begin(), began_.end(),
                                [order](const ContactRecord& r) { return Involves(r.key, order); }),
                 began_.end());
}

void ContactTracker::ForgetPair(uint64_t key) {
    auto drop = [key](std::vector<uint64_t>& keys) {
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    };
    drop(previous_);
    drop(touching_);
}

}  // namespace engine
