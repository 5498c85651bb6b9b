#include "app/RunScenery.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/NameIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ShutdownHook.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture2D.h"
#include "run/GameSceneLayout.h"
#include "run/WinCheck.h"

namespace {
using engine::Mesh;
using engine::MeshBuilder;

// Segments drawn with different scenery beside them.
constexpr int kVariants = 6;
constexpr float kApronLength = 30.0f;

// The palette's tones, as vertex colours under a white material.
const glm::vec4 kRoad{0.16f, 0.15f, 0.32f, 1};
const glm::vec4 kGround{0.05f, 0.04f, 0.12f, 1};
const glm::vec4 kPost{0.10f, 0.10f, 0.18f, 1};
const glm::vec4 kDusk{0.23f, 0.09f, 0.36f, 1};
const glm::vec4 kHill{0.11f, 0.05f, 0.19f, 1};
const glm::vec4 kPink{1.3f, 0.35f, 0.9f, 1}; // the horizon's pink, glowing
const glm::vec4 kBlue{0.45f, 0.5f, 1.4f, 1}; // the lane lines' blue, glowing
const glm::vec4 kCloud{0.40f, 0.24f, 0.56f, 1};
const glm::vec4 kCrystal{0.38f, 0.17f, 0.58f, 1};

glm::mat4 At(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }
glm::mat4 Scaled(glm::vec3 p, glm::vec3 s) { return glm::scale(At(p), s); }
void Add(Mesh& into, const std::shared_ptr<Mesh>& part, const glm::mat4& where) { MeshBuilder::Append(into, *part, where); }

// A small fixed sequence per piece, so the scenery varies along the road the
// same way every time; the game's own random numbers are never drawn.
struct Dice {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// A pointed low-poly cone (a crystal, a hill) standing on its base at the
// origin.
std::shared_ptr<Mesh> Cone(float radius, float height, int sides, glm::vec4 color, float turn) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 tip{0, height, 0};
    for (int k = 0; k < sides; ++k) {
        const float a0 = turn + glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
        const float a1 = turn + glm::two_pi<float>() * static_cast<float>(k + 1) / static_cast<float>(sides);
        const glm::vec3 p0{radius * std::cos(a0), 0, radius * std::sin(a0)};
        const glm::vec3 p1{radius * std::cos(a1), 0, radius * std::sin(a1)};
        const glm::vec3 n = glm::normalize(glm::cross(tip - p1, p0 - p1));
        const auto base = static_cast<std::uint32_t>(m->vertices.size());
        m->vertices.push_back({p1, n, {0, 0}, color});
        m->vertices.push_back({p0, n, {1, 0}, color});
        m->vertices.push_back({tip, n, {0.5f, 1}, color});
        for (std::uint32_t i : {0u, 1u, 2u}) m->indices.push_back(base + i);
    }
    return m;
}

// Five lanes 1.2 apart on a stretch of road `length` long from z 0, with a
// bright line between lanes and glowing rails.
void Road(Mesh& road, float length) {
    const float mid = length * 0.5f;
    Add(road, MeshBuilder::Box({6.4f, 0.1f, length}, kRoad), At({0.0f, -0.05f, mid}));
    for (int k = 0; k < 6; ++k) {
        const float x = -3.0f + 1.2f * static_cast<float>(k);
        Add(road, MeshBuilder::Box({0.05f, 0.02f, length}, kRoad * glm::vec4(2.2f, 2.2f, 3.5f, 1)), At({x, 0.01f, mid}));
    }
    for (float s : {1.0f, -1.0f})
        Add(road, MeshBuilder::Box({0.12f, 0.16f, length}, kRoad * glm::vec4(4.0f, 1.6f, 4.2f, 1)), At({s * 3.26f, 0.04f, mid}));
    // Cross stripes every 4 units, so the speed reads.
    for (int k = 0; 2.0f + 4.0f * static_cast<float>(k) < length; ++k)
        Add(road, MeshBuilder::Box({6.2f, 0.012f, 0.08f}, kRoad * glm::vec4(1.5f, 1.5f, 2.2f, 1)),
            At({0.0f, 0.006f, 2.0f + 4.0f * static_cast<float>(k)}));
}

// A segment: its road, a lamp post on each side every 10 units (blue and
// pink in turn, the lamp hanging over the rail), crystals with glowing
// cores and low rocks further out, placed differently per variant.
std::shared_ptr<Mesh> Segment(int variant) {
    using namespace RunScenery;
    auto m = std::make_shared<Mesh>();
    Road(*m, 40.0f);
    for (int k = 0; k < 4; ++k) {
        const float z = kLampFirstZ + kLampStep * static_cast<float>(k);
        const glm::vec4 lamp = (k + variant) % 2 ? kPink : kBlue;
        for (float s : {1.0f, -1.0f}) {
            Add(*m, MeshBuilder::Box({0.14f, 2.8f, 0.14f}, kPost), At({s * (kLampX + 0.45f), 1.4f, z}));
            Add(*m, MeshBuilder::Box({0.55f, 0.08f, 0.08f}, kPost), At({s * (kLampX + 0.2f), 2.8f, z}));
            Add(*m, MeshBuilder::Sphere(0.16f, 8, 5, lamp), At({s * kLampX, kLampY, z}));
        }
    }
    Dice dice{static_cast<std::uint32_t>(variant) * 2654435761u + 17u};
    for (int k = 0; k < 8; ++k) {
        const float s = k % 2 ? 1.0f : -1.0f;
        const glm::vec3 at{s * dice.Range(6.5f, 14.0f), 0.0f, dice.Range(1.0f, 39.0f)};
        const float height = dice.Range(1.2f, 4.5f);
        if (dice.Next() < 0.6f) {
            Add(*m, Cone(height * 0.3f, height, 5, kCrystal, dice.Range(0.0f, 1.0f)), At(at));
            Add(*m, Cone(height * 0.12f, height * 0.85f, 4, (dice.Next() < 0.5f ? kPink : kBlue) * 0.55f, 0.4f),
                At(at + glm::vec3(0, 0.02f, 0)));
        } else {
            Add(*m, MeshBuilder::Sphere(height * 0.3f, 6, 3, kHill), Scaled(at, {1.3f, 0.7f, 1.0f}));
        }
    }
    return m;
}

// The ground under the road: 200 long from the piece's origin and 30 more
// behind it, so that the view back past the start line is not empty; where
// two pieces overlap they lie level and alike. Faint lines run along it.
std::shared_ptr<Mesh> Floor() {
    auto m = std::make_shared<Mesh>();
    Add(*m, MeshBuilder::Box({160.0f, 0.1f, 230.0f}, kGround), At({0.0f, -0.25f, 85.0f}));
    for (int k = 1; k <= 7; ++k)
        for (float s : {1.0f, -1.0f})
            Add(*m, MeshBuilder::Box({0.06f, 0.02f, 230.0f}, kDusk * 1.4f), At({s * (0.5f + 5.0f * static_cast<float>(k)), -0.19f, 85.0f}));
    return m;
}

// Hills along the horizon with pink-lit tops, on the object that keeps its
// distance to the camera; it stands 20 up, so they reach down to the ground.
std::shared_ptr<Mesh> FarHills() {
    auto m = std::make_shared<Mesh>();
    Dice dice{99u};
    for (int k = 0; k < 27; ++k) {
        const float x = -260.0f + 20.0f * static_cast<float>(k) + dice.Range(-6.0f, 6.0f);
        const float height = dice.Range(10.0f, 30.0f) * (0.5f + std::fabs(x) / 260.0f);
        const float radius = dice.Range(16.0f, 26.0f);
        const float z = dice.Range(-10.0f, 30.0f), turn = dice.Range(0.0f, 1.0f);
        if (std::fabs(x) < 16.0f) continue; // the road runs out between them
        Add(*m, Cone(radius, height, 5, kHill, turn), At({x, -20.3f, z}));
        Add(*m, Cone(radius * 0.16f, height * 0.16f, 5, kPink * 0.45f, turn), At({x, -20.3f + height * 0.84f, z}));
    }
    return m;
}

std::shared_ptr<Mesh> Clouds() {
    auto m = std::make_shared<Mesh>();
    for (glm::vec3 p : {glm::vec3(-14, 0, 0), glm::vec3(-9, 1, 2), glm::vec3(12, -1, 20), glm::vec3(17, 0, 22)})
        Add(*m, MeshBuilder::Sphere(4.0f, 8, 4, kCloud), Scaled(p, {1.6f, 0.45f, 1.0f}));
    return m;
}

// The road behind the start line, where the camera looks before the run:
// it stands still (the recycled segments begin at the line), and lamp posts
// line it as they line the segments.
std::shared_ptr<Mesh> Apron() {
    auto m = std::make_shared<Mesh>();
    Road(*m, kApronLength);
    for (float s : {1.0f, -1.0f})
        for (float z : {10.0f, 20.0f}) {
            Add(*m, MeshBuilder::Box({0.14f, 2.8f, 0.14f}, kPost), At({s * (RunScenery::kLampX + 0.45f), 1.4f, z}));
            Add(*m, MeshBuilder::Box({0.55f, 0.08f, 0.08f}, kPost), At({s * (RunScenery::kLampX + 0.2f), 2.8f, z}));
            Add(*m, MeshBuilder::Sphere(0.16f, 8, 5, z > 15.0f ? kPink : kBlue), At({s * RunScenery::kLampX, RunScenery::kLampY, z}));
        }
    return m;
}

// A bonus board: its multiplier's picture on a panel facing the runner,
// held up on two posts. One material carries the picture; the posts take
// the colour of its plain gold corner.
std::shared_ptr<Mesh> Board() {
    auto m = std::make_shared<Mesh>();
    Add(*m, MeshBuilder::Quad({1.0f, 1.0f}), At({0.0f, 2.2f, -0.06f}));
    const auto panel = m->vertices.size();
    Add(*m, MeshBuilder::Box({1.1f, 1.1f, 0.1f}), At({0.0f, 2.2f, 0.0f}));
    for (float s : {1.0f, -1.0f}) Add(*m, MeshBuilder::Box({0.08f, 1.7f, 0.08f}), At({s * 0.5f, 0.85f, 0.0f}));
    for (auto i = panel; i < m->vertices.size(); ++i) m->vertices[i].uv = {0.02f, 0.02f};
    return m;
}

// The finish: a glowing gate across the road at the finish line (in the
// finish object's space) and a chequered band under it.
std::shared_ptr<Mesh> FinishGate() {
    auto m = std::make_shared<Mesh>();
    const float z = GameSceneLayout::kFinishLineZ;
    for (float s : {1.0f, -1.0f}) {
        Add(*m, MeshBuilder::Box({0.4f, 5.0f, 0.4f}, kPost), At({s * 3.8f, 2.5f, z}));
        Add(*m, MeshBuilder::Box({0.12f, 4.6f, 0.42f}, kPink), At({s * 3.6f, 2.5f, z}));
    }
    Add(*m, MeshBuilder::Box({8.0f, 0.5f, 0.4f}, kPost), At({0.0f, 5.1f, z}));
    Add(*m, MeshBuilder::Box({7.6f, 0.12f, 0.42f}, kPink), At({0.0f, 4.9f, z}));
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 2; ++j)
            Add(*m, MeshBuilder::Box({0.4f, 0.02f, 0.4f}, (i + j) % 2 ? glm::vec4(1.6f, 1.6f, 1.6f, 1) : kPost),
                At({-3.0f + 0.4f * static_cast<float>(i), 0.015f, z - 0.2f + 0.4f * static_cast<float>(j)}));
    return m;
}

// Where the finish stretch begins (the trigger that fires the finish's
// skill): a band of light across the road.
std::shared_ptr<Mesh> StretchStart() {
    auto m = std::make_shared<Mesh>();
    for (float dz : {-0.4f, 0.4f}) Add(*m, MeshBuilder::Box({6.4f, 0.02f, 0.2f}, kBlue), At({0.0f, 0.015f, dz}));
    return m;
}

} // namespace

void RunScenery::Register() {
    for (int i = 0; i < kVariants; ++i) Mesh::Register("Meshes/Segment" + std::to_string(i), [i] { return Segment(i); });
    Mesh::Register("Meshes/Floor", Floor);
    Mesh::Register("Meshes/FarHills", FarHills);
    Mesh::Register("Meshes/Clouds", Clouds);
    Mesh::Register("Meshes/Board", Board);
    Mesh::Register("Meshes/FinishGate", FinishGate);
    Mesh::Register("Meshes/StretchStart", StretchStart);
    Mesh::Register("Meshes/FloatCube", [] { return MeshBuilder::Box({0.6f, 0.6f, 0.6f}, {1.1f, 0.6f, 2.0f, 1}); });
}

void RunScenery::Extras(std::vector<engine::SceneExtra>& out) {
    // The road is looked for once per scene load, not in every frame of the
    // scenes that have none.
    static engine::Ref<engine::GameObject> road;
    static int searchedAt = -1;
    // A new engine counts its scene loads from the start again.
    static const engine::ShutdownHook reset([] { road = {}, searchedAt = -1; });
    if ((!road.get() || road->IsDestroying()) && searchedAt != engine::SceneManager::LoadCount()) {
        road = engine::GameObject::Find("MapCreate");
        searchedAt = engine::SceneManager::LoadCount();
    }
    if (!road.get() || road->IsDestroying()) return;
    static const std::shared_ptr<Mesh> apron = Apron();
    static const std::shared_ptr<engine::Material> plain = std::make_shared<engine::Material>();
    out.push_back({apron, plain, At({0.0f, 0.0f, -kApronLength}), glm::vec4(1.0f)});
}

bool RunScenery::Paint(engine::Material& material) {
    // The boards' materials are named after their pictures.
    if (material.name.rfind("Res/buff/", 0) != 0) return false;
    material.mainTexture = engine::Texture2D::Load(material.name);
    material.shader = engine::Material::Shader::Unlit;
    material.SetFloat("_Glow", 0.15f);
    return true;
}

std::string RunScenery::MeshOf(const engine::GameObject& go) {
    const std::string& name = go.name();
    const engine::Transform* parent = go.transform()->parent();
    static const std::string kNoParent;
    const std::string& parentName = parent ? parent->gameObject()->name() : kNoParent;
    if (parentName == "MapCreate") {
        const int i = IndexAfter(name, "segment");
        return i >= 0 ? "Meshes/Segment" + std::to_string(i % kVariants) : "";
    }
    if (parentName == "SecondMapManager") return name == "floor1" || name == "floor2" ? "Meshes/Floor" : "";
    if (go.GetComponent<CoinAddBS>()) return "Meshes/Board";
    if (go.GetComponent<WinSkillUse>()) return "Meshes/StretchStart";
    if (go.GetComponent<WinCheck>()) return "Meshes/FinishGate";
    if (parent) return "";
    if (name == "sky") return "Meshes/FarHills";
    if (name == "clouds") return "Meshes/Clouds";
    if (name == "floatCube") return "Meshes/FloatCube";
    return "";
}
