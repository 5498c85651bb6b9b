#pragma once
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/EventCenter.h"

// What a pointer relay reports when it is cut off.
enum class PointerInterruptType { InterruptDown = 0, InterruptDrag = 1 };

// Turns the pointer callbacks of its object into events other components
// subscribe to. A press or drag cut off by disabling the relay or by the
// application losing its focus is reported once to the OnInterrupt handlers.
class PointerHandleEvent : public engine::Component, public engine::ui::IPointerHandler {
public:
    // The handlers of one event, called in the order they were added. A
    // handler given an owner is skipped once the owner is destroyed; each runs
    // in its own exception boundary. A call walks the handlers as they stood
    // when it began.
    template <typename Arg>
    class Handlers {
    public:
        using Fn = std::function<void(Arg)>;
        using Id = std::uint64_t;

        // The returned id removes it.
        Id Add(Fn fn, const engine::Object* owner = nullptr) {
            return Push(std::move(fn), owner, false, {});
        }
        // owner->method(arg), known by (owner, method), so that the same pair removes it.
        template <typename C, typename M>
        void Add(C* owner, void (M::*method)(Arg)) {
            static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<engine::Object, C>);
            M* target = owner;
            Push([target, method](Arg a) { (target->*method)(a); }, owner, true, EventCenter::ListenerId::Of(method));
        }
        // Removes the pair added last; unknown pairs change nothing.
        template <typename C, typename M>
        void Remove(C* owner, void (M::*method)(Arg)) {
            engine::ObjectId ownerId = owner ? static_cast<const engine::Object*>(owner)->Id() : 0;
            auto key = EventCenter::ListenerId::Of(method);
            for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
                if (it->ownerId == ownerId && it->member && it->key == key) {
                    entries_.erase(std::next(it).base());
                    return;
                }
        }
        void Remove(Id id) {
            std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
        }
        void Clear() { entries_.clear(); }
        // Handlers whose owner (if any) is alive.
        int Count() const {
            int n = 0;
            for (auto& e : entries_) n += Alive(e) ? 1 : 0;
            return n;
        }
        void Invoke(Arg arg) {
            std::erase_if(entries_, [](const Entry& e) { return !Alive(e); });
            std::vector<Entry> snapshot = entries_;
            for (auto& e : snapshot)
                if (Alive(e)) engine::SafeCall("pointer relay handler", [&] { e.fn(arg); });
        }

    private:
        struct Entry {
            Id id;
            Fn fn;
            engine::ObjectId ownerId; // 0: none
            bool member;
            EventCenter::ListenerId key;
        };
        static bool Alive(const Entry& e) { return e.ownerId == 0 || engine::Object::FromId(e.ownerId) != nullptr; }
        Id Push(Fn fn, const engine::Object* owner, bool member, EventCenter::ListenerId key) {
            Id id = nextId_++;
            entries_.push_back({id, std::move(fn), owner ? owner->Id() : 0, member, key});
            return id;
        }
        std::vector<Entry> entries_;
        Id nextId_ = 1;
    };

    using PointerHandlers = Handlers<const engine::ui::PointerEventData&>;

    // Flags of SetTrigger / ResetTrigger.
    enum TriggerType : unsigned { TriggerDown = 1u << 0, TriggerDrag = 1u << 1 };

    PointerHandlers OnDown;
    PointerHandlers OnUp;
    PointerHandlers OnEnter;
    PointerHandlers OnExit;
    PointerHandlers OnBeginDragEvent;
    PointerHandlers OnEndDragEvent;
    PointerHandlers OnDragEvent;
    Handlers<PointerInterruptType> OnInterrupt;

    bool WantsFrameSteps() const override { return false; }
    void Awake() override;
    void OnDisable() override;

    // The toolkit's callbacks; clicks are left to the objects above.
    bool HandlesPointer(engine::ui::PointerEvent kind) const override;
    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;
    void OnPointerEnter(const engine::ui::PointerEventData& e) override;
    void OnPointerExit(const engine::ui::PointerEventData& e) override;
    void OnBeginDrag(const engine::ui::PointerEventData& e) override;
    void OnEndDrag(const engine::ui::PointerEventData& e) override;
    void OnDrag(const engine::ui::PointerEventData& e) override;

    void RemoveAllOnDownEvent() { OnDown.Clear(); }
    void RemoveAllOnUpEvent() { OnUp.Clear(); }
    void RemoveAllOnEnterEvent() { OnEnter.Clear(); }
    void RemoveAllOnExitEvent() { OnExit.Clear(); }
    void RemoveAllOnBeginDragEvent() { OnBeginDragEvent.Clear(); }
    void RemoveAllOnEndDragEvent() { OnEndDragEvent.Clear(); }
    void RemoveAllOnDragEvent() { OnDragEvent.Clear(); }
    void RemoveAllOnInterruptEvent() { OnInterrupt.Clear(); }
    void RemoveAllEvent();

    // Reports a held press, then a running drag, to the interrupt handlers
    // and clears each reported flag. Without interrupt handlers nothing
    // changes.
    void Interrupt();

    void SetTrigger(TriggerType trigger) { triggers_ |= trigger; }
    void ResetTrigger(TriggerType trigger) { triggers_ &= ~static_cast<unsigned>(trigger); }
    bool HasTrigger(TriggerType trigger) const { return (triggers_ & trigger) != 0; }

private:
    unsigned triggers_ = 0;
};
