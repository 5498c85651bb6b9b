/*
 * Puts the chosen face, cloth and weapon on the role model, loading materials by index and leaving
 * the choice of visible head or body to RoleParts.
 */
#include "results/ResultRoleDress.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/tables/TableHelper.h"
#include "run/RoleParts.h"

using Norvane::Excel2Json::Export::TableHelper;

void ResultRoleDress::ChangeFaceMat(int faceIndex, bool win) const {
    const auto& tables = TableHelper::AllTables();
    // The row is confirmed here, before FindTableFaceByIndex reads it below.
    if (!tables.Face || !tables.Face->Has("index", faceIndex)) return;
    auto material = engine::Material::Load("Face/" + std::to_string(faceIndex) + (win ? "" : "lose"));
    if (!material) return;
    const bool twoSided = tables.FindTableFaceByIndex(faceIndex).IsDouble;
    engine::MeshRenderer* head = twoSided ? tou.get() : touNoDouble.get();
    if (!head) return;
    head->sharedMaterial = material;
    // Reached only with a material and a head in hand, so a failed lookup does not change which
    // head is shown. The second argument is the other head.
    RoleParts::ShowHead(head, twoSided ? touNoDouble.get() : tou.get());
}

void ResultRoleDress::SetCloth(int clothIndex) const {
    // A cloth material the package lacks keeps the body's material.
    RoleParts::ShowCloth(clothIndex, {DQ.get(), CK.get(), DK.get()}, [clothIndex](engine::GameObject* body) {
        if (auto material = engine::Material::Load("Cloth/" + std::to_string(clothIndex)))
            body->GetComponent<engine::MeshRenderer>()->sharedMaterial = material;
    });
}

void ResultRoleDress::ShowWeapon(int index, bool shown) const {
    engine::Transform* w = weapons.get();
    // With 5 weapon models, indices 0 to 4 are accepted.
    if (w && index >= 0 && index < w->childCount()) w->GetChild(index)->gameObject()->SetActive(shown);
}
