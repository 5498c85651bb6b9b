#pragma once
#include <cstdint>
#include <string>

namespace engine {

using ObjectId = std::uint64_t;

// Base of everything a Ref<T> can point at. Ids are never reused, so an id
// that is no longer registered means "destroyed".
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Looks an id up; null once the object is gone.
    static Object* FromId(ObjectId id);

    // Destroyed at the end of the frame; reads as alive until then.
    static void Destroy(Object* object);
    bool IsDestroying() const { return destroying_; }

protected:
    friend class World;
    std::string name_;
    bool destroying_ = false;

private:
    ObjectId id_;
};

} // namespace engine
