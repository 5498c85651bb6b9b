/*
 * Keeps the pairs in a vector and finds a key by scanning it, so insertion order survives and a
 * lookup takes time in proportion to the count. Add and Set both scan before they append, which
 * keeps the keys unique.
 */
#include "sdk/KVItems.h"

#include <algorithm>

namespace Pelmo {

bool KVItems::Add(DotValue key, DotValue value) {
    if (ContainsKey(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
}

void KVItems::Set(DotValue key, DotValue value) {
    for (auto& e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

bool KVItems::ContainsKey(const DotValue& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
}

DotValues KVItems::Flatten() const {
    DotValues out;
    // Three pairs give six values, with the key of pair i at index 2 * i.
    out.reserve(entries_.size() * 2);
    for (const auto& e : entries_) {
        out.push_back(e.first);
        out.push_back(e.second);
    }
    return out;
}

} // namespace Pelmo
