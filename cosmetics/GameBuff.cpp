/*
 * Shows the equipped bonus totals for hearts, score and coins, and how an item being tried on
 * would change them. Awake puts the panel in the shared instance_ reference, and enabling it
 * writes the totals. The calls that take a kind go through Of, which maps the kind to its two
 * texts and two arrows; a part that is not set is passed over.
 */
#include "cosmetics/GameBuff.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/PlayerCenter.h"

namespace ui = engine::ui;

void GameBuff::Awake() { instance_ = this; }

void GameBuff::OnEnable() {
    PlayerCenter* player = PlayerCenter::Instance();
    // Without a player the three totals keep the text they had.
    if (!player) return;
    if (auto* t = hp.get()) t->text = SkinBonus::TotalText(SkinKind::Face, static_cast<float>(player->AddHPBuff()));
    if (auto* t = score.get()) t->text = SkinBonus::TotalText(SkinKind::Weapon, player->AddScoreBuff());
    if (auto* t = coin.get()) t->text = SkinBonus::TotalText(SkinKind::Cloth, player->AddCoinBuff());
}

void GameBuff::CloseAll() {
    for (const auto* arrow : {&hpaddimg, &hpsubimg, &scoreaddimg, &scoresubimg, &coinaddimg, &coinsubimg})
        if (engine::GameObject* go = arrow->get()) go->SetActive(false);
}

GameBuff::Parts GameBuff::Of(SkinKind kind) const {
    switch (kind) {
    case SkinKind::Face: return {hp.get(), hpSub.get(), hpaddimg.get(), hpsubimg.get()};
    case SkinKind::Weapon: return {score.get(), scoreSub.get(), scoreaddimg.get(), scoresubimg.get()};
    case SkinKind::Cloth: return {coin.get(), coinSub.get(), coinaddimg.get(), coinsubimg.get()};
    }
    // Reached by a value outside the three kinds; the null parts make the callers do nothing.
    return {};
}

void GameBuff::ShowDifference(SkinKind kind, const SkinBonus::Difference& diff, glm::vec4 addColor,
                              glm::vec4 subColor) {
    if (ui::Text* text = Sub(kind)) {
        text->text = diff.text;
        if (diff.up) text->color = addColor;
        if (diff.down) text->color = subColor;
    }
    if (engine::GameObject* up = Up(kind)) up->SetActive(diff.up);
    if (engine::GameObject* down = Down(kind)) down->SetActive(diff.down);
}

void GameBuff::ClearDifference(SkinKind kind) { ShowDifference(kind, {}, {}, {}); }
