/*
 * Stores listener chains by event key and calls them on dispatch. Changes go through Writable,
 * which copies a chain that a running dispatch still holds, so listeners may add or remove others
 * while being called. Entries of destroyed owners are skipped during the walk and erased after it.
 */
#include "foundation/EventCenter.h"

#include "engine/core/Engine.h"

namespace {
// Id 0 marks a listener without an owner, which therefore never counts as gone.
bool OwnerGone(engine::ObjectId ownerId) { return ownerId != 0 && engine::Object::FromId(ownerId) == nullptr; }
} // namespace

EventCenter::Table& EventCenter::eventDic() {
    static Table table = [] {
        // Each engine run (each test) starts with an empty hub.
        engine::Engine::OnShutdown([] { EventCenter::Clear(); });
        return Table{};
    }();
    return table;
}

EventCenter::Chain& EventCenter::Writable(std::shared_ptr<Chain>& slot) {
    if (!slot)
        slot = std::make_shared<Chain>();
    else if (slot.use_count() > 1)
        slot = std::make_shared<Chain>(*slot); // a dispatch is walking the old one
    return *slot;
}

void EventCenter::AddListener(EventEnum key, const engine::Object* owner, ListenerId id, Listener fn) {
    if (!fn) return;
    Writable(eventDic()[key]).push_back(std::make_shared<const Entry>(Entry{owner ? owner->Id() : 0, id, std::move(fn)}));
}

void EventCenter::RemoveListener(EventEnum key, const engine::Object* owner, ListenerId id) {
    Table& table = eventDic();
    auto it = table.find(key);
    if (it == table.end() || !it->second) return;
    const engine::ObjectId ownerId = owner ? owner->Id() : 0;
    const Chain& chain = *it->second;
    // Walks from the end so that, among equal listeners, the one added last goes first.
    for (std::size_t i = chain.size(); i-- > 0;) {
        if (chain[i]->ownerId == ownerId && chain[i]->id == id) {
            Chain& writable = Writable(it->second);
            writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void EventCenter::Dispatch(EventEnum key, const std::any& arg) {
    Table& table = eventDic();
    auto it = table.find(key);
    if (it == table.end() || !it->second || it->second->empty()) return;
    // This extra reference keeps the chain alive even if a listener clears the table, and makes
    // Writable copy it.
    const std::shared_ptr<const Chain> snapshot = it->second;
    bool sawDead = false;
    for (const auto& entry : *snapshot) {
        if (OwnerGone(entry->ownerId)) {
            sawDead = true;
            continue;
        }
        entry->fn(arg);
    }
    if (sawDead) PruneDead(key);
}

void EventCenter::Dispatch(EventEnum key, const char* text) {
    // A null pointer becomes an empty argument, because building a std::string from null is
    // undefined.
    Dispatch(key, text ? std::any(std::string(text)) : std::any());
}

void EventCenter::PruneDead(EventEnum key) {
    Table& table = eventDic();
    // Looked up afresh, since listeners may have cleared the table or made it rehash, which
    // invalidates the iterator Dispatch held.
    auto it = table.find(key);
    if (it == table.end() || !it->second) return;
    std::erase_if(Writable(it->second), [](const auto& e) { return OwnerGone(e->ownerId); });
}

void EventCenter::Clear() { eventDic().clear(); }

bool EventCenter::HasKey(EventEnum key) { return eventDic().count(key) != 0; }

std::size_t EventCenter::ListenerCount(EventEnum key) {
    Table& table = eventDic();
    auto it = table.find(key);
    return it == table.end() || !it->second ? 0 : it->second->size();
}
