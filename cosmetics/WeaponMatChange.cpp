#include "cosmetics/WeaponMatChange.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/PlayerCenter.h"

void WeaponMatChange::Start() {
    if (PlayerCenter* player = PlayerCenter::Instance()) ChangeWeaponMat(player->WeaponIndex());
}

void WeaponMatChange::ChangeWeaponMat(int num) {
    if (num == oldIndex) return;
    engine::Transform* models = transform();
    if (num < 0 || num >= models->childCount()) {
        engine::Log::Warning("no weapon model " + std::to_string(num) + " under \"" + gameObject()->name() +
                             "\" (" + std::to_string(models->childCount()) + " models)");
        return;
    }
    if (oldIndex >= 0 && oldIndex < models->childCount()) models->GetChild(oldIndex)->gameObject()->SetActive(false);
    models->GetChild(num)->gameObject()->SetActive(true);
    oldIndex = num;
}
