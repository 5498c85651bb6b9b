#pragma once
#include <string>

#include "cosmetics/SkinRow.h"
#include "cosmetics/SkinScreen.h"

// Who owns which skin, and what owning, buying and equipping change.
//
// Ownership is one plain boolean preference per item ("weapon3", "Cloth3",
// "face3"); it is only ever written true. The equipped and tried-on items
// live in PlayerCenter.
class SkinOwnership {
public:
    static std::string Key(SkinKind kind, int index);
    static bool HasKey(SkinKind kind, int index);
    static void WriteKey(SkinKind kind, int index);

    // Owned as the screen counts it:
    //   Shop, RolePage: key, or "free", or "play_num" with play count >= need
    //   Hall:           key, or "play_num" with play count >= need ("free"
    //                   items get their key when the strip is built)
    //   Card:           key, or "free", or "play_num" with play count > need
    static bool IsOwned(SkinScreen screen, const SkinRow& row, int playNum);
    static bool IsOwned(SkinScreen screen, const SkinRow& row);

    // The play count (ConfigCenter::Play_num), 0 without a ConfigCenter.
    static int PlayNum();
    // The wallet (CoinStarManager::CoinNum), 0 without a CoinStarManager.
    static int Coins();

    // Whether the wallet pays the price on this screen: the shop sells at
    // coins >= price, the hall only at coins > price. No other screen sells.
    static bool CanPay(SkinScreen screen, int coins, int price);
    // The coin purchase of the row: checked again against the wallet at the
    // press, so the wallet never goes below 0. When it pays, the wallet loses
    // UnlockNeed coins (saved and announced) and the key is written. False,
    // with nothing changed, when the wallet does not pay.
    static bool BuyWithCoins(SkinScreen screen, const SkinRow& row);

    // The equipped item of the kind (PlayerCenter, saved).
    static int Equipped(SkinKind kind);
    // Makes the item the equipped one of its kind; with setHearts, a face
    // also sets the run's hearts to addHP + AddHPBuff, as the shop and the
    // hall do.
    static void Equip(SkinKind kind, int index, bool setHearts);
    // The item being previewed (-1: none).
    static int TryOn(SkinKind kind);
    static void SetTryOn(SkinKind kind, int index);
};
