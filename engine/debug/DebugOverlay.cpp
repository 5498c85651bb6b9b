/*
 * Collects the labels and buttons declared in the current frame and matches them with queued
 * clicks, all in one static state. The first item of a new frame drops the old list. A click is
 * stamped with the next frame's number, and the first button declared in that frame that contains
 * it uses it up.
 */
#include "engine/debug/DebugOverlay.h"

#include <algorithm>

#include "engine/core/ShutdownHook.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct PendingClick {
    glm::vec2 position;
    int frame; // the frame that sees it
};

struct State {
    std::vector<GuiItem> items;
    int itemsFrame = -1;
    std::vector<PendingClick> clicks;
    void Add(GuiItem item) {
        if (itemsFrame != Time::frameCount()) {
            items.clear();
            itemsFrame = Time::frameCount();
        }
        items.push_back(std::move(item));
    }
};
State& state() {
    static State s;
    static const ShutdownHook hook([] { DebugOverlay::Reset(); });
    return s;
}
} // namespace

void DebugOverlay::Label(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
    state().Add({GuiItem::Kind::Label, rect, text, style});
}

bool DebugOverlay::Button(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
    State& s = state();
    s.Add({GuiItem::Kind::Button, rect, text, style});
    const int now = Time::frameCount();
    // Clicks that hit no button would pile up, so stale ones go here: one stamped 8 is dropped
    // when a button is declared in frame 9.
    std::erase_if(s.clicks, [now](const PendingClick& c) { return c.frame < now; });
    auto hit = std::find_if(s.clicks.begin(), s.clicks.end(),
                            [&](const PendingClick& c) { return c.frame == now && rect.Contains(c.position); });
    if (hit == s.clicks.end()) return false;
    // Removing the click keeps an overlapping button declared later from firing too.
    s.clicks.erase(hit);
    return true;
}

std::vector<GuiItem> DebugOverlay::Items() {
    const State& s = state();
    if (s.itemsFrame != Time::frameCount()) return {};
    return s.items;
}

void DebugOverlay::Click(glm::vec2 position) { state().clicks.push_back({position, Time::frameCount() + 1}); }

void DebugOverlay::Reset() { state() = State{}; }

} // namespace engine
