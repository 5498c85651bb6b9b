/*
 * Builds the hidden weapon children under a holder and switches which head or body object is
 * active. Table data drives the choices: the weapon table sets how many children are made, and the
 * cloth table's ModelType picks one of three bodies. The Component overloads only unwrap their
 * game objects and pass them on, so the rules live in the GameObject versions.
 */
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
        // A throw leaves a warning and falls through to the fallback count; a null or empty table
        // gets there without one.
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
    // The same object may come in as both heads; without the identity test it would be hidden
    // right after being shown.
    if (other && other != worn) other->SetActive(false);
}

void RoleParts::ShowHead(engine::Component* worn, engine::Component* other) {
    ShowHead(worn ? worn->gameObject() : nullptr, other ? other->gameObject() : nullptr);
}

engine::GameObject* RoleParts::ShowCloth(int clothIndex, const ClothBodies& bodies,
                                         const std::function<void(engine::GameObject*)>& wear, MissingBody missing) {
    const auto* table = Norvane::Excel2Json::Export::TableHelper::AllTables().Cloths.get();
    if (!table || !table->Has("index", clothIndex)) return nullptr;
    const std::string& model = table->GetValue("index", clothIndex).ModelType;
    static const char* const kModels[] = {"DQ", "CK", "DK"};
    // Indexes kModels and bodies alike, so both must keep one order: "CK" gives 1 and picks
    // bodies[1].
    int named = -1;
    for (int i = 0; i < 3; ++i)
        if (model == kModels[i]) named = i;
    if (named < 0) return nullptr;
    engine::GameObject* chosen = bodies[named];
    // Under HideOthers a null body goes on: wear is skipped and the loop matches nothing, so each
    // existing body is switched off.
    if (!chosen && missing == MissingBody::ChangeNothing) return nullptr;
    // Runs before the switch, so the body is dressed by the time it shows.
    if (chosen && wear) wear(chosen);
    for (engine::GameObject* body : bodies)
        if (body) body->SetActive(body == chosen);
    return chosen;
}

engine::GameObject* RoleParts::ShowCloth(int clothIndex, const ClothRenderers& bodies,
                                         const std::function<void(engine::GameObject*)>& wear, MissingBody missing) {
    ClothBodies objects{};
    for (int i = 0; i < 3; ++i) objects[i] = bodies[i] ? bodies[i]->gameObject() : nullptr;
    return ShowCloth(clothIndex, objects, wear, missing);
}
