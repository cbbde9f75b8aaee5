#pragma once
// Position, rotation and scale in a parent/child hierarchy. Local values are
// stored; world values are computed through the parents.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Touch();
    }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }
    void LookAt(Vector3 target, Vector3 up = Vector3::up());
    void Rotate(Vector3 axisWorld, float degrees);  // about a world axis through the pivot
    void Translate(Vector3 deltaWorld) { SetPosition(position() + deltaWorld); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[i]; }
    // First descendant (depth first) whose object has this name; "a/b" walks a path.
    Transform* Find(const std::string& name) const;
    Transform* root();

    // Grows on every change of this transform or any parent (re-parenting
    // included): lets physics see that game code has moved a body.
    uint64_t worldVersion() const;
    // Grows on every change of any transform in this one's tree (the whole
    // tree under its root): while it holds, nothing there has moved, so
    // neither has any worldVersion in it. On a root only, read where the tree
    // is known (parentingVersion tells when roots may have changed).
    uint64_t treeVersion() const { return treeVersion_; }
    // The top of this transform's tree (itself when it has no parent).
    const Transform& treeRoot() const {
        if (rootAt_ != parentingVersion_) {
            root_ = const_cast<Transform*>(this);
            while (root_->parent_) root_ = root_->parent_;
            rootAt_ = parentingVersion_;
        }
        return *root_;
    }
    // Grows whenever a transform is given another parent (roots change).
    static uint64_t parentingVersion() { return parentingVersion_; }

private:
    friend class GameObject;
    // Stamps come from one ever-growing counter, so the newest stamp up the
    // chain always tells a change apart from every earlier state.
    void Touch();
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    uint64_t treeVersion_ = 0;  // on a root: the newest version_ of its tree
    mutable Transform* root_ = nullptr;
    mutable uint64_t rootAt_ = ~0ull;  // parentingVersion_ when root_ was found
    static inline uint64_t parentingVersion_ = 0;
};

}  // namespace engine
