/*
 * Decides what a screen offers for a locked item, from its unlock type, its need, the play count
 * and the coins. It reads no player state itself, so the caller must pass current figures and
 * check ownership first.
 */
#include "cosmetics/SkinOffer.h"

#include "cosmetics/SkinOwnership.h"

int SkinOffer::AdvertsFor(SkinScreen screen, int unlockNeed) {
    if (unlockNeed == 2) return 2;
    // A need of 10 costs two adverts in the hall and on the role page, but one in the shop.
    return unlockNeed == 10 && (screen == SkinScreen::Hall || screen == SkinScreen::RolePage) ? 2 : 1;
}

SkinOffer SkinOffer::ForLocked(SkinScreen screen, const SkinRow& row, int playNum, int coins) {
    SkinOffer offer;
    const std::string& kind = row.UnlockType;
    auto advert = [&] {
        offer.what = What::Advert;
        offer.adverts = AdvertsFor(screen, row.UnlockNeed);
    };
    switch (screen) {
    case SkinScreen::Shop:
        if (kind == "coin") {
            offer.what = What::Coin;
            offer.payable = SkinOwnership::CanPay(screen, coins, row.UnlockNeed);
        } else if (kind == "play_num") {
            offer.what = What::PlayProgress;
            offer.progress = "play" + std::to_string(playNum) + "/" + std::to_string(row.UnlockNeed);
        } else {
            advert();
        }
        break;
    case SkinScreen::Hall:
        if (kind == "coin") {
            offer.what = What::Coin;
            offer.payable = SkinOwnership::CanPay(screen, coins, row.UnlockNeed);
        } else if (kind == "video" || kind == "play_num") {
            advert();
        }
        break;
    // The role page has no coin or progress offer, so each type becomes adverts here.
    case SkinScreen::RolePage: advert(); break;
    case SkinScreen::Card: break;
    }
    return offer;
}
