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

    // Takes the object out at the end of the frame: a game object with its
    // children, or one component (a transform goes only with its object;
    // destroying one alone is refused and logged). One rule from the call on:
    // the object is dying. IsDestroying() is true and finds (GetComponent,
    // Find, FindObjectOfType) pass it over, while pointers and Refs already
    // held stay valid and its frame steps still run until the end of the
    // frame. Once its teardown begins, Refs to it read null; OnDisable and
    // OnDestroy run after that.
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
