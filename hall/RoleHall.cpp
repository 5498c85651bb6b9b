/*
 * Dresses the hall character and keeps it posing. StartInit starts the repeating pose trigger,
 * then puts on the cloth and face whose indices PlayerCenter holds; OnDisable cancels the
 * repetition, which stays off until StartInit runs again. Both change methods load a material by
 * index and leave the showing of the mesh to RoleParts.
 */
#include "hall/RoleHall.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "foundation/PlayerCenter.h"
#include "foundation/tables/TableHelper.h"
#include "run/RoleParts.h"

using Norvane::Excel2Json::Export::TableHelper;

void RoleHall::OnDisable() { CancelInvoke(); }

void RoleHall::StartInit() {
    InvokeRepeating("UpdataAnim", [this] { UpdataAnim(); }, 0.0, kPoseRepeat);
    PlayerCenter* player = PlayerCenter::Instance();
    if (!player) return;
    ClothMatChange(player->ClothIndex());
    FaceMatChange(player->FaceIndex());
}

void RoleHall::UpdataAnim() {
    if (engine::Animator* a = anim.get()) a->SetTrigger("show");
}

void RoleHall::ClothMatChange(int index) {
    // A cloth material that fails to load leaves the body without one.
    RoleParts::ShowCloth(index, {clothDQ.get(), clothCK.get(), clothDK.get()}, [index](engine::GameObject* body) {
        body->GetComponent<engine::MeshRenderer>()->sharedMaterial = engine::Material::Load("Cloth/" + std::to_string(index));
    });
}

void RoleHall::FaceMatChange(int index) {
    const auto& tables = TableHelper::AllTables();
    // An index without a table row leaves the present face alone. IsDouble picks the head mesh,
    // and a missing mesh returns before the other head is touched.
    if (!tables.Face || !tables.Face->Has("index", index)) return;
    const bool twoSided = tables.FindTableFaceByIndex(index).IsDouble;
    engine::MeshRenderer* head = twoSided ? faceDouble.get() : faceNoDouble.get();
    if (!head) return;
    head->sharedMaterial = engine::Material::Load("Face/" + std::to_string(index));
    RoleParts::ShowHead(head, twoSided ? faceNoDouble.get() : faceDouble.get());
}
