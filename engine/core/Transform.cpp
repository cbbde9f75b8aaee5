/*
 * Converts between local and world space by recursing through the parents, storing only local
 * values. World setters translate their argument into the parent's space and end in the local
 * setters, which call Touch. Touch stamps both this transform and its tree's root, so a reader can
 * compare versions instead of recomputing poses.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    return parent_->rotation() * localRotation_;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    // A target at the pivot gives no direction to face, so the rotation is kept.
    if (d.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::Rotate(Vector3 axisWorld, float degrees) {
    // Multiplying on the left turns about a world axis; on the right it would be a local one.
    SetRotation(Quaternion::AngleAxis(degrees, axisWorld) * rotation());
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse: translation, then rotation, then scale. An axis scaled to
    // zero cannot be inverted and yields 0.
    p = localRotation_.inverse() * (p - localPosition_);
    auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
    return Scale(p, {inv(localScale_.x), inv(localScale_.y), inv(localScale_.z)});
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The world pose must be read before parent_ changes.
    Vector3 wp = position();
    Quaternion wr = rotation();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Raised before any Touch below, so that treeRoot drops its cached root and the stamp reaches
    // the new tree.
    ++parentingVersion_;
    world().HierarchyChanged();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
    }
    Touch();
}

Transform* Transform::Find(const std::string& name) const {
    auto slash = name.find('/');
    if (slash != std::string::npos) {
        Transform* first = Find(name.substr(0, slash));
        return first ? first->Find(name.substr(slash + 1)) : nullptr;
    }
    // Direct children are tried before any deeper descendant.
    for (Transform* c : children_)
        if (c->gameObject().name == name) return c;
    for (Transform* c : children_)
        if (Transform* t = c->Find(name)) return t;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::Touch() {
    static uint64_t counter = 0;
    version_ = ++counter;
    treeRoot();
    root_->treeVersion_ = version_;
}

uint64_t Transform::worldVersion() const {
    uint64_t v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

}  // namespace engine
