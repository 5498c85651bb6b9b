#include "results/ResultRoleModel.h"

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/tables/TableHelper.h"
#include "results/ResultRolePose.h"

namespace {
using engine::MeshBuilder;
using glm::vec3;
using glm::vec4;

constexpr const char* kHead = "Meshes/ResultRole/Head";
constexpr const char* kWeapon = "Meshes/ResultRole/Weapon";
constexpr vec4 kSkin{1.0f, 0.86f, 0.72f, 1.0f};
constexpr vec4 kDark{0.22f, 0.22f, 0.32f, 1.0f};
constexpr int kFallbackWeapons = 8; // when the weapon table cannot be read

glm::mat4 At(vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

void Add(engine::Mesh& into, const std::shared_ptr<engine::Mesh>& part, vec3 at) {
    MeshBuilder::Append(into, *part, At(at));
}

// The three bodies a cloth's model type names: a long coat, a shirt with
// trousers, a short top with shorts. Light tones, so a cloth's colour shows.
std::shared_ptr<engine::Mesh> Body(const std::string& type) {
    auto body = std::make_shared<engine::Mesh>();
    const vec4 cloth{0.92f, 0.92f, 1.0f, 1.0f};
    for (float x : {-0.13f, 0.13f}) {
        const bool bareLegs = type == "DK";
        Add(*body, MeshBuilder::Box({0.18f, 0.8f, 0.2f}, bareLegs ? kSkin : kDark), {x, 0.4f, 0.0f});
    }
    if (type == "DQ") {
        Add(*body, MeshBuilder::Box({0.6f, 1.0f, 0.34f}, cloth), {0.0f, 0.95f, 0.0f});
    } else if (type == "CK") {
        Add(*body, MeshBuilder::Box({0.56f, 0.62f, 0.3f}, cloth), {0.0f, 1.12f, 0.0f});
        Add(*body, MeshBuilder::Box({0.5f, 0.5f, 0.26f}, cloth * vec4(0.7f, 0.7f, 0.8f, 1.0f)), {0.0f, 0.56f, 0.0f});
    } else {
        Add(*body, MeshBuilder::Box({0.54f, 0.5f, 0.3f}, cloth), {0.0f, 1.18f, 0.0f});
        Add(*body, MeshBuilder::Box({0.48f, 0.24f, 0.26f}, cloth), {0.0f, 0.72f, 0.0f});
    }
    for (float x : {-0.36f, 0.36f}) Add(*body, MeshBuilder::Box({0.14f, 0.55f, 0.16f}, kSkin), {x, 1.1f, 0.0f});
    return body;
}

int WeaponModels() {
    try {
        const auto& weapons = Norvane::Excel2Json::Export::TableHelper::AllTables().Weapons;
        if (weapons && !weapons->Data.empty()) return static_cast<int>(weapons->Data.size());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("the weapon table is missing: ") + e.what());
    }
    return kFallbackWeapons;
}

// Weapon i's blade: a hue of its own round the colour wheel.
std::shared_ptr<engine::Material> WeaponLook(int i) {
    auto m = std::make_shared<engine::Material>();
    m->name = "ResultRole/weapon" + std::to_string(i);
    const float h = static_cast<float>(i % 8) / 8.0f * 6.0f;
    const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
    const vec3 rgb = h < 1 ? vec3(1, x, 0) : h < 2 ? vec3(x, 1, 0) : h < 3 ? vec3(0, 1, x)
                   : h < 4 ? vec3(0, x, 1) : h < 5 ? vec3(x, 0, 1) : vec3(1, 0, x);
    m->color = vec4(glm::mix(rgb, vec3(1.0f), 0.35f), 1.0f);
    m->SetFloat("_Glow", 0.3f);
    return m;
}

engine::MeshRenderer* Part(const char* name, engine::Transform* parent, const std::string& mesh) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetMesh(mesh);
    return r;
}
} // namespace

void ResultRoleModel::Register() {
    engine::Mesh::Register(kHead, [] {
        auto head = std::make_shared<engine::Mesh>();
        Add(*head, MeshBuilder::Sphere(0.22f, 12, 8, kSkin), {0.0f, 1.62f, 0.0f});
        // Eyes on the side that faces the camera (-z).
        for (float x : {-0.08f, 0.08f}) Add(*head, MeshBuilder::Box({0.05f, 0.07f, 0.02f}, kDark), {x, 1.66f, -0.21f});
        return head;
    });
    for (const char* type : {"DQ", "CK", "DK"})
        engine::Mesh::Register(std::string("Meshes/ResultRole/") + type, [t = std::string(type)] { return Body(t); });
    engine::Mesh::Register(kWeapon, [] {
        auto blade = std::make_shared<engine::Mesh>();
        Add(*blade, MeshBuilder::Box({0.06f, 0.9f, 0.03f}), {0.0f, 0.55f, 0.0f});
        Add(*blade, MeshBuilder::Box({0.26f, 0.05f, 0.06f}, kDark), {0.0f, 0.08f, 0.0f});
        Add(*blade, MeshBuilder::Box({0.05f, 0.16f, 0.05f}, kDark), {0.0f, -0.02f, 0.0f});
        return blade;
    });
}

ResultRoleModel::Parts ResultRoleModel::Build() {
    Parts parts;
    engine::GameObject* role = engine::GameObject::Create("ResultRole");
    parts.root = role;
    auto* anim = role->AddComponent<engine::Animator>();
    anim->AddClip("win", kWinClip);
    anim->AddClip("fail", kFailClip);
    parts.anim = anim;
    role->AddComponent<ResultRolePose>()->anim = anim;
    engine::Transform* t = role->transform();

    ResultRoleDress& d = parts.dress;
    d.tou = Part("tou", t, kHead);
    d.touNoDouble = Part("touNoDouble", t, kHead);
    d.DQ = Part("DQ", t, "Meshes/ResultRole/DQ");
    d.CK = Part("CK", t, "Meshes/ResultRole/CK");
    d.DK = Part("DK", t, "Meshes/ResultRole/DK");
    // In the right hand, pointing up and out.
    engine::GameObject* weapons = engine::GameObject::Create("weapons", t);
    weapons->transform()->SetLocalPosition({0.36f, 0.85f, -0.05f});
    weapons->transform()->SetLocalRotation(glm::angleAxis(glm::radians(-25.0f), vec3(0, 0, 1)));
    for (int i = 0; i < WeaponModels(); ++i) {
        engine::MeshRenderer* model = Part(("weapon" + std::to_string(i)).c_str(), weapons->transform(), kWeapon);
        model->sharedMaterial = WeaponLook(i);
        model->gameObject()->SetActive(false);
    }
    d.weapons = weapons->transform();

    engine::GameObject* effect = engine::GameObject::Create("resultEff", t);
    parts.effect = effect->AddComponent<engine::ParticleSystem>();
    effect->SetActive(false);
    return parts;
}
