#pragma once
#include <string>

#include "cosmetics/SkinRow.h"
#include "cosmetics/SkinScreen.h"

// What a screen offers for an item the player does not own yet:
//
//   kind              shop                        hall                      role page
//   "coin"            coin button, coins >= price coin button, coins > price advert (as "video")
//   "video"           adverts: 2 when need is 2   adverts: 2 when need is   as the hall
//                     else 1                      2 or 10, else 1
//   "play_num"        "play" + count + "/" + need adverts as for "video"    as the hall
//   any other text    adverts as for "video"      nothing                   adverts as for "video"
//
// An item card only shows its lock and offers nothing.
struct SkinOffer {
    enum class What { Nothing, Coin, Advert, PlayProgress };

    What what = What::Nothing;
    // Coin: whether the wallet pays the price on this screen now.
    bool payable = false;
    // Advert: how many adverts unlock it (1 or 2).
    int adverts = 0;
    // PlayProgress: the text shown, "play3/5" for play count 3 of 5.
    std::string progress;

    static SkinOffer ForLocked(SkinScreen screen, const SkinRow& row, int playNum, int coins);
    // Adverts an item of this need takes on the screen.
    static int AdvertsFor(SkinScreen screen, int unlockNeed);
};
