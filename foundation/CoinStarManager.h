#pragma once
#include <functional>

#include "foundation/MonoSingleton.h"
#include "foundation/OwnedCallbacks.h"

// The wallet of coins and stars. Every change is saved at once and announced
// to the registered callbacks.
class CoinStarManager : public MonoSingleton<CoinStarManager> {
public:
    bool WantsFrameSteps() const override { return false; }

    int coinNum = 0;
    int starNum = 0;
    OwnedCallbacks CallBackStarNum;
    OwnedCallbacks CallBackCoinNum;

    void StartInit();
    int CoinNum() const { return coinNum; }
    void SetCoinNum(int value);
    int StarNum() const { return starNum; }
    void SetStarNum(int value);
    // One callback per owner; the owner's destruction removes it.
    void AddCoinCB(engine::Component* owner, std::function<void()> callback);
    void AddStarCB(engine::Component* owner, std::function<void()> callback);
};
