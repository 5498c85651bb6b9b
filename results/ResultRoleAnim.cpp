/*
 * Dresses the result model once from PlayerCenter, plays the result sound and fires the "win" or
 * "fail" trigger at once and then at a fixed interval.
 */
#include "results/ResultRoleAnim.h"

#include "engine/anim/Animator.h"
#include "foundation/PlayerCenter.h"
#include "foundation/SoundManager.h"
#include "results/ResultRoleDress.h"
#include "results/ResultScene.h"

void ResultRoleAnim::Start() {
    // Without a PlayerCenter the model gets index 0 for weapon, face and cloth, and the failed
    // result.
    PlayerCenter* player = PlayerCenter::Instance();
    const ResultRoleDress dress{tou, touNoDouble, DQ, CK, DK, weapons};
    dress.ShowWeapon(player ? player->WeaponIndex() : 0, true);
    const bool won = player && player->gameResult == ResultScene::kWin;
    dress.ChangeFaceMat(player ? player->FaceIndex() : 0, won);
    const char* trigger = won ? "win" : "fail";
    InvokeRepeating(trigger, [this, trigger] {
        if (auto* a = anim.get()) a->SetTrigger(trigger);
    }, 0.0, won ? kWinRepeat : kFailRepeat);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayOneShot(won ? EnumSound::win : EnumSound::fail, 1.0f, false, 0.0f);
    dress.SetCloth(player ? player->ClothIndex() : 0);
}

// Ends the repeating trigger that Start set up.
void ResultRoleAnim::OnDisable() { CancelInvoke(); }
