#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// A min-heap of (due key, id) for the scheduler's timers. Cancelling never
// searches the heap: the owner of the ids only counts the entry as stale and
// the heap drops stale entries when they surface, or all at once when they
// outnumber the live ones.
class TimerHeap {
public:
    struct Timer {
        double key;
        std::uint64_t id;
        std::uint32_t filed; // which filing of the id this entry belongs to
    };

    void Push(double key, std::uint64_t id, std::uint32_t filed) {
        // A NaN key would break the heap's order; such a timer counts as due at
        // once and its owner's own check decides what that means.
        if (std::isnan(key)) key = -std::numeric_limits<double>::infinity();
        heap_.push_back({key, id, filed});
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }

    // Moves every entry due at `now` for which live(timer) holds into out.
    template <typename Live>
    void PopDue(double now, std::vector<Timer>& out, Live&& live) {
        while (!heap_.empty() && heap_.front().key <= now) {
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            Timer t = heap_.back();
            heap_.pop_back();
            if (live(t))
                out.push_back(t);
            else if (stale_ > 0)
                --stale_;
        }
    }

    // One entry no longer counts; once most do, they are swept out together.
    template <typename Live>
    void Stale(Live&& live) {
        if (++stale_ < 64 || stale_ * 2 < heap_.size()) return;
        std::erase_if(heap_, [&](const Timer& t) { return !live(t); });
        std::make_heap(heap_.begin(), heap_.end(), Later{});
        stale_ = 0;
    }

    void Clear() {
        heap_.clear();
        stale_ = 0;
    }
    std::size_t size() const { return heap_.size(); }

private:
    struct Later {
        bool operator()(const Timer& a, const Timer& b) const {
            return a.key > b.key || (a.key == b.key && a.id > b.id);
        }
    };
    std::vector<Timer> heap_;
    std::size_t stale_ = 0;
};

} // namespace engine
