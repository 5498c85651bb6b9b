/*
 * Switches between weapon models that are children of this object, where child i is model i and
 * oldIndex remembers the one last shown. Start begins with PlayerCenter's weapon index.
 */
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
    engine::GameObject* model = Model(models, num);
    // Tested before the old model is switched off, so a bad number leaves the current model
    // showing and oldIndex unchanged.
    if (!model) return;
    // oldIndex may match no child, so its range is tested too.
    if (oldIndex >= 0 && oldIndex < models->childCount()) models->GetChild(oldIndex)->gameObject()->SetActive(false);
    model->SetActive(true);
    oldIndex = num;
}

engine::GameObject* WeaponMatChange::Model(engine::Transform* models, int num) {
    if (!models) return nullptr;
    if (num < 0 || num >= models->childCount()) {
        engine::Log::Warning("no weapon model " + std::to_string(num) + " under \"" + models->gameObject()->name() +
                             "\" (" + std::to_string(models->childCount()) + " models)");
        return nullptr;
    }
    return models->GetChild(num)->gameObject();
}
