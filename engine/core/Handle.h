#pragma once
// Weak references to engine objects. Every GameObject and Component gets an
// index+generation id from one process-wide table; a Ref reads as empty once
// its target is destroyed, so a stale reference can never dangle.
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;  // 0 is never handed out: a zero id is null
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object;

class ObjectTable {
public:
    static ObjectTable& Instance() {  // here, for every Ref read to take it without a call
        static ObjectTable table;
        return table;
    }
    ObjectId Allocate(Object* obj);
    void Release(ObjectId id);
    Object* Get(ObjectId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_{1};
    std::vector<uint32_t> free_;
};

class Object {
public:
    Object() : id_(ObjectTable::Instance().Allocate(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectTable::Instance().Release(id_); }
    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return id_ && ObjectTable::Instance().Get(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    ObjectId id() const { return id_; }

private:
    T* ptr_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
