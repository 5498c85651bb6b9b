#pragma once
#include <string>

#include "engine/core/Contract.h"
#include "engine/core/Object.h"

namespace engine {

// A weak handle: reads null once its object's teardown has begun. Store these
// wherever an object is kept beyond one call. Dereferencing one that reads
// null breaks a contract: the sanitizer build stops there, other builds
// throw std::logic_error (logged by the step's exception boundary) instead
// of touching a null pointer.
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
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = 0; }

private:
    T* Live() const {
        T* object = get();
        if (!object)
            contract::Refused(id_ ? "dereferenced a Ref to destroyed object #" + std::to_string(id_)
                                  : std::string("dereferenced an empty Ref"));
        return object;
    }

    ObjectId id_ = 0;
};

} // namespace engine
