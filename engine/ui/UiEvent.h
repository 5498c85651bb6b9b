#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SafeCall.h"

namespace engine::ui {

using ListenerId = std::uint64_t;

// The listeners of a widget event (a click, a value change). Adding keeps the
// earlier listeners; RemoveAllListeners followed by AddListener replaces them.
// A listener given an owner is skipped (and dropped) once the owner is
// destroyed. Each listener runs in its own exception boundary, so a failing
// one does not stop the others. An invocation calls the listeners as they
// stood when it began.
template <typename... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(Fn fn, const Object* owner = nullptr) {
        ListenerId id = nextId_++;
        entries_.push_back({id, std::move(fn), owner ? owner->Id() : 0});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }

    // Listeners whose owner (if any) is still alive.
    int ListenerCount() const {
        int n = 0;
        for (auto& e : entries_) n += Alive(e) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !Alive(e); });
        std::vector<Entry> snapshot = entries_;
        for (auto& e : snapshot) {
            if (!Alive(e) || !e.fn) continue; // an owner destroyed by an earlier listener
            SafeCall("interface event listener", [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
        ObjectId owner; // 0: none
    };
    static bool Alive(const Entry& e) { return e.owner == 0 || Object::FromId(e.owner) != nullptr; }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

} // namespace engine::ui
