/*
 * Keeps the coin and star counts in memory and in SecurePrefs. StartInit loads them without
 * notifying anyone; a setter updates the field, then the stored value, and calls the callbacks
 * last, so they already read the new count.
 */
#include "foundation/CoinStarManager.h"

#include "engine/prefs/Prefs.h"

void CoinStarManager::StartInit() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // With nothing stored yet, the wallet opens with 200 coins.
    coinNum = engine::SecurePrefs::GetInt("coinNum", 200);
    starNum = engine::SecurePrefs::GetInt("starNum", 0);
}

void CoinStarManager::SetCoinNum(int value) {
    coinNum = value;
    engine::SecurePrefs::SetInt("coinNum", value);
    CallBackCoinNum.CallAll();
}

void CoinStarManager::SetStarNum(int value) {
    starNum = value;
    engine::SecurePrefs::SetInt("starNum", value);
    CallBackStarNum.CallAll();
}

void CoinStarManager::AddCoinCB(engine::Component* owner, std::function<void()> callback) {
    CallBackCoinNum.Add(owner, std::move(callback));
}

void CoinStarManager::AddStarCB(engine::Component* owner, std::function<void()> callback) {
    CallBackStarNum.Add(owner, std::move(callback));
}
