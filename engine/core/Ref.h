#pragma once
#include "engine/core/Object.h"

namespace engine {

// A weak handle: reads null once its object has been destroyed. Store these
// wherever an object is kept beyond one call.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : 0) {}

    T* get() const {
        if (id_ == 0) return nullptr;
        Object* o = Object::FromId(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = 0; }

private:
    ObjectId id_ = 0;
};

} // namespace engine
