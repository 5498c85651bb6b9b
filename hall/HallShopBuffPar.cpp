#include "hall/HallShopBuffPar.h"

#include <string>

#include "cosmetics/SkinBonus.h"
#include "foundation/PlayerCenter.h"

void HallShopBuffPar::OnEnable() {
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    // Hearts as every other bonus display shows them: the base hearts plus
    // the face's bonus (the run's own heart count is not a bonus).
    if (auto* t = hp.get()) t->text = std::to_string(player->addHP + player->AddHPBuff());
    if (auto* t = scoreBuff.get()) t->text = SkinBonus::Number(player->addScore + player->AddScoreBuff());
    if (auto* t = coinBuff.get()) t->text = SkinBonus::Number(player->addCoin + player->AddCoinBuff());
}
