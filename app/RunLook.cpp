#include "app/RunLook.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/NameIndex.h"
#include "app/RunEffects.h"
#include "app/RunScenery.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/tables/TableHelper.h"
#include "hall/HallCNManager.h"
#include "hall/RoleHall.h"
#include "results/ResultRolePose.h"
#include "run/GameSceneLayout.h"
#include "run/HPPar.h"
#include "run/Role.h"
#include "run/hpanimcallback.h"

namespace {
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshBuilder;

// Skins drawn for rows 0..kSkinRows-1 of each table; more rows than that
// reuse the palette.
constexpr int kSkinRows = 64;

// Each block kind's own colour, on its cap and its front marks whatever the
// song's style colours the rest of the block, so that within one song the
// kinds read apart at a glance (docs/LOOK.md). None is near a bomb's red,
// orange or bone.
const glm::vec4 kLightKind(0.20f, 0.85f, 1.00f, 1);    // cyan
const glm::vec4 kSidewaysKind(0.45f, 1.00f, 0.25f, 1); // green
const glm::vec4 kHeavyKind(1.00f, 0.30f, 0.85f, 1);    // magenta

// One look: a palette of clear, distinct colours per kind, readable at a
// glance on a phone-sized window (docs/LOOK.md). A block without a style's
// material wears its kind's colour all over.
struct Look {
    const char* mesh;
    glm::vec4 color;
    float glow;
};

// Keyed for finds by any string without making one (KindOf runs for every
// undressed object each frame).
using LookTable = std::map<std::string, Look, std::less<>>;
const LookTable& Looks() {
    static const LookTable looks = {
        {"scenery", {"", {1, 1, 1, 1}, 0.0f}}, // its colours are in its meshes (app/RunScenery.cpp)
        {"lightR", {"Meshes/BlockR", kLightKind, 0.25f}},
        {"lightL", {"Meshes/BlockL", kLightKind, 0.25f}},
        {"lrmoveR", {"Meshes/MoveR", kSidewaysKind, 0.25f}},
        {"lrmoveL", {"Meshes/MoveL", kSidewaysKind, 0.25f}},
        {"heavyR", {"Meshes/HeavyR", kHeavyKind, 0.25f}},
        {"heavyL", {"Meshes/HeavyL", kHeavyKind, 0.25f}},
        {"normal_boom", {"Meshes/Bomb", {0.90f, 0.12f, 0.18f, 1}, 0.15f}},
        {"bucket_boom", {"Meshes/BucketBomb", {0.95f, 0.45f, 0.10f, 1}, 0.15f}},
        {"bone_boom", {"Meshes/BoneBomb", {0.92f, 0.90f, 0.82f, 1}, 0.1f}},
        {"fork_boom", {"Meshes/ForkBomb", {0.70f, 0.10f, 0.14f, 1}, 0.15f}},
        {"coin", {"Meshes/Coin", {1.00f, 0.82f, 0.18f, 1}, 0.45f}},
        {"head", {"Meshes/Head", {1.00f, 0.85f, 0.70f, 1}, 0.0f}},
        {"DQ", {"Meshes/ClothDQ", {0.30f, 0.50f, 1.00f, 1}, 0.0f}},
        {"CK", {"Meshes/ClothCK", {0.30f, 0.50f, 1.00f, 1}, 0.0f}},
        {"DK", {"Meshes/ClothDK", {0.30f, 0.50f, 1.00f, 1}, 0.0f}},
        {"legs", {"Meshes/Leg", {0.20f, 0.20f, 0.35f, 1}, 0.0f}},
        {"weapon", {"Meshes/Weapon0", {1.0f, 1.0f, 1.0f, 1}, 0.2f}},
    };
    return looks;
}

// The song's block styles: the run's style materials by name, their colour,
// and the suffix of the block meshes made for them.
struct StyleLook {
    const char* material;
    const char* suffix;
    glm::vec4 color;
};
constexpr StyleLook kStyles[] = {
    {"Materials/blue", "blue", {0.25f, 0.55f, 1.00f, 1}},
    {"Materials/yellow", "yellow", {1.00f, 0.80f, 0.15f, 1}},
    {"Materials/purple", "purple", {0.75f, 0.30f, 1.00f, 1}},
};
const StyleLook* StyleOf(const Material* m) {
    if (m)
        for (const StyleLook& style : kStyles)
            if (m->name == style.material) return &style;
    return nullptr;
}

glm::vec4 Hsv(float hue, float sat, float val) {
    hue = hue - std::floor(hue);
    glm::vec3 k = glm::clamp(glm::abs(glm::mod(hue * 6.0f + glm::vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    return glm::vec4(val * glm::mix(glm::vec3(1.0f), k, sat), 1.0f);
}

// The skins' colours follow their pictures (tools/skins/make_pictures.py).
glm::vec4 FaceColor(int i) { return Hsv(static_cast<float>(i) * 0.173f + 0.08f, 0.45f, 0.97f); }
glm::vec4 ClothColor(int i) { return Hsv(static_cast<float>(i) * 0.211f + 0.02f, 0.8f, 0.95f); }
glm::vec4 BladeColor(int i) { return Hsv(static_cast<float>(i) * 0.137f + 0.55f, 0.8f, 0.95f); }
glm::vec4 HiltColor(int i) { return Hsv(static_cast<float>(i) * 0.137f + 0.08f, 0.6f, 0.7f); }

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

glm::mat4 At(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }
glm::mat4 Turned(glm::vec3 p, float degrees, glm::vec3 axis) {
    return glm::rotate(At(p), glm::radians(degrees), axis);
}
void Add(Mesh& into, const std::shared_ptr<Mesh>& part, const glm::mat4& where) { MeshBuilder::Append(into, *part, where); }

// A block half: the cube 0.5 x 0.6 x 0.4 cut down the middle, so that the
// halves stand as one block and fly apart showing their bright cut faces.
// side +1 the right half, -1 the left; the front faces -z (the runner).
// The body takes its material's colour (the song's style); the cap over its
// top and its front marks show `kind`, the kind's colour: the material
// multiplies every vertex, so they are made as that colour over `body`.
// `lift` raises the half above its origin, so that it stands on the road
// where the spawner's drop leaves the origin.
enum class BlockShape { Plain, Sideways, Heavy };
std::shared_ptr<Mesh> Half(float side, glm::vec3 whole, BlockShape shape, glm::vec4 kind, glm::vec4 body, float lift) {
    const glm::vec4 mark = glm::vec4(glm::vec3(kind) / glm::max(glm::vec3(body), glm::vec3(0.05f)), 1.0f);
    const glm::vec4 bright(glm::vec3(mark) * 1.25f, 1.0f);
    auto m = std::make_shared<Mesh>();
    const float w = whole.x * 0.5f;
    Add(*m, MeshBuilder::Box({w, whole.y, whole.z}), At({side * w * 0.5f, 0, 0}));
    // The cut face.
    Add(*m, MeshBuilder::Box({0.01f, whole.y * 0.96f, whole.z * 0.96f}, glm::vec4(1.9f)), At({side * 0.004f, 0, 0}));
    // The kind's cap, a little proud of the top, seen from the runner's height.
    Add(*m, MeshBuilder::Box({w * 0.98f, 0.07f, whole.z * 1.02f}, bright), At({side * w * 0.5f, whole.y * 0.5f, 0}));
    // The front, the face the runner sees, is the kind's panel in a frame
    // of the style's colour.
    const float front = -whole.z * 0.5f - 0.006f;
    Add(*m, MeshBuilder::Box({w * 0.78f, whole.y * 0.8f, 0.01f}, bright), At({side * w * 0.5f, 0, front}));
    switch (shape) {
    case BlockShape::Sideways:
        // A dark chevron pointing outwards on each half.
        for (float s : {1.0f, -1.0f})
            Add(*m, MeshBuilder::Box({0.15f, 0.045f, 0.01f}, glm::vec4(0.1f, 0.1f, 0.1f, 1)),
                Turned({side * w * 0.5f, s * 0.05f, front - 0.006f}, side * s * -45.0f, {0, 0, 1}));
        break;
    case BlockShape::Heavy:
        // An iron band round the middle, across the panel.
        Add(*m, MeshBuilder::Box({w * 1.02f, whole.y * 0.18f, whole.z * 1.04f}, glm::vec4(0.28f, 0.28f, 0.32f, 1)),
            At({side * w * 0.5f, 0, 0}));
        break;
    case BlockShape::Plain:
        // A lit inset in the middle of the panel.
        Add(*m, MeshBuilder::Box({w * 0.4f, whole.y * 0.3f, 0.01f}, glm::vec4(glm::vec3(mark) * 1.8f, 1.0f)),
            At({side * w * 0.5f, 0, front - 0.006f}));
        break;
    }
    auto lifted = std::make_shared<Mesh>();
    Add(*lifted, m, At({0, lift, 0}));
    return lifted;
}

// Block meshes ("Meshes/BlockR") are made once per style of the song
// ("Meshes/BlockR/blue"); the plain one goes with the kind's own material.
bool IsBlockMesh(const std::string& path) {
    for (const char* base : {"Meshes/Block", "Meshes/Move", "Meshes/Heavy"})
        if (path.rfind(base, 0) == 0) return true;
    return false;
}
constexpr std::size_t kMeshesPrefix = 7; // "Meshes/"
// Whether a block mesh is the one made for this material's style (no
// string is made: it is asked for every block every frame).
bool StyledAs(const std::string& path, const Material* material) {
    const std::size_t slash = path.find('/', kMeshesPrefix);
    const StyleLook* style = StyleOf(material);
    if (!style) return slash == std::string::npos;
    return slash != std::string::npos && path.compare(slash + 1, std::string::npos, style->suffix) == 0;
}
std::string StyledBlockMesh(const std::string& path, const Material* material) {
    const std::string base = path.substr(0, path.find('/', kMeshesPrefix));
    const StyleLook* style = StyleOf(material);
    return style ? base + "/" + style->suffix : base;
}

// The weapon rows' shapes, by the words of their English names (the shop's
// pictures read the same words: tools/skins/make_pictures.py).
enum class WeaponShape { Sword, Blade, Fang, Hammer, Axe, Staff };

WeaponShape ShapeOf(int index) {
    using Norvane::Excel2Json::Export::TableHelper;
    const auto& tables = TableHelper::AllTables();
    if (!tables.Weapons || !tables.language || !tables.Weapons->Has("index", index)) return WeaponShape::Sword;
    const int nameId = tables.FindTableWeaponsByIndex(index).NameID;
    if (!tables.language->Has("id", nameId)) return WeaponShape::Sword;
    const auto& english = tables.FindTableLanguageById(nameId).English;
    const std::string name = english ? english->StringValue : "";
    static const std::pair<const char*, WeaponShape> words[] = {{"Hammer", WeaponShape::Hammer},
                                                                {"Axe", WeaponShape::Axe},
                                                                {"Staff", WeaponShape::Staff},
                                                                {"Fang", WeaponShape::Fang},
                                                                {"Blade", WeaponShape::Blade}};
    for (const auto& [word, shape] : words)
        if (name.find(word) != std::string::npos) return shape;
    return WeaponShape::Sword;
}

glm::mat4 Scaled(glm::mat4 m, glm::vec3 s) { return glm::scale(m, s); }

// Weapon i, along +y from the grip at the origin, about 1.1 long, in its
// blade and hilt colours; the blades' bright cores glow in the dark.
std::shared_ptr<Mesh> Weapon(int i) {
    auto m = std::make_shared<Mesh>();
    const glm::vec4 blade = BladeColor(i) * glm::vec4(1.4f, 1.4f, 1.4f, 1), core(1.9f);
    const glm::vec4 hilt = HiltColor(i), grip = HiltColor(i) * glm::vec4(0.7f, 0.7f, 0.7f, 1);
    auto pole = [&](float length) { Add(*m, MeshBuilder::Cylinder(0.035f, length, 6, grip), At({0, length * 0.5f - 0.1f, 0})); };
    switch (ShapeOf(i)) {
    case WeaponShape::Sword:
        // A straight two-edged blade with a pointed tip and a cross guard.
        Add(*m, MeshBuilder::Box({0.09f, 0.9f, 0.03f}, blade), At({0, 0.6f, 0}));
        Add(*m, MeshBuilder::Box({0.064f, 0.064f, 0.03f}, blade), Turned({0, 1.05f, 0}, 45, {0, 0, 1}));
        Add(*m, MeshBuilder::Box({0.05f, 0.9f, 0.035f}, core), At({0, 0.6f, 0}));
        Add(*m, MeshBuilder::Box({0.32f - 0.02f * static_cast<float>(i % 4), 0.05f, 0.07f}, hilt), At({0, 0.14f, 0}));
        Add(*m, MeshBuilder::Cylinder(0.035f, 0.22f, 6, grip), At({0, 0.02f, 0}));
        break;
    case WeaponShape::Blade:
        // A broad single-edged blade, its tip cut aslant, over a round guard.
        Add(*m, MeshBuilder::Box({0.16f, 0.78f, 0.03f}, blade), At({0, 0.56f, 0}));
        Add(*m, MeshBuilder::Box({0.16f, 0.16f, 0.03f}, blade), Turned({-0.0f, 0.95f, 0}, 45, {0, 0, 1}) *
                                                                       Scaled(glm::mat4(1.0f), {0.7f, 0.7f, 1.0f}));
        Add(*m, MeshBuilder::Box({0.03f, 0.78f, 0.035f}, core), At({0.055f, 0.56f, 0}));
        Add(*m, MeshBuilder::Cylinder(0.12f, 0.04f, 8, hilt), At({0, 0.15f, 0}));
        Add(*m, MeshBuilder::Cylinder(0.035f, 0.22f, 6, grip), At({0, 0.02f, 0}));
        break;
    case WeaponShape::Fang: {
        // A curved blade in three bent pieces, thick at the root, with a
        // notch of teeth on its back.
        glm::mat4 at = At({0, 0.16f, 0});
        const float lengths[] = {0.38f, 0.34f, 0.3f}, widths[] = {0.14f, 0.11f, 0.08f};
        for (int k = 0; k < 3; ++k) {
            at = glm::rotate(at, glm::radians(-12.0f), {0, 0, 1});
            Add(*m, MeshBuilder::Box({widths[k], lengths[k], 0.03f}, blade), at * At({0, lengths[k] * 0.5f, 0}));
            Add(*m, MeshBuilder::Box({0.03f, lengths[k], 0.035f}, core), at * At({widths[k] * 0.3f, lengths[k] * 0.5f, 0}));
            Add(*m, MeshBuilder::Box({0.06f, 0.06f, 0.025f}, blade),
                at * Turned({-widths[k] * 0.5f, lengths[k] * 0.5f, 0}, 45, {0, 0, 1}));
            at = at * At({0, lengths[k], 0});
        }
        Add(*m, MeshBuilder::Box({0.26f, 0.06f, 0.08f}, hilt), At({0, 0.14f, 0}));
        Add(*m, MeshBuilder::Cylinder(0.035f, 0.22f, 6, grip), At({0, 0.02f, 0}));
        break;
    }
    case WeaponShape::Hammer:
        // A long haft with a heavy block head across it, bands glowing.
        pole(1.0f);
        Add(*m, MeshBuilder::Box({0.42f, 0.24f, 0.24f}, blade), At({0, 0.84f, 0}));
        for (float s : {1.0f, -1.0f})
            Add(*m, MeshBuilder::Box({0.04f, 0.27f, 0.27f}, core), At({s * 0.15f, 0.84f, 0}));
        Add(*m, MeshBuilder::Box({0.08f, 0.08f, 0.08f}, hilt), At({0, 0.98f, 0}));
        break;
    case WeaponShape::Axe:
        // A haft with a wide crescent blade on one side and a spike behind.
        pole(1.0f);
        Add(*m, MeshBuilder::Box({0.26f, 0.3f, 0.03f}, blade), At({0.15f, 0.78f, 0}));
        for (float s : {1.0f, -1.0f})
            Add(*m, MeshBuilder::Box({0.12f, 0.12f, 0.03f}, blade), Turned({0.26f, 0.78f + s * 0.13f, 0}, 45, {0, 0, 1}));
        Add(*m, MeshBuilder::Box({0.03f, 0.42f, 0.035f}, core), At({0.3f, 0.78f, 0}));
        Add(*m, MeshBuilder::Box({0.1f, 0.1f, 0.04f}, hilt), Turned({-0.07f, 0.78f, 0}, 45, {0, 0, 1}));
        Add(*m, MeshBuilder::Box({0.09f, 0.12f, 0.09f}, hilt), At({0, 0.78f, 0}));
        break;
    case WeaponShape::Staff:
        // A tall pole crowned by a glowing orb in a ring of points.
        pole(1.2f);
        Add(*m, MeshBuilder::Sphere(0.11f, 10, 6, core), At({0, 1.12f, 0}));
        for (int k = 0; k < 5; ++k)
            Add(*m, MeshBuilder::Box({0.05f, 0.14f, 0.05f}, blade),
                glm::rotate(At({0, 1.12f, 0}), glm::radians(72.0f * static_cast<float>(k)), {0, 0, 1}) *
                    At({0, 0.17f, 0}));
        Add(*m, MeshBuilder::Cylinder(0.06f, 0.05f, 8, hilt), At({0, 0.98f, 0}));
        break;
    }
    return m;
}

// A face's eye and mouth mark, as the shop's face picture draws it.
struct FaceMark {
    bool bar; // a turned bar, else an oval
    float x, y, rx, ry, turn;
};
#include "app/SkinFaces.inc"

// Head i: a ball at 1.58 wearing face row i's marks, carried from the
// picture's disc onto the ball's front (+z once the character faces the
// road) and laid flat on its surface, under a cap of hair.
std::shared_ptr<Mesh> Head(int i) {
    constexpr float kRadius = 0.24f, kPictureRadius = 0.42f;
    const glm::vec3 centre{0, 1.58f, 0};
    const glm::vec4 dark(0.1f, 0.1f, 0.15f, 1);
    auto head = std::make_shared<Mesh>();
    Add(*head, MeshBuilder::Sphere(kRadius, 12, 8), At(centre));
    const auto& marks = kFaceMarks[static_cast<std::size_t>(i) % kFaceMarks.size()];
    for (const FaceMark& mark : marks) {
        const float k = kRadius / kPictureRadius;
        const glm::vec2 p{(mark.x - 0.5f) * k, -(mark.y - 0.5f) * k};
        const glm::vec3 normal{p.x / kRadius, p.y / kRadius, std::sqrt(std::max(0.0f, 1.0f - glm::dot(p, p) / (kRadius * kRadius)))};
        // The picture turns clockwise with y down: about -z here.
        const glm::mat4 where = At(centre + normal * (kRadius + 0.002f)) * glm::mat4_cast(glm::quat(glm::vec3(0, 0, 1), normal)) *
                                glm::rotate(glm::mat4(1.0f), glm::radians(-mark.turn), {0, 0, 1});
        if (mark.bar)
            Add(*head, MeshBuilder::Box({2.0f * mark.rx * k, 2.0f * mark.ry * k, 0.02f}, dark), where);
        else
            Add(*head, MeshBuilder::Sphere(1.0f, 10, 6, dark), Scaled(where, {mark.rx * k, mark.ry * k, 0.012f}));
    }
    Add(*head, MeshBuilder::Box({0.4f, 0.1f, 0.4f}, glm::vec4(0.35f, 0.22f, 0.15f, 1)), At({0, 1.78f, -0.03f}));
    return head;
}

// Arms and legs share the body's colour, darker; the head sits at 1.55.
const glm::vec4 kLimb(0.7f, 0.7f, 0.7f, 1);
// The arms' shoulders, in the body's space. Both arms are drawn apart from
// the body: the weapon arm (DrawWeaponArm) follows the weapon's hand, the
// free arm (DrawFreeArm) swings as its pose says.
constexpr glm::vec3 kShoulder{0.33f, 1.29f, 0.0f};
constexpr glm::vec3 kFreeShoulder{-0.33f, 1.29f, 0.0f};
constexpr float kFreeArmLength = 0.55f;

// The free arm's turn about its shoulder: `back` degrees of swing behind the
// body (negative: in front), `out` degrees raised out to the side, on top of
// its rest a little out from the body.
glm::quat FreeArmTurn(float back, float out) {
    return glm::quat(glm::radians(glm::vec3(back, 0.0f, -8.0f - out)));
}

std::shared_ptr<Mesh> Body(char model) {
    auto m = std::make_shared<Mesh>();
    Add(*m, MeshBuilder::Box({0.5f, 0.62f, 0.3f}), At({0, 1.0f, 0}));
    if (model == 'Q') // a dress flaring over the legs
        Add(*m, MeshBuilder::Cylinder(0.36f, 0.42f, 10), At({0, 0.52f, 0}));
    else if (model == 'C') // a long coat with a collar
        Add(*m, MeshBuilder::Box({0.54f, 0.35f, 0.34f}), At({0, 0.58f, 0})),
            Add(*m, MeshBuilder::Box({0.36f, 0.08f, 0.34f}, glm::vec4(1.4f)), At({0, 1.33f, 0}));
    else // shorts and a belt
        Add(*m, MeshBuilder::Box({0.48f, 0.2f, 0.3f}), At({0, 0.62f, 0})),
            Add(*m, MeshBuilder::Box({0.5f, 0.05f, 0.31f}, glm::vec4(0.3f, 0.3f, 0.3f, 1)), At({0, 0.71f, 0}));
    return m;
}

// The roots of the one character: the run's, the hall's and the result
// screens' role all wear the same body, heads and weapons.
bool IsCharacter(engine::Transform* t) {
    if (!t) return false;
    const std::string& name = t->gameObject()->name();
    return name == "ResultRole" || ((name == "Player" || name == "RoleHall") && !t->parent());
}

// Which look an object wears, by its name and its parent's; `kind` is the
// look's name in Looks().
const Look* KindOf(GameObject* go, const std::string** kind) {
    static const std::string kNoName;
    const std::string& name = go->name();
    engine::Transform* parent = go->transform()->parent();
    const std::string& parentName = parent ? parent->gameObject()->name() : kNoName;
    auto pick = [&](std::string_view k) -> const Look* {
        auto it = Looks().find(k);
        if (it == Looks().end()) return nullptr;
        *kind = &it->first;
        return &it->second;
    };
    if (!RunScenery::MeshOf(*go).empty()) return pick("scenery");
    if (name == "CubeR" || name == "CubeL") {
        const bool right = name.back() == 'R';
        if (parentName.find("lrmove") != std::string::npos) return pick(right ? "lrmoveR" : "lrmoveL");
        return pick(right ? "lightR" : "lightL");
    }
    // Heavy halves end in their side; any other ending is not one.
    if (name.starts_with("ligone") || name.starts_with("ligtwo"))
        return name.back() == 'R' ? pick("heavyR") : name.back() == 'L' ? pick("heavyL") : nullptr;
    if (name == "renderer")
        if (const Look* look = pick(parentName)) return look;
    // The run's coins (the interface's "coin" has no "effect" under it).
    if (name == "coin" && go->transform()->Find("effect")) return pick("coin");
    if (IsCharacter(parent)) {
        if (name == "tou" || name == "touNoDouble") return pick("head");
        if (name == "DQ" || name == "CK" || name == "DK") return pick(name);
    }
    // The weapon models hang under the run's holder, or under the other
    // characters' "weapons".
    if (IndexAfter(name, "weapon") >= 0 &&
        (parentName == "roleWpPar" || (parentName == "weapons" && IsCharacter(parent->parent()))))
        return pick("weapon");
    return nullptr;
}

// A head wears the face its material names ("Face/<i>" or "Face/<i>lose").
std::string HeadMesh(const engine::MeshRenderer* renderer) {
    const int face = renderer && renderer->sharedMaterial ? IndexAfter(renderer->sharedMaterial->name, "Face/") : -1;
    return "Meshes/Head" + std::to_string(face >= 0 ? face % kSkinRows : 0);
}

bool IsHead(GameObject* go) {
    const std::string& name = go->name();
    return (name == "tou" || name == "touNoDouble") && IsCharacter(go->transform()->parent());
}

// The run's named materials are plain until coloured here: block styles by
// name, skins from their table index.
void Colour(Material& m) {
    if (m.color != glm::vec4(1.0f) || m.HasProperty("_RunLook")) return;
    m.SetFloat("_RunLook", 1.0f);
    if (const StyleLook* style = StyleOf(&m)) {
        m.color = style->color;
        m.SetFloat("_Glow", 0.25f);
    } else if (int f = IndexAfter(m.name, "Face/"); f >= 0) {
        // A face worn in a loss ("Face/<i>lose") looks a little greyer.
        const bool lose = m.name.size() > 4 && m.name.compare(m.name.size() - 4, 4, "lose") == 0;
        m.color = FaceColor(f) * (lose ? glm::vec4(0.7f, 0.7f, 0.8f, 1) : glm::vec4(1.0f));
    } else if (int c = IndexAfter(m.name, "Cloth/"); c >= 0) {
        m.color = ClothColor(c);
    } else {
        RunScenery::Paint(m);
    }
}

// How a character's legs and free arm stand this frame: they are drawn by
// the window (no object of the game holds them). The legs hang from the
// hips, lifted and turned with the body and swung by `swing` degrees, one
// forward as the other goes back; the free arm hangs from its shoulder,
// turned by `arm` in the body's space.
struct LimbPose {
    glm::vec3 lift{0.0f};
    glm::quat body{1.0f, 0.0f, 0.0f, 0.0f};
    float swing = 0.0f;
    glm::quat arm = FreeArmTurn(0.0f, 0.0f);
};
std::map<engine::Transform*, LimbPose>& LimbPoses() {
    static std::map<engine::Transform*, LimbPose> poses;
    return poses;
}

void DrawLegs(engine::Transform* root, std::vector<engine::SceneExtra>& effects) {
    const std::shared_ptr<Mesh> leg = Mesh::Load("Meshes/Leg");
    const std::shared_ptr<Material> material = MaterialOf("legs", Looks().at("legs"));
    auto it = LimbPoses().find(root);
    const LimbPose pose = it == LimbPoses().end() ? LimbPose{} : it->second;
    const glm::mat4 body = root->LocalToWorldMatrix() * At(pose.lift) * glm::mat4_cast(pose.body);
    for (float s : {1.0f, -1.0f})
        effects.push_back({leg, material, body * Turned({s * 0.13f, 0.69f, 0}, s * pose.swing, {1, 0, 0}), glm::vec4(1.0f)});
}

// The weapon arm, drawn by the window like the legs: from the worn body's
// shoulder to the weapon's grip, its elbow bent out and back when the hand
// is nearer than the arm is long, straight and stretched when it is farther.
// The body the character wears now, or null.
engine::MeshRenderer* WornBody(engine::Transform* root) {
    engine::MeshRenderer* body = nullptr;
    for (const char* model : {"DQ", "CK", "DK"})
        if (engine::Transform* t = root->Find(model); t && t->gameObject()->activeInHierarchy())
            if (auto* r = t->gameObject()->GetComponent<engine::MeshRenderer>(); r && r->sharedMaterial) body = r;
    return body;
}

// The free arm, in the worn body's colour, from its shoulder as posed.
void DrawFreeArm(engine::Transform* root, std::vector<engine::SceneExtra>& effects) {
    engine::MeshRenderer* body = WornBody(root);
    if (!body) return;
    auto it = LimbPoses().find(root);
    const LimbPose pose = it == LimbPoses().end() ? LimbPose{} : it->second;
    effects.push_back({Mesh::Load("Meshes/FreeArm"), body->sharedMaterial,
                       body->transform()->LocalToWorldMatrix() * At(kFreeShoulder) * glm::mat4_cast(pose.arm), glm::vec4(1.0f)});
}

void DrawWeaponArm(engine::Transform* root, std::vector<engine::SceneExtra>& effects) {
    constexpr float kUpper = 0.3f, kFore = 0.3f;
    engine::Transform* hand = root->Find("roleWpPar");
    if (!hand) hand = root->Find("weapons");
    engine::MeshRenderer* body = WornBody(root);
    if (!hand || !body) return;
    // Worked out in the body's space, so a lean, a fall or a scale carries over.
    const glm::mat4 frame = body->transform()->LocalToWorldMatrix();
    const glm::vec3 grip = glm::inverse(frame) * glm::vec4(hand->position(), 1.0f);
    const glm::vec3 reach = grip - kShoulder;
    const float length = glm::length(reach);
    const glm::vec3 along = length > 1e-4f ? reach / length : glm::vec3(0, -1, 0);
    glm::vec3 elbow = kShoulder + along * (length * kUpper / (kUpper + kFore));
    if (length < kUpper + kFore) {
        // The elbow's way out of the line from shoulder to hand.
        glm::vec3 out = glm::vec3(0.5f, -0.2f, -0.8f);
        out = out - along * glm::dot(out, along);
        if (glm::length(out) < 1e-4f) out = glm::vec3(1, 0, 0) - along * along.x;
        const float cosA = glm::clamp((kUpper * kUpper + length * length - kFore * kFore) / (2.0f * kUpper * std::max(length, 1e-4f)), -1.0f, 1.0f);
        elbow = kShoulder + kUpper * (cosA * along + std::sqrt(1.0f - cosA * cosA) * glm::normalize(out));
    }
    const std::shared_ptr<Mesh> part = Mesh::Load("Meshes/ArmPart");
    auto segment = [&](glm::vec3 from, glm::vec3 to) {
        const float l = glm::length(to - from);
        if (l < 1e-4f) return;
        const glm::quat turn(glm::vec3(0, -1, 0), (to - from) / l);
        effects.push_back({part, body->sharedMaterial, frame * At(from) * glm::mat4_cast(turn) * Scaled(glm::mat4(1.0f), {1, l, 1}),
                           glm::vec4(1.0f)});
    };
    segment(kShoulder, elbow);
    segment(elbow, grip);
}

// The character's parts posed by what its animator was last told: a bob
// while running, a swing of the sword at each cut, a spin with the skill,
// a fall when it dies. Only the drawn parts move. (The finish plays no pose
// on it: the result screens' character shows the win.)
struct Pose {
    int attacks = -1, dies = -1, restarts = -1;
    float swingAge = 10.0f, fallAge = 10.0f;
    float runPhase = 0.0f, swingSide = 1.0f;
    bool dead = false;
};

void PoseCharacter(float dt) {
    static Pose pose;
    static engine::Ref<Role> posed;
    Role* role = Role::Instance();
    if (!role) return;
    if (posed.get() != role) pose = Pose{}, posed = role;
    engine::Animator* anim = role->anim.get();
    if (!anim) return;
    engine::Transform* t = role->transform();
    int attacks = anim->TriggerCount(Role::kAttack1) + anim->TriggerCount(Role::kAttack2);
    int dies = anim->TriggerCount(Role::kDie);
    int restarts = anim->TriggerCount(Role::kIsGame);
    if (pose.attacks >= 0 && attacks > pose.attacks) pose.swingAge = 0.0f, pose.swingSide = -pose.swingSide;
    if (pose.dies >= 0 && dies > pose.dies) pose.dead = true, pose.fallAge = 0.0f;
    if (pose.restarts >= 0 && restarts > pose.restarts) pose.dead = false;
    pose.attacks = attacks, pose.dies = dies, pose.restarts = restarts;
    pose.swingAge += dt, pose.fallAge += dt;
    const bool running = role->isGame && !pose.dead && role->PlayerDie() > 0.0f;
    if (running) pose.runPhase += dt * 11.0f;

    float bob = running ? 0.06f * std::abs(std::sin(pose.runPhase)) : 0.0f;
    float lean = running ? 8.0f : 0.0f, fall = 0.0f;
    if (pose.dead) fall = -85.0f * glm::clamp(pose.fallAge / 0.35f, 0.0f, 1.0f);
    const glm::quat body = glm::quat(glm::radians(glm::vec3(lean + fall, 0.0f, 0.0f)));
    // A stride a step of the run's phase.
    // The free arm swings against its leg while running, is flung back and
    // out to balance each cut, held out straight through the skill's spin,
    // and thrown up as the body falls.
    const float stride = running ? 32.0f * std::sin(pose.runPhase) : 0.0f;
    float armBack = 1.1f * stride, armOut = running ? 4.0f : 0.0f;
    if (pose.swingAge < 0.3f) {
        const float f = std::sin(glm::pi<float>() * pose.swingAge / 0.3f);
        armBack += 55.0f * f, armOut += 45.0f * f;
    }
    if (anim->GetBool(Role::kAttack3)) armBack = 0.0f, armOut = 80.0f;
    if (pose.dead) {
        const float u = glm::clamp(pose.fallAge / 0.35f, 0.0f, 1.0f);
        armBack = -150.0f * u, armOut = 20.0f * u;
    }
    LimbPoses()[t] = {{0.0f, 0.0f, 0.0f}, body, stride, FreeArmTurn(armBack, armOut)};
    for (const char* part : {"tou", "touNoDouble", "DQ", "CK", "DK"})
        if (engine::Transform* p = t->Find(part)) {
            p->SetLocalPosition({0.0f, bob, 0.0f});
            p->SetLocalRotation(body);
        }
    if (engine::Transform* holder = t->Find("roleWpPar")) {
        // Held up and forward in the right hand; a cut sweeps it across the
        // front in 0.2 s; the skill spins it round the character.
        glm::vec3 euler{-55.0f, 0.0f, -25.0f};
        if (pose.swingAge < 0.2f) {
            float u = pose.swingAge / 0.2f;
            euler = {-90.0f + 20.0f * u, pose.swingSide * (80.0f - 160.0f * u), 0.0f};
        }
        if (anim->GetBool(Role::kAttack3)) euler = {-90.0f, std::fmod(engine::Time::time() * 900.0f, 360.0f), 0.0f};
        // The hand goes where the body leans or falls.
        holder->SetLocalPosition(body * glm::vec3(0.34f, 1.0f, 0.12f) + glm::vec3(0.0f, bob, 0.0f));
        holder->SetLocalRotation(body * glm::quat(glm::radians(euler)));
    }
}

// A heart of the run's bar playing its loss clip swells and then shrinks
// away; the clip's end hides it.
void PoseHearts(const std::vector<std::pair<engine::ObjectId, engine::Animator*>>& losing, float dt) {
    static std::map<engine::ObjectId, float> ages;
    std::map<engine::ObjectId, float> seen;
    for (auto [id, anim] : losing) {
        const float age = (ages.count(id) ? ages[id] : 0.0f) + dt;
        seen[id] = age;
        const float u = glm::clamp(age / std::max(anim->ClipLength(HPPar::kLossTrigger), 1e-3f), 0.0f, 1.0f);
        const float scale = u < 0.35f ? 1.0f + 0.6f * u / 0.35f : 1.6f * (1.0f - (u - 0.35f) / 0.65f);
        anim->transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
    ages = std::move(seen);
}

// Sets a part's pose as a turn about `pivot` (in its parent's space) and a
// shift, for parts whose origin is the character's feet.
void PoseAbout(engine::Transform* part, glm::vec3 pivot, const glm::quat& turn, glm::vec3 shift) {
    part->SetLocalPosition(pivot - turn * pivot + shift);
    part->SetLocalRotation(turn);
}

// The hall's character, facing the player: it breathes, its weapon hangs
// from its hand with the tip out to the side (clear of the hall's hints
// across its chest), and at each "show" trigger it hops, swings the weapon
// up over its head, spins it twice and lets it down again.
void PoseHall(float dt) {
    struct State {
        engine::Ref<RoleHall> posed;
        int shows = 0;
        float time = 0.0f, showAge = 10.0f;
    };
    static State s;
    HallCNManager* hall = HallCNManager::Instance();
    RoleHall* role = hall ? hall->roleHall.get() : nullptr;
    if (!role || !role->anim) return;
    if (s.posed.get() != role) s = State{}, s.posed = role;
    const int shows = role->anim->TriggerCount("show");
    if (shows > s.shows) s.showAge = 0.0f;
    s.shows = shows;
    s.time += dt, s.showAge += dt;

    constexpr float kShow = 1.6f;
    const float u = glm::clamp(s.showAge / kShow, 0.0f, 1.0f);
    const float hop = s.showAge < kShow ? 0.14f * std::sin(glm::pi<float>() * glm::clamp(u / 0.3f, 0.0f, 1.0f)) : 0.0f;
    const float breathe = 0.012f * std::sin(s.time * 2.4f);
    const glm::vec3 neck{0.0f, 1.36f, 0.0f};
    engine::Transform* t = role->transform();
    // The free arm sways with the breath and goes up with the weapon.
    const float up = glm::smoothstep(0.0f, 0.25f, u) * (1.0f - glm::smoothstep(0.78f, 1.0f, u));
    LimbPoses()[t] = {{0.0f, hop, 0.0f}, glm::quat(1, 0, 0, 0), 0.0f,
                      FreeArmTurn(0.0f, 3.0f * std::sin(s.time * 2.4f) + 140.0f * up)};
    for (const char* part : {"DQ", "CK", "DK"})
        if (engine::Transform* p = t->Find(part)) PoseAbout(p, neck, glm::quat(1, 0, 0, 0), {0, breathe + hop, 0});
    const glm::quat nod = glm::quat(glm::radians(glm::vec3(3.0f * std::sin(s.time * 1.1f), 0, 4.0f * std::sin(s.time * 0.7f))));
    for (const char* part : {"tou", "touNoDouble"})
        if (engine::Transform* p = t->Find(part)) PoseAbout(p, neck, nod, {0, breathe + hop, 0});

    const float spin = 720.0f * glm::smoothstep(0.25f, 0.78f, u);
    const glm::quat rest = glm::quat(glm::radians(glm::vec3(12.0f, 0.0f, -145.0f + 3.0f * std::sin(s.time * 2.4f))));
    const glm::quat high = glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, -35.0f)));
    const glm::vec3 hand = glm::mix(glm::vec3(0.36f, 0.76f, 0.06f), glm::vec3(0.44f, 1.42f, 0.06f), up);
    const glm::quat held = glm::slerp(rest, high, up) * glm::angleAxis(glm::radians(spin), glm::vec3(0, 1, 0));
    if (engine::Transform* m = t->Find("weapons")) {
        m->SetLocalPosition(hand + glm::vec3(0, breathe + hop, 0));
        m->SetLocalRotation(held);
    }
}

// The result screens' character: at each "win" its free arm goes up in a
// cheer through the hop, at each "fail" it hangs in front through the slump.
void PoseResult(const std::vector<engine::Transform*>& characters, float dt) {
    struct State {
        engine::Ref<engine::Animator> posed;
        int wins = 0, fails = 0;
        float winAge = 10.0f, failAge = 10.0f;
    };
    static State s;
    for (engine::Transform* t : characters) {
        auto* anim = t->gameObject()->name() == "ResultRole" ? t->gameObject()->GetComponent<engine::Animator>() : nullptr;
        if (!anim) continue;
        if (s.posed.get() != anim) s = State{}, s.posed = anim;
        if (const int n = anim->TriggerCount("win"); n > s.wins) s.wins = n, s.winAge = 0.0f;
        if (const int n = anim->TriggerCount("fail"); n > s.fails) s.fails = n, s.failAge = 0.0f;
        s.winAge += dt, s.failAge += dt;
        const float cheer = std::sin(glm::pi<float>() * glm::clamp(s.winAge / (4.0f * ResultRolePose::kHopTime), 0.0f, 1.0f));
        const float slump = glm::clamp(std::min(s.failAge, 3.0f * ResultRolePose::kSlumpTime - s.failAge) / ResultRolePose::kSlumpTime, 0.0f, 1.0f);
        LimbPose& pose = LimbPoses()[t];
        pose.arm = FreeArmTurn(-25.0f * slump, 150.0f * cheer - 6.0f * slump);
    }
}
} // namespace

void RunLook::Register() {
    RunScenery::Register();
    // Where the spawner's drop leaves a half's origin: light and sideways
    // blocks drop to -0.47 with their halves at their origin; heavy blocks
    // to 0.5, their halves 0.97 down and 0.3 up from it. Every half is
    // scaled by the piece scale; the road's top is at 0.
    struct BlockKind {
        const char* mesh;
        BlockShape shape;
        glm::vec3 size;
        glm::vec4 color;
        float restY;
    };
    const BlockKind kinds[] = {{"Meshes/Block", BlockShape::Plain, {0.5f, 0.6f, 0.4f}, kLightKind, -0.47f},
                               {"Meshes/Move", BlockShape::Sideways, {0.5f, 0.6f, 0.4f}, kSidewaysKind, -0.47f},
                               {"Meshes/Heavy", BlockShape::Heavy, {0.5f, 0.75f, 0.5f}, kHeavyKind, 0.5f - 0.97f + 0.3f}};
    for (const BlockKind& k : kinds)
        for (float side : {1.0f, -1.0f}) {
            const std::string path = std::string(k.mesh) + (side > 0 ? "R" : "L");
            const float lift = -k.restY / GameSceneLayout::kPieceScale + k.size.y * 0.5f;
            Mesh::Register(path, [k, side, lift] { return Half(side, k.size, k.shape, k.color, k.color, lift); });
            for (const StyleLook& style : kStyles)
                Mesh::Register(path + "/" + style.suffix,
                               [k, side, style, lift] { return Half(side, k.size, k.shape, k.color, style.color, lift); });
        }
    const glm::vec4 dark(0.25f, 0.25f, 0.25f, 1);
    Mesh::Register("Meshes/Bomb", [dark] {
        auto bomb = std::make_shared<Mesh>();
        Add(*bomb, MeshBuilder::Sphere(0.34f, 12, 8), At({0, 0.4f, 0}));
        Add(*bomb, MeshBuilder::Cylinder(0.11f, 0.1f, 8, dark), At({0, 0.76f, 0}));
        Add(*bomb, MeshBuilder::Cylinder(0.03f, 0.2f, 5, glm::vec4(0.9f, 0.8f, 0.6f, 1)), Turned({0.05f, 0.88f, 0}, -25, {0, 0, 1}));
        Add(*bomb, MeshBuilder::Sphere(0.06f, 6, 4, glm::vec4(3.0f, 2.4f, 0.8f, 1)), At({0.1f, 0.99f, 0}));
        return bomb;
    });
    Mesh::Register("Meshes/BucketBomb", [dark] {
        auto bomb = std::make_shared<Mesh>();
        Add(*bomb, MeshBuilder::Cylinder(0.3f, 0.6f, 10), At({0, 0.35f, 0}));
        for (float y : {0.12f, 0.58f}) Add(*bomb, MeshBuilder::Cylinder(0.315f, 0.06f, 10, dark), At({0, y, 0}));
        Add(*bomb, MeshBuilder::Box({0.5f, 0.12f, 0.02f}, glm::vec4(2.0f)), At({0, 0.35f, -0.31f}));
        return bomb;
    });
    Mesh::Register("Meshes/BoneBomb", [] {
        auto bomb = std::make_shared<Mesh>();
        Add(*bomb, MeshBuilder::Cylinder(0.09f, 0.6f, 8), Turned({0, 0.4f, 0}, 90, {0, 0, 1}));
        for (float s : {1.0f, -1.0f})
            for (float d : {0.1f, -0.1f}) Add(*bomb, MeshBuilder::Sphere(0.13f, 8, 6), At({s * 0.32f, 0.4f + d, 0}));
        return bomb;
    });
    Mesh::Register("Meshes/ForkBomb", [dark] {
        auto bomb = std::make_shared<Mesh>();
        Add(*bomb, MeshBuilder::Sphere(0.3f, 10, 6), At({0, 0.4f, 0}));
        // Spikes all round, so it reads as dangerous from any side.
        for (int k = 0; k < 8; ++k) {
            float a = static_cast<float>(k) * 45.0f;
            Add(*bomb, MeshBuilder::Box({0.07f, 0.26f, 0.07f}, dark),
                glm::rotate(At({0, 0.4f, 0}), glm::radians(a), {0, 0, 1}) * At({0, 0.34f, 0}));
        }
        for (float s : {1.0f, -1.0f})
            Add(*bomb, MeshBuilder::Box({0.07f, 0.07f, 0.26f}, dark), At({0, 0.4f, s * 0.34f}));
        return bomb;
    });
    Mesh::Register("Meshes/Coin", [] {
        auto coin = std::make_shared<Mesh>();
        Add(*coin, MeshBuilder::Cylinder(0.3f, 0.08f, 14), Turned({0, 0.5f, 0}, 90, {1, 0, 0}));
        Add(*coin, MeshBuilder::Box({0.08f, 0.3f, 0.1f}, glm::vec4(1.6f)), At({0, 0.5f, 0}));
        return coin;
    });
    Mesh::Register("Meshes/Head", [] { return Head(0); });
    Mesh::Register("Meshes/ClothDQ", [] { return Body('Q'); });
    Mesh::Register("Meshes/ClothCK", [] { return Body('C'); });
    Mesh::Register("Meshes/ClothDK", [] { return Body('K'); });
    Mesh::Register("Meshes/ArmPart", [] {
        // A piece of arm hanging from the origin, one long: scaled to length.
        auto arm = std::make_shared<Mesh>();
        Add(*arm, MeshBuilder::Box({0.13f, 1.0f, 0.14f}, kLimb), At({0, -0.5f, 0}));
        return arm;
    });
    Mesh::Register("Meshes/FreeArm", [] {
        // The free arm hanging from its shoulder at the origin, its fist at
        // the end.
        auto arm = std::make_shared<Mesh>();
        Add(*arm, MeshBuilder::Box({0.13f, kFreeArmLength, 0.14f}, kLimb), At({0, -kFreeArmLength * 0.5f, 0}));
        Add(*arm, MeshBuilder::Box({0.15f, 0.12f, 0.16f}, kLimb * glm::vec4(0.8f, 0.8f, 0.8f, 1)), At({0, -kFreeArmLength, 0}));
        return arm;
    });
    Mesh::Register("Meshes/Leg", [] {
        // One leg hanging from the hip at the origin, its shoe at -0.65.
        auto leg = std::make_shared<Mesh>();
        Add(*leg, MeshBuilder::Box({0.17f, 0.66f, 0.2f}), At({0, -0.33f, 0}));
        Add(*leg, MeshBuilder::Box({0.19f, 0.08f, 0.3f}, glm::vec4(2.0f)), At({0, -0.65f, 0.04f}));
        return leg;
    });
    for (int i = 0; i < kSkinRows; ++i) {
        const std::string n = std::to_string(i);
        Mesh::Register("Meshes/Weapon" + n, [i] { return Weapon(i); });
        Mesh::Register("Meshes/Head" + n, [i] { return Head(i); });
        // The skins' materials by the paths the hall and the result scenes
        // load, coloured as the run's materials of those names are.
        for (const std::string& path : {"Face/" + n, "Face/" + n + "lose", "Cloth/" + n})
            Material::Register(path, [path] {
                auto m = std::make_shared<Material>();
                m->name = path;
                Colour(*m);
                return m;
            });
    }
    RunEffects::Register();
}

void RunLook::Dress(std::vector<engine::SceneExtra>& effects) {
    // Collected first: adding renderers changes the world's component list.
    std::vector<std::pair<GameObject*, const std::string*>> undressed;
    std::vector<engine::Transform*> characters;
    std::vector<std::pair<engine::ObjectId, engine::Animator*>> losing;
    RunEffects::Systems systems;
    for (auto& [id, c] : engine::World::Get().AllComponents()) {
        if (auto* a = dynamic_cast<engine::Animator*>(c)) {
            if (a->IsPlaying(HPPar::kLossTrigger) && a->gameObject()->GetComponent<hpanimcallback>()) losing.emplace_back(id, a);
            continue;
        }
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(c)) {
            if (!ps->IsDestroying()) systems.emplace_back(id, ps);
            continue;
        }
        if (auto* mr = dynamic_cast<engine::MeshRenderer*>(c)) {
            if (mr->sharedMaterial) Colour(*mr->sharedMaterial);
            // A pooled block comes back in the style of its new beat.
            if (IsBlockMesh(mr->meshPath()) && !StyledAs(mr->meshPath(), mr->sharedMaterial.get()))
                mr->SetMesh(StyledBlockMesh(mr->meshPath(), mr->sharedMaterial.get()));
            // The shop and the run change faces on the worn head.
            if (!mr->meshPath().empty() && IsHead(mr->gameObject()) && mr->meshPath() != HeadMesh(mr))
                mr->SetMesh(HeadMesh(mr));
            continue;
        }
        auto* t = dynamic_cast<engine::Transform*>(c);
        if (!t || t->IsDestroying()) continue;
        GameObject* go = t->gameObject();
        if (IsCharacter(t) && go->activeInHierarchy()) characters.push_back(t);
        auto* existing = go->GetComponent<engine::MeshRenderer>();
        if (existing && (existing->mesh() || !existing->meshPath().empty())) continue;
        const std::string* kind = nullptr;
        if (KindOf(go, &kind)) undressed.emplace_back(go, kind);
    }
    for (auto& [go, kindName] : undressed) {
        const std::string& kind = *kindName;
        const Look& look = Looks().at(kind);
        // A piece the run already gave a style's or a skin's material keeps it.
        auto* renderer = go->GetOrAddComponent<engine::MeshRenderer>();
        std::string mesh = look.mesh;
        if (kind == "weapon") {
            int i = IndexAfter(go->name(), "weapon");
            mesh = "Meshes/Weapon" + std::to_string(i >= 0 ? i % kSkinRows : 0);
        } else if (kind == "head") {
            mesh = HeadMesh(renderer);
        } else if (kind == "scenery") {
            mesh = RunScenery::MeshOf(*go);
        } else if (IsBlockMesh(mesh)) {
            mesh = StyledBlockMesh(mesh, renderer->sharedMaterial.get());
        }
        renderer->SetMesh(mesh);
        if (!renderer->sharedMaterial) renderer->sharedMaterial = MaterialOf(kind, look);
    }
    const float dt = engine::Time::deltaTime();
    LimbPoses().clear();
    PoseCharacter(dt);
    PoseHall(dt);
    PoseResult(characters, dt);
    PoseHearts(losing, dt);
    for (engine::Transform* root : characters) DrawLegs(root, effects), DrawWeaponArm(root, effects), DrawFreeArm(root, effects);
    RunEffects::Step(dt, systems, effects);
    RunScenery::Extras(effects);
}
