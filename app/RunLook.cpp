#include "app/RunLook.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {
using engine::GameObject;
using engine::Material;
using engine::MeshBuilder;

// One look: a palette of clear, distinct colours per kind, readable at a
// glance on a phone-sized window.
struct Look {
    const char* mesh;
    glm::vec4 color;
    float glow;
};

const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = {
        {"segment", {"Meshes/Road", {0.16f, 0.15f, 0.32f, 1}, 0.0f}},
        {"light", {"Meshes/BlockHalf", {0.20f, 0.85f, 1.00f, 1}, 0.25f}},
        {"lrmove", {"Meshes/BlockHalf", {1.00f, 0.62f, 0.15f, 1}, 0.25f}},
        {"heavy", {"Meshes/BlockHalf", {0.85f, 0.30f, 1.00f, 1}, 0.25f}},
        {"normal_boom", {"Meshes/Bomb", {0.90f, 0.12f, 0.18f, 1}, 0.1f}},
        {"bucket_boom", {"Meshes/Bomb", {0.95f, 0.35f, 0.10f, 1}, 0.1f}},
        {"bone_boom", {"Meshes/Bomb", {0.80f, 0.80f, 0.75f, 1}, 0.1f}},
        {"fork_boom", {"Meshes/Bomb", {0.55f, 0.10f, 0.12f, 1}, 0.1f}},
        {"coin", {"Meshes/Coin", {1.00f, 0.85f, 0.20f, 1}, 0.4f}},
        {"Player", {"Meshes/Runner", {0.95f, 0.95f, 1.00f, 1}, 0.0f}},
    };
    return looks;
}

std::shared_ptr<Material> MaterialOf(const std::string& kind, const Look& look) {
    static std::map<std::string, std::shared_ptr<Material>> made;
    auto& m = made[kind];
    if (!m) {
        m = std::make_shared<Material>();
        m->name = "RunLook/" + kind;
        m->color = look.color;
        m->SetFloat("_Glow", look.glow);
    }
    return m;
}

// Which look an object wears, by its name and its parent's.
const Look* KindOf(GameObject* go, std::string* kind) {
    const std::string& name = go->name();
    engine::Transform* parent = go->transform()->parent();
    std::string parentName = parent ? parent->gameObject()->name() : "";
    auto pick = [&](const std::string& k) {
        *kind = k;
        return &Looks().at(k);
    };
    if (name.rfind("segment", 0) == 0 && parentName == "MapCreate") return pick("segment");
    if (name == "CubeR" || name == "CubeL")
        return pick(parentName.find("lrmove") != std::string::npos ? "lrmove" : "light");
    if (name.rfind("ligone", 0) == 0 || name.rfind("ligtwo", 0) == 0) return pick("heavy");
    if (name == "renderer" && Looks().count(parentName)) return pick(parentName);
    // The run's coins (the interface's "coin" has no "effect" under it).
    if (name == "coin" && go->transform()->Find("effect")) return pick("coin");
    if (name == "Player" && !parent) return pick("Player");
    return nullptr;
}
} // namespace

void RunLook::Register() {
    engine::Mesh::Register("Meshes/Road", [] {
        // Five lanes 1.2 apart on a segment 40 long, starting at the
        // segment's origin, with a bright line between lanes.
        auto road = std::make_shared<engine::Mesh>();
        glm::mat4 slab = glm::translate(glm::mat4(1.0f), {0.0f, -0.05f, 20.0f});
        MeshBuilder::Append(*road, *MeshBuilder::Box({6.4f, 0.1f, 40.0f}), slab);
        for (int k = 0; k < 6; ++k) {
            float x = -3.0f + 1.2f * static_cast<float>(k);
            glm::mat4 at = glm::translate(glm::mat4(1.0f), {x, 0.01f, 20.0f});
            MeshBuilder::Append(*road, *MeshBuilder::Box({0.05f, 0.02f, 40.0f}, {2.2f, 2.2f, 3.5f, 1.0f}), at);
        }
        return road;
    });
    // A half block (the two halves of a block sit side by side).
    engine::Mesh::Register("Meshes/BlockHalf", [] { return MeshBuilder::Box({0.5f, 0.6f, 0.4f}); });
    engine::Mesh::Register("Meshes/Bomb", [] {
        auto bomb = std::make_shared<engine::Mesh>();
        MeshBuilder::Append(*bomb, *MeshBuilder::Sphere(0.35f, 10, 6), glm::translate(glm::mat4(1.0f), {0, 0.4f, 0}));
        MeshBuilder::Append(*bomb, *MeshBuilder::Cylinder(0.05f, 0.2f, 6, {0.3f, 0.3f, 0.3f, 1}),
                            glm::translate(glm::mat4(1.0f), {0, 0.8f, 0}));
        return bomb;
    });
    engine::Mesh::Register("Meshes/Coin", [] {
        glm::mat4 upright = glm::rotate(glm::translate(glm::mat4(1.0f), {0, 0.5f, 0}), glm::radians(90.0f), {1, 0, 0});
        auto coin = std::make_shared<engine::Mesh>();
        MeshBuilder::Append(*coin, *MeshBuilder::Cylinder(0.3f, 0.08f, 12), upright);
        return coin;
    });
    engine::Mesh::Register("Meshes/Runner", [] {
        auto body = std::make_shared<engine::Mesh>();
        MeshBuilder::Append(*body, *MeshBuilder::Box({0.5f, 0.8f, 0.3f}, {0.3f, 0.5f, 1.0f, 1}),
                            glm::translate(glm::mat4(1.0f), {0, 0.9f, 0}));
        MeshBuilder::Append(*body, *MeshBuilder::Sphere(0.22f, 10, 6, {1.0f, 0.85f, 0.7f, 1}),
                            glm::translate(glm::mat4(1.0f), {0, 1.55f, 0}));
        MeshBuilder::Append(*body, *MeshBuilder::Box({0.45f, 0.5f, 0.25f}, {0.2f, 0.2f, 0.35f, 1}),
                            glm::translate(glm::mat4(1.0f), {0, 0.25f, 0}));
        return body;
    });
}

void RunLook::Dress() {
    // The block styles' materials the run names ("Materials/blue" ...) are
    // plain until coloured here.
    static const std::map<std::string, glm::vec4> styles = {
        {"Materials/blue", {0.25f, 0.50f, 1.00f, 1}},
        {"Materials/yellow", {1.00f, 0.85f, 0.20f, 1}},
        {"Materials/purple", {0.70f, 0.30f, 1.00f, 1}},
    };
    // Collected first: adding renderers changes the world's component list.
    std::vector<std::pair<GameObject*, std::string>> undressed;
    for (auto& [id, c] : engine::World::Get().AllComponents()) {
        if (auto* mr = dynamic_cast<engine::MeshRenderer*>(c)) {
            const auto& m = mr->sharedMaterial;
            if (m && m->color == glm::vec4(1.0f))
                if (auto it = styles.find(m->name); it != styles.end()) m->color = it->second;
            continue;
        }
        auto* t = dynamic_cast<engine::Transform*>(c);
        if (!t || t->IsDestroying()) continue;
        GameObject* go = t->gameObject();
        auto* existing = go->GetComponent<engine::MeshRenderer>();
        if (existing && (existing->mesh() || !existing->meshPath().empty())) continue;
        std::string kind;
        if (KindOf(go, &kind)) undressed.emplace_back(go, kind);
    }
    for (auto& [go, kind] : undressed) {
        const Look& look = Looks().at(kind);
        // A piece the run already gave a style's material keeps it.
        auto* renderer = go->GetOrAddComponent<engine::MeshRenderer>();
        renderer->SetMesh(look.mesh);
        if (!renderer->sharedMaterial) renderer->sharedMaterial = MaterialOf(kind, look);
    }
}
