#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeCall.h"

namespace Pelmo {

// A static event of the facade. A handler may name the component it belongs
// to and is skipped (and dropped) once that component is gone. Raising calls
// the handlers as they stood when it began; each runs in its own boundary.
template <typename... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id for Remove.
    int Add(engine::Component* owner, Handler handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(Entry{++lastId_, owner != nullptr, engine::Ref<engine::Component>(owner), std::move(handler)});
        list_ = std::move(next);
        return lastId_;
    }
    int Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    void Remove(int id) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!list_) return;
        auto next = std::make_shared<List>(*list_);
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        list_ = std::move(next);
    }

    void Invoke(Args... args) {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            snapshot = list_;
        }
        if (!snapshot) return;
        bool gone = false;
        for (const Entry& e : *snapshot) {
            if (e.owned && !e.owner) {
                gone = true;
                continue;
            }
            engine::SafeCall("sdk event", [&] { e.handler(args...); });
        }
        if (gone) Prune();
    }

    int Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return list_ ? static_cast<int>(list_->size()) : 0;
    }

    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        list_.reset();
    }

private:
    struct Entry {
        int id;
        bool owned;
        engine::Ref<engine::Component> owner;
        Handler handler;
    };
    using List = std::vector<Entry>;

    void Prune() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!list_) return;
        auto next = std::make_shared<List>(*list_);
        std::erase_if(*next, [](const Entry& e) { return e.owned && !e.owner; });
        list_ = std::move(next);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
    int lastId_ = 0;
};

} // namespace Pelmo
