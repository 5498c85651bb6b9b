#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// The components that take one frame step, in creation order (by id). A walk
// visits the members only. Joining costs O(1) (an older component than the
// newest waits in a side list that the next walk merges in); leaving costs
// O(log n) (its slot is cleared and the next walk compacts). Who joins during
// a walk waits for the next walk; who leaves during a walk is not visited
// after it left.
class StepList {
public:
    void Add(Component* c, ObjectId id);
    void Remove(ObjectId id);
    void Clear();
    std::size_t Size() const;

    template <typename F>
    void Walk(F&& visit) {
        if (walking_ == 0) Settle();
        ++walking_;
        struct Done {
            int& walking;
            ~Done() { --walking; }
        } done{walking_};
        const std::size_t n = entries_.size(); // joiners wait in joining_
        for (std::size_t i = 0; i < n; ++i)
            if (Component* c = entries_[i].c) visit(c);
    }

private:
    struct Entry {
        ObjectId id;
        Component* c; // null: left
    };
    void Settle();

    std::vector<Entry> entries_; // ascending ids
    std::vector<Entry> joining_; // not yet merged into entries_
    std::size_t holes_ = 0;
    int walking_ = 0;
};

} // namespace engine
