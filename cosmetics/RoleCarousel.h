#pragma once
#include <functional>
#include <string>

#include "cosmetics/SkinAdUnlock.h"
#include "cosmetics/SkinBonus.h"
#include "cosmetics/SkinKind.h"

class LoadingAD;

// The choice logic of one strip of the role page (weapons, clothes or
// faces): which card is selected, what the button row offers for it, and
// what its presses do. The page's objects (cards, tweens, texts) sit around
// it; the character is dressed through `preview`.
class RoleCarousel {
public:
    // The button row: at most one of the three is shown (COIN never is here).
    struct Buttons {
        bool use = false;
        bool inUse = false;
        bool ad = false;
        std::string adKey; // "AD2s", "AD1s" or "AD" while `ad`
    };

    explicit RoleCarousel(SkinKind kind);
    // The advert actions hold this object.
    RoleCarousel(const RoleCarousel&) = delete;
    RoleCarousel& operator=(const RoleCarousel&) = delete;

    // Dresses the character in item i of the kind (model switch, cloth or face).
    std::function<void(int)> preview;
    // The button row changed on its own (an advert completed).
    std::function<void()> changed;
    // An advert unlocked item i (before `changed`).
    std::function<void(int)> unlocked;

    // Selects the equipped item, dresses the character in it and shows only
    // the in-use badge. `cards` is the strip's card count.
    void Start(int cards);

    // The press of card i. False, changing nothing, when the strip is empty,
    // i is no card, or i is the highlighted card.
    bool Choose(int i);
    // The selected card's grow has ended: it becomes the highlighted card.
    void GrowEnded() { highlighted_ = selected_; }

    // USE: equips the selected item and shows only the in-use badge.
    void Use();
    // AD: requests one advert for the item selected now ("game_play"). The
    // item is taken at the press: an advert completing after another card
    // was chosen unlocks and equips the item it was watched for.
    bool PressAd(LoadingAD* overlay);
    // Back: the equipped item is selected again as at the start (the
    // character wears it, only the in-use badge shows). This is deliberate:
    // a back that left the previewed card highlighted with its button row
    // made USE do nothing once the page was opened again.
    void Back();

    // The bonus panel's figures for the kind: the total with the bonus of
    // the item tried on (the face total 2 higher while the start page's
    // extra hearts are bought), and the tried-on item's difference from the
    // equipped one; no difference while nothing is tried on.
    struct Bonus {
        std::string total;
        SkinBonus::Difference diff;
    };
    Bonus BonusOfChoice() const;

    const Buttons& buttons() const { return buttons_; }
    int selected() const { return selected_; }
    int lastPress() const { return tIndex_; }
    SkinKind kind() const { return kind_; }

private:
    void Row(int i);
    void Equipped(int index);

    SkinKind kind_;
    int cards_ = 0;
    int selected_ = -1;
    int tIndex_ = -1;
    int highlighted_ = -1;
    Buttons buttons_;
    SkinAdUnlock ad_;
};
