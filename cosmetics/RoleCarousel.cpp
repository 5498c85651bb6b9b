/*
 * Decides what one strip of the role page has selected and which button it offers. Start and Back
 * select the equipped item, Choose tries another on, and Use or a completed advert equips it. Row
 * works out the buttons from ownership and the equipped index. The outcome reaches the page
 * through the callbacks and the getters; an accepted choice stays open to further presses until
 * GrowEnded highlights it.
 */
#include "cosmetics/RoleCarousel.h"

#include "cosmetics/SkinOffer.h"
#include "cosmetics/SkinOwnership.h"
#include "cosmetics/SkinTables.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"

RoleCarousel::RoleCarousel(SkinKind kind) : kind_(kind) {}

void RoleCarousel::Start(int cards) {
    cards_ = cards;
    selected_ = SkinOwnership::Equipped(kind_);
    // Choose also fills the button row, which the lines below replace: an equipped weapon that is
    // owned would otherwise start with USE.
    Choose(selected_);
    buttons_ = Buttons{};
    buttons_.inUse = true;
    ad_.Clear();
}

// The clothes put the in-use badge before ownership, the weapons and faces
// after it: the equipped cloth shows the badge, the equipped weapon or face
// shows USE once another card was chosen. The page keeps this difference.
void RoleCarousel::Row(int i) {
    buttons_ = Buttons{};
    ad_.Clear();
    const std::optional<SkinRow> row = SkinTables::Row(kind_, i);
    if (!row) return;
    const bool owned = SkinOwnership::IsOwned(SkinScreen::RolePage, *row);
    const bool equipped = i == SkinOwnership::Equipped(kind_);
    if (kind_ == SkinKind::Cloth && equipped) {
        buttons_.inUse = true;
    } else if (owned) {
        buttons_.use = true;
    } else if (equipped) {
        buttons_.inUse = true;
    } else {
        ad_.Choose(*row, SkinOffer::AdvertsFor(SkinScreen::RolePage, row->UnlockNeed));
        buttons_.ad = true;
        buttons_.adKey = ad_.LabelKey();
    }
}

bool RoleCarousel::Choose(int i) {
    // Set before the checks, so lastPress() also reports a press that was refused.
    tIndex_ = i;
    if (cards_ <= 0 || i < 0 || i >= cards_ || i == highlighted_) return false;
    SkinOwnership::SetTryOn(kind_, i);
    Row(i);
    // No card is highlighted while the new one grows, so pressing it again before GrowEnded is
    // accepted.
    highlighted_ = -1;
    if (preview) preview(i);
    selected_ = i;
    return true;
}

void RoleCarousel::Equipped(int index) {
    SkinOwnership::Equip(kind_, index, false);
    // -1 stands for nothing tried on; BonusOfChoice then leaves the difference out.
    SkinOwnership::SetTryOn(kind_, -1);
    if (kind_ == SkinKind::Face) EventCenter::Dispatch(EventEnum::HPUI, std::any(0));
    buttons_ = Buttons{};
    buttons_.inUse = true;
    ad_.Clear();
}

void RoleCarousel::Use() {
    if (!buttons_.use || selected_ < 0) return;
    Equipped(selected_);
}

bool RoleCarousel::PressAd(LoadingAD* overlay) {
    if (!buttons_.ad) return false;
    return ad_.Press(
        overlay, EnumADName::game_play, [this] {
            buttons_.adKey = ad_.LabelKey();
            if (changed) changed();
        },
        [this](const SkinRow& row) {
            // The row comes from the press, while selected_ is read now, when the advert
            // completes.
            if (row.Index == selected_) {
                Equipped(row.Index);
                if (unlocked) unlocked(row.Index);
                if (changed) changed();
                return;
            }
            // Another card was chosen meanwhile: the watched item is
            // equipped; the chosen card's row is worked out again unless it
            // offers adverts (keeping a first advert already watched).
            SkinOwnership::Equip(kind_, row.Index, false);
            if (kind_ == SkinKind::Face) EventCenter::Dispatch(EventEnum::HPUI, std::any(0));
            if (!buttons_.ad) Row(selected_);
            if (unlocked) unlocked(row.Index);
            if (changed) changed();
        });
}

void RoleCarousel::Back() {
    const int equipped = SkinOwnership::Equipped(kind_);
    // Cleared first, as Choose would refuse a highlighted equipped card and the character would
    // keep the previewed skin.
    highlighted_ = -1;
    if (!Choose(equipped)) {
        selected_ = equipped;
        if (preview) preview(equipped);
    }
    buttons_ = Buttons{};
    buttons_.inUse = true;
    ad_.Clear();
}

RoleCarousel::Bonus RoleCarousel::BonusOfChoice() const {
    Bonus bonus;
    float shown = SkinBonus::ShownBonus(kind_);
    if (SkinOwnership::TryOn(kind_) != -1)
        bonus.diff = SkinBonus::Diff(kind_, shown, SkinBonus::EquippedBonus(kind_));
    PlayerCenter* player = PlayerCenter::Instance();
    // Added after the difference is taken, so the extra hearts count in the total alone: a shown
    // bonus of 3 gives a total of 5, while the difference is still worked out from 3.
    if (kind_ == SkinKind::Face && player && player->isadhp) shown += 2.0f;
    bonus.total = SkinBonus::TotalText(kind_, shown);
    return bonus;
}
