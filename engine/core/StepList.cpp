/*
 * Keeps entries_ sorted by id, so that a removal can search it by halves and a walk can go by
 * index. Leaving only clears a slot, and Settle, run as an outermost walk begins, drops cleared
 * slots and merges the waiting entries.
 */
#include "engine/core/StepList.h"

#include <algorithm>

namespace engine {
namespace {
bool ById(const auto& a, const auto& b) { return a.id < b.id; }
} // namespace

void StepList::Add(Component* c, ObjectId id) {
    if (walking_ == 0 && joining_.empty() && (entries_.empty() || entries_.back().id < id))
        entries_.push_back({id, c});
    else
        joining_.push_back({id, c});
}

void StepList::Remove(ObjectId id) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), Entry{id, nullptr}, ById<Entry, Entry>);
    // A member that left and rejoined between walks has a cleared slot here and its new entry in
    // joining_, so a null slot must not end the search.
    if (at != entries_.end() && at->id == id && at->c) {
        at->c = nullptr;
        ++holes_;
        return;
    }
    auto j = std::find_if(joining_.begin(), joining_.end(), [&](const Entry& e) { return e.id == id; });
    if (j != joining_.end()) joining_.erase(j);
}

void StepList::Clear() {
    for (Entry& e : entries_) e.c = nullptr;
    holes_ = entries_.size();
    joining_.clear();
}

std::size_t StepList::Size() const { return entries_.size() - holes_ + joining_.size(); }

void StepList::Settle() {
    if (holes_ > 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.c == nullptr; });
        holes_ = 0;
    }
    if (joining_.empty()) return;
    std::sort(joining_.begin(), joining_.end(), ById<Entry, Entry>);
    std::size_t middle = entries_.size();
    entries_.insert(entries_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    // Merges two sorted runs: 3, 7 and 5, 9 become 3, 5, 7, 9.
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), ById<Entry, Entry>);
}

} // namespace engine
