#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cosmetics/SkinRow.h"
#include "foundation/analytics/EnumADName.h"

class LoadingAD;

// The advert button of a skin screen for the item chosen on it. The count of
// adverts already watched lives only here: it is not saved, and choosing an
// item (another one, or the same one again) starts from none.
class SkinAdUnlock {
public:
    SkinAdUnlock();

    // The item now chosen, which takes this many adverts (1 or 2).
    void Choose(const SkinRow& row, int adverts);
    // No item chosen: a press requests nothing.
    void Clear();
    const std::optional<SkinRow>& Chosen() const { return state_->row; }

    // The label's text key: "AD2s" while two adverts are still needed, "AD1s"
    // after the first of two, "AD" for a single advert.
    std::string LabelKey() const;

    // Requests one advert for the chosen item at its current step: hands the
    // overlay the placement, this success action and no failure action, and
    // activates it. Item and step are taken at the press, so an advert that
    // completes after another item was chosen acts on the item it was
    // watched for: the last advert writes that item's key and runs
    // onUnlocked with its row; a first of two then counts for nothing (the
    // button now belongs to the other item). The first of two, still for the
    // chosen item, moves the button on to "AD1s" and runs onStep. The
    // callbacks run only while this object lives; the key is written anyway.
    // False, requesting nothing, without an item or an overlay.
    bool Press(LoadingAD* overlay, EnumADName placement, std::function<void()> onStep,
               std::function<void(const SkinRow&)> onUnlocked);

private:
    struct State {
        std::optional<SkinRow> row;
        int needed = 1;
        int watched = 0;
        std::uint64_t choice = 0; // counts the choices, so a late advert knows its own
    };
    std::shared_ptr<State> state_;
};
