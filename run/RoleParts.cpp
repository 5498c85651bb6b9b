#include "run/RoleParts.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/tables/TableHelper.h"

namespace {
int WeaponCount() {
    try {
        const auto& weapons = Norvane::Excel2Json::Export::TableHelper::AllTables().Weapons;
        if (weapons && !weapons->Data.empty()) return static_cast<int>(weapons->Data.size());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("the weapon table is missing: ") + e.what());
    }
    return RoleParts::kFallbackWeapons;
}
} // namespace

void RoleParts::BuildWeapons(engine::Transform* holder) {
    if (!holder) return;
    const int n = WeaponCount();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* model = engine::GameObject::Create("weapon" + std::to_string(i), holder);
        model->AddComponent<engine::MeshRenderer>();
        model->SetActive(false);
    }
}

void RoleParts::ShowHead(engine::GameObject* worn, engine::GameObject* other) {
    if (!worn) return;
    worn->SetActive(true);
    if (other && other != worn) other->SetActive(false);
}

void RoleParts::ShowHead(engine::Component* worn, engine::Component* other) {
    ShowHead(worn ? worn->gameObject() : nullptr, other ? other->gameObject() : nullptr);
}
