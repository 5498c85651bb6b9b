#include "results/ResultRoleModel.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "results/ResultRolePose.h"
#include "run/RoleParts.h"

namespace {
// A part without a mesh: the window gives it the run character's.
engine::MeshRenderer* Part(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
}
} // namespace

ResultRoleModel::Parts ResultRoleModel::Build() {
    Parts parts;
    engine::GameObject* role = engine::GameObject::Create(kRootName);
    parts.root = role;
    // The character's front is +z; the camera looks along +z at it.
    role->transform()->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto* anim = role->AddComponent<engine::Animator>();
    anim->AddClip("win", kWinClip);
    anim->AddClip("fail", kFailClip);
    parts.anim = anim;
    role->AddComponent<ResultRolePose>()->anim = anim;
    engine::Transform* t = role->transform();

    ResultRoleDress& d = parts.dress;
    d.tou = Part("tou", t);
    d.touNoDouble = Part("touNoDouble", t);
    d.DQ = Part("DQ", t);
    d.CK = Part("CK", t);
    d.DK = Part("DK", t);
    // In the right hand, pointing up and out, beside the body as seen.
    engine::GameObject* weapons = engine::GameObject::Create("weapons", t);
    weapons->transform()->SetLocalPosition({0.36f, 0.8f, 0.06f});
    weapons->transform()->SetLocalRotation(glm::angleAxis(glm::radians(-25.0f), glm::vec3(0, 0, 1)));
    RoleParts::BuildWeapons(weapons->transform());
    d.weapons = weapons->transform();

    engine::GameObject* effect = engine::GameObject::Create("resultEff", t);
    parts.effect = effect->AddComponent<engine::ParticleSystem>();
    effect->SetActive(false);
    return parts;
}
