#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeCall.h"

// A list of change callbacks, at most one per owner. A callback whose owner
// has been destroyed is dropped instead of called; the list is called over a
// copy, so a callback may add others.
class OwnedCallbacks {
public:
    // False when the owner already has a callback in the list.
    bool Add(engine::Component* owner, std::function<void()> fn) {
        Prune();
        engine::ObjectId id = owner ? owner->Id() : 0;
        for (auto& e : entries_)
            if (id != 0 && e.ownerId == id) return false;
        entries_.push_back(Entry{id, engine::Ref<engine::Component>(owner), std::move(fn)});
        return true;
    }

    void CallAll() {
        Prune();
        auto copy = entries_;
        for (auto& e : copy) {
            if (e.ownerId != 0 && !e.owner) continue;
            engine::SafeCall("change callback", e.fn);
        }
    }

    std::size_t Count() {
        Prune();
        return entries_.size();
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        engine::ObjectId ownerId;
        engine::Ref<engine::Component> owner;
        std::function<void()> fn;
    };
    void Prune() {
        std::erase_if(entries_, [](const Entry& e) { return e.ownerId != 0 && !e.owner; });
    }
    std::vector<Entry> entries_;
};
