#pragma once
#include <utility>
#include <vector>

#include "foundation/analytics/DotValue.h"

namespace Pelmo {

// The pairs of one event, in the order they were added.
class KVItems {
public:
    using Entry = std::pair<DotValue, DotValue>;

    // False (and nothing changes) when the key is already present.
    bool Add(DotValue key, DotValue value);
    // Adds or, for a present key, replaces the value in its first position.
    void Set(DotValue key, DotValue value);
    bool ContainsKey(const DotValue& key) const;

    // key,value,key,value... in the map's order.
    DotValues Flatten() const;

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t Count() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

} // namespace Pelmo
