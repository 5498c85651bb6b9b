#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/EventEnum.h"

// The in-process broadcast hub: a table from event key to the chain of its
// listeners. Delivery is synchronous, in the order the listeners were added.
//
// A listener belongs to an owner object (usually the listening component) and
// is known by (owner, id): the id is a member function or a number the owner
// chooses. Two listeners are equal when both parts are equal; the same
// listener may stand in a chain more than once. A listener whose owner has
// been destroyed is never called, so a component that forgets RemoveEvent
// cannot be called after it is gone. Main thread only.
class EventCenter {
public:
    using Listener = std::function<void(const std::any&)>;

    // Which listener of an owner this is: a chosen number, or a member
    // function (ListenerId::Of(&Role::OnZChange)).
    class ListenerId {
    public:
        ListenerId() = default;
        ListenerId(std::uint64_t tag) : tag_(tag) {}

        template <typename M>
        static ListenerId Of(M member) {
            static_assert(std::is_member_function_pointer_v<M>);
            static_assert(sizeof(M) <= sizeof(Bytes));
            ListenerId id;
            id.type_ = &typeid(M);
            std::memcpy(id.bytes_.data(), &member, sizeof(M));
            return id;
        }

        bool operator==(const ListenerId& other) const {
            if (tag_ != other.tag_ || bytes_ != other.bytes_) return false;
            if (type_ == other.type_) return true;
            return type_ && other.type_ && *type_ == *other.type_;
        }

    private:
        using Bytes = std::array<unsigned char, 16>;
        std::uint64_t tag_ = 0;
        const std::type_info* type_ = nullptr;
        Bytes bytes_{};
    };

    // Appends to the end of the key's chain (the key is created when
    // missing). owner may be null for a listener that lives as long as the
    // process; it is then never skipped.
    static void AddListener(EventEnum key, const engine::Object* owner, ListenerId id, Listener fn);

    // Removes one equal listener, the one added last. The key stays, also
    // with an empty chain; unknown keys and listeners change nothing.
    static void RemoveListener(EventEnum key, const engine::Object* owner, ListenerId id);

    // owner->method(arg), known by (owner, method).
    template <typename C, typename M>
    static void AddListener(EventEnum key, C* owner, void (M::*method)(const std::any&)) {
        static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<engine::Object, C>);
        M* target = owner;
        AddListener(key, owner, ListenerId::Of(method),
                    [target, method](const std::any& arg) { (target->*method)(arg); });
    }
    // owner->method(), for events without an argument.
    template <typename C, typename M>
    static void AddListener(EventEnum key, C* owner, void (M::*method)()) {
        static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<engine::Object, C>);
        M* target = owner;
        AddListener(key, owner, ListenerId::Of(method), [target, method](const std::any&) { (target->*method)(); });
    }
    template <typename C, typename M>
    static void RemoveListener(EventEnum key, C* owner, void (M::*method)(const std::any&)) {
        RemoveListener(key, static_cast<const engine::Object*>(owner), ListenerId::Of(method));
    }
    template <typename C, typename M>
    static void RemoveListener(EventEnum key, C* owner, void (M::*method)()) {
        RemoveListener(key, static_cast<const engine::Object*>(owner), ListenerId::Of(method));
    }

    // Calls the key's chain as it stood when the dispatch began: listeners
    // removed meanwhile are still called (unless their owner is gone), those
    // added are called from the next dispatch on. A listener that throws ends
    // the dispatch; the exception goes on to the caller. arg is empty for
    // events without an argument.
    static void Dispatch(EventEnum key, const std::any& arg = {});
    // Text arguments travel as std::string, never as a character pointer.
    static void Dispatch(EventEnum key, const char* text);

    // Empties the table (also on engine shutdown).
    static void Clear();

    static bool HasKey(EventEnum key);
    // Entries in the key's chain, 0 for an unknown key.
    static std::size_t ListenerCount(EventEnum key);

private:
    struct Entry {
        engine::ObjectId ownerId;
        ListenerId id;
        Listener fn;
    };
    // Chains are shared with running dispatches and copied before a change
    // while one is running, so a dispatch always walks its own snapshot.
    using Chain = std::vector<std::shared_ptr<const Entry>>;
    using Table = std::unordered_map<EventEnum, std::shared_ptr<Chain>>;

    static Table& eventDic();
    static Chain& Writable(std::shared_ptr<Chain>& slot);
    static void PruneDead(EventEnum key);
};
