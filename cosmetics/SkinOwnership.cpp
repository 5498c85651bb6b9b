/*
 * Answers who owns what, takes payment and reads or sets the equipped and previewed items.
 * Ownership is a saved flag per item, with play count and "free" items as further grounds that
 * differ by screen. Equipped and previewed indexes live in PlayerCenter, so all screens share
 * them.
 */
#include "cosmetics/SkinOwnership.h"

#include "engine/prefs/Prefs.h"
#include "foundation/CoinStarManager.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"

// Weapon 3 is stored under "weapon3".
std::string SkinOwnership::Key(SkinKind kind, int index) { return SkinKeyPrefix(kind) + std::to_string(index); }

// Booleans are plain ints 1 in the preferences, as every other flag of the game.
bool SkinOwnership::HasKey(SkinKind kind, int index) { return engine::Prefs::GetInt(Key(kind, index), 0) == 1; }

void SkinOwnership::WriteKey(SkinKind kind, int index) { engine::Prefs::SetInt(Key(kind, index), 1); }

// With a need of 5, a play count of 5 is enough except on a card, which wants 6. Nothing is
// written here; callers that want the item kept write its key.
bool SkinOwnership::IsOwned(SkinScreen screen, const SkinRow& row, int playNum) {
    if (HasKey(row.kind, row.Index)) return true;
    const bool playReached = row.UnlockType == "play_num" &&
                             (screen == SkinScreen::Card ? playNum > row.UnlockNeed : playNum >= row.UnlockNeed);
    if (playReached) return true;
    // The hall waits for the key of a "free" item and writes it while building its icons.
    return row.UnlockType == "free" && screen != SkinScreen::Hall;
}

bool SkinOwnership::IsOwned(SkinScreen screen, const SkinRow& row) { return IsOwned(screen, row, PlayNum()); }

int SkinOwnership::PlayNum() {
    ConfigCenter* config = ConfigCenter::Instance();
    return config ? config->Play_num() : 0;
}

int SkinOwnership::Coins() {
    CoinStarManager* wallet = CoinStarManager::Instance();
    return wallet ? wallet->CoinNum() : 0;
}

// At a price of 100, 100 coins pay in the shop but not in the hall; the remaining screens never
// take coins.
bool SkinOwnership::CanPay(SkinScreen screen, int coins, int price) {
    switch (screen) {
    case SkinScreen::Shop: return coins >= price;
    case SkinScreen::Hall: return coins > price;
    default: return false;
    }
}

bool SkinOwnership::BuyWithCoins(SkinScreen screen, const SkinRow& row) {
    CoinStarManager* wallet = CoinStarManager::Instance();
    // A negative price would be a gift of coins: no table means that.
    if (!wallet || row.UnlockNeed < 0 || !CanPay(screen, wallet->CoinNum(), row.UnlockNeed)) return false;
    // Runs only after the checks above, so the balance cannot fall below 0, and a refused purchase
    // changes neither wallet nor key.
    wallet->SetCoinNum(wallet->CoinNum() - row.UnlockNeed);
    WriteKey(row.kind, row.Index);
    return true;
}

int SkinOwnership::Equipped(SkinKind kind) {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return 0;
    switch (kind) {
    case SkinKind::Weapon: return player->WeaponIndex();
    case SkinKind::Cloth: return player->ClothIndex();
    case SkinKind::Face: return player->FaceIndex();
    }
    return 0;
}

void SkinOwnership::Equip(SkinKind kind, int index, bool setHearts) {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    switch (kind) {
    case SkinKind::Weapon: player->SetWeaponIndex(index); break;
    case SkinKind::Cloth: player->SetClothIndex(index); break;
    case SkinKind::Face:
        // The index goes first, because AddHPBuff gives the bonus of the equipped face and the
        // hearts below are counted from it.
        player->SetFaceIndex(index);
        if (setHearts) player->hp = player->addHP + player->AddHPBuff();
        break;
    }
}

int SkinOwnership::TryOn(SkinKind kind) {
    PlayerCenter* player = PlayerCenter::Instance();
    // -1 means nothing is tried on; 0 would name the first item.
    if (!player) return -1;
    switch (kind) {
    case SkinKind::Weapon: return player->chooseWpIdx;
    case SkinKind::Cloth: return player->chooseCtIdx;
    case SkinKind::Face: return player->chooseFcIdx;
    }
    return -1;
}

void SkinOwnership::SetTryOn(SkinKind kind, int index) {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    switch (kind) {
    case SkinKind::Weapon: player->chooseWpIdx = index; break;
    case SkinKind::Cloth: player->chooseCtIdx = index; break;
    case SkinKind::Face: player->chooseFcIdx = index; break;
    }
}
