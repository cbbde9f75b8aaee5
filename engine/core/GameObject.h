/*
 * Owns a list of components and finds them by type: on the object itself, down through its
 * children or up through its parents. AddComponent builds the component and hands it to Attach,
 * which takes ownership and registers it with World. The search templates return plain pointers
 * that own nothing.
 */
#pragma once
// A scene object: name, tag, layer, active flag, a Transform and components.
// Created and destroyed only through World.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool destroyed() const { return destroyed_; }
    // Kept through scene loads (music, for example).
    bool dontDestroyOnLoad = false;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move empties c; the component itself stays at the same address.
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // The cast also matches base classes of a component, and the earliest attached match wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its branch, because nothing below it can be
        // active.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        // Depth first: a match deep under the first child is found before one on the second child.
        for (Transform* ch : transform_->children())
            if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it. A component's own enabled flag is not looked at, only
    // the activity of its object.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform_->children())
            ch->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        // The search starts at this object, not its parent, and takes no notice of activity.
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    // Private, so that World, as a friend, does the creating.
    GameObject(World* world, std::string name);
    void Attach(std::unique_ptr<Component> c);
    void NotifyActivation(bool nowActive);

    World* world_;
    // Points into components_, which owns the Transform.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // This object's own flag; the parents' state comes in through activeInHierarchy.
    bool active_ = true;
    bool destroyed_ = false;
    // activeInHierarchy as last worked out, for World::hierarchyVersion (every
    // frame hook asks it of every component).
    mutable uint64_t activeCacheVersion_ = 0;
    // Mutable so that the const query can refresh it.
    mutable bool activeCache_ = false;
};

}  // namespace engine
