/*
 * Builds an object around its Transform and tracks whether it is active, which depends on its
 * ancestors too. Switching an object passes the change down the tree to the components it affects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World* world, std::string n) : name(std::move(n)), world_(world) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->world_ = world;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// Climbs the parents only when the world's version differs from the cached one, so a change to
// active_, destroyed_ or the parent must also change that version, or the old answer stands.
bool GameObject::activeInHierarchy() const {
    const uint64_t version = world_->hierarchyVersion();
    if (activeCacheVersion_ != version) {
        const Transform* parent = transform_->parent();
        activeCache_ = active_ && !destroyed_ && (!parent || parent->gameObject().activeInHierarchy());
        activeCacheVersion_ = version;
    }
    return activeCache_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    world_->HierarchyChanged();  // what the scene holds changed (a canvas, say)
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->world_ = world_;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->RegisterComponent(raw);
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    // Taken before the flag changes: under an inactive parent both answers are false, so nobody is
    // notified.
    bool before = activeInHierarchy();
    active_ = on;
    world_->HierarchyChanged();
    bool after = activeInHierarchy();
    if (before != after) NotifyActivation(after);
}

void GameObject::NotifyActivation(bool nowActive) {
    for (auto& c : components_) world_->UpdateEnabledState(c.get());
    // A child that is itself switched off was inactive before and stays so, hence its whole
    // subtree is skipped.
    for (Transform* ch : transform_->children())
        if (ch->gameObject().active_) ch->gameObject().NotifyActivation(nowActive);
    if (!nowActive) world_->StopRoutinesOf(this);
}

}  // namespace engine
