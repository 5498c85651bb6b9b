/*
 * Tracks how many adverts the chosen item still needs and unlocks it after the last. The overlay's
 * callback holds the shared state weakly and compares choice numbers, so it can outlive this
 * object or a change of item.
 */
#include "cosmetics/SkinAdUnlock.h"

#include "cosmetics/SkinOwnership.h"
#include "engine/core/GameObject.h"
#include "sdk/LoadingAD.h"

SkinAdUnlock::SkinAdUnlock() : state_(std::make_shared<State>()) {}

void SkinAdUnlock::Choose(const SkinRow& row, int adverts) {
    state_->row = row;
    state_->needed = adverts >= 2 ? 2 : 1;
    state_->watched = 0;
    ++state_->choice;
}

void SkinAdUnlock::Clear() {
    state_->row.reset();
    state_->watched = 0;
    // The new number makes a pending first advert of two count for nothing.
    ++state_->choice;
}

std::string SkinAdUnlock::LabelKey() const {
    if (state_->needed < 2) return "AD";
    return state_->watched == 0 ? "AD2s" : "AD1s";
}

bool SkinAdUnlock::Press(LoadingAD* overlay, EnumADName placement, std::function<void()> onStep,
                         std::function<void(const SkinRow&)> onUnlocked) {
    if (!overlay || !state_->row) return false;
    const SkinRow row = *state_->row;
    const std::uint64_t choice = state_->choice;
    // With two needed, 0 + 1 is not the last step; with one watched, 1 + 1 is.
    const bool last = state_->watched + 1 >= state_->needed;
    std::weak_ptr<State> weak = state_;
    overlay->sn = EnumName(placement);
    overlay->fail = nullptr;
    overlay->su = [weak, row, choice, last, onStep = std::move(onStep), onUnlocked = std::move(onUnlocked)] {
        std::shared_ptr<State> state = weak.lock();
        if (last) {
            // The key is written before the state is tested, so a finished unlock survives the
            // screen.
            SkinOwnership::WriteKey(row.kind, row.Index);
            if (!state) return;
            if (state->choice == choice) state->watched = 0;
            if (onUnlocked) onUnlocked(row);
            return;
        }
        if (!state || state->choice != choice) return;
        state->watched = 1;
        if (onStep) onStep();
    };
    overlay->gameObject()->SetActive(true);
    return true;
}
