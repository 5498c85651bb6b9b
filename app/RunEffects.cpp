#include "app/RunEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {
using engine::SceneExtra;

// Enough for a bomb and a few cuts at once on the densest passage.
constexpr std::size_t kMaxPieces = 600;
constexpr glm::vec3 kGravity{0.0f, -14.0f, 0.0f};

struct Piece {
    glm::vec3 at, velocity, spin;
    glm::vec4 color;
    float size, age, life;
};

struct Burst {
    int count;
    float speed, size, life, up;
    glm::vec4 color; // alpha 0: take the colour of the renderer beside the system
};

// By the system's object name, the bursts the run's effects stand for.
const std::map<std::string, Burst>& Bursts() {
    static const std::map<std::string, Burst> bursts = {
        {"daji", {16, 4.5f, 0.17f, 0.5f, 3.0f, {0, 0, 0, 0}}},           // a cut block half
        {"explosion", {30, 6.0f, 0.24f, 0.7f, 4.0f, {1.0f, 0.45f, 0.1f, 1}}}, // a bomb
        {"effect", {10, 3.0f, 0.12f, 0.4f, 3.5f, {1.0f, 0.85f, 0.2f, 1}}},  // a coin taken
        {"roadlizi", {8, 2.5f, 0.1f, 0.35f, 2.0f, {0.5f, 0.6f, 1.0f, 1}}},  // the road under a hit
    };
    return bursts;
}

struct State {
    std::vector<Piece> pieces;
    std::map<std::uint64_t, int> seen; // play counts by component id
    std::uint32_t seed = 1;
    float ring = 0.0f;
    float Next() { // the window's own small generator: looks only, never game state
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
};
State& S() {
    static State s;
    return s;
}

std::shared_ptr<engine::Material> Glowing() {
    static auto m = [] {
        auto mat = std::make_shared<engine::Material>();
        mat->name = "RunEffects/piece";
        mat->shader = engine::Material::Shader::Unlit;
        mat->SetFloat("_Glow", 0.6f);
        return mat;
    }();
    return m;
}

// Where a burst starts: at the middle of what the renderer beside the system
// draws (a cut half stands above its origin), else at the system.
glm::vec3 BurstAt(engine::GameObject* go) {
    engine::Transform* t = go->transform()->parent();
    auto* mr = t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (mr && mr->mesh()) return t->LocalToWorldMatrix() * glm::vec4(mr->mesh()->bounds().center(), 1.0f);
    return go->transform()->position();
}

glm::vec4 ColourBeside(engine::GameObject* go) {
    // The cut half's own material (the style colour the block wore).
    engine::Transform* t = go->transform()->parent();
    auto* mr = t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (mr && mr->sharedMaterial) return mr->sharedMaterial->color;
    return glm::vec4(0.3f, 0.85f, 1.0f, 1.0f);
}

void Emit(State& s, const Burst& b, glm::vec3 at, glm::vec4 color) {
    for (int i = 0; i < b.count && s.pieces.size() < kMaxPieces; ++i) {
        float a = s.Next() * 6.2831853f, e = s.Next();
        glm::vec3 dir{std::cos(a) * (0.4f + e), b.up * (0.3f + s.Next()) / b.speed, std::sin(a) * (0.4f + e)};
        glm::vec4 c = i % 3 == 0 ? glm::mix(color, glm::vec4(1.0f), 0.6f) : color;
        s.pieces.push_back({at, dir * b.speed, {s.Next() * 9, s.Next() * 9, s.Next() * 9}, c,
                            b.size * (0.6f + 0.8f * s.Next()), 0.0f, b.life * (0.7f + 0.6f * s.Next())});
    }
}
} // namespace

void RunEffects::Register() {
    engine::Mesh::Register("Meshes/EffectPiece", [] { return engine::MeshBuilder::Box({1, 1, 1}); });
    engine::Mesh::Register("Meshes/EffectRing", [] {
        // The skill's sword light: a flat ring of short glowing blades.
        auto ring = std::make_shared<engine::Mesh>();
        for (int k = 0; k < 16; ++k) {
            float a = static_cast<float>(k) * 22.5f;
            glm::mat4 at = glm::rotate(glm::mat4(1.0f), glm::radians(a), {0, 1, 0}) *
                           glm::translate(glm::mat4(1.0f), {0, 0, 1.3f}) *
                           glm::rotate(glm::mat4(1.0f), glm::radians(70.0f), {0, 1, 0});
            engine::MeshBuilder::Append(*ring, *engine::MeshBuilder::Box({0.5f, 0.06f, 0.02f},
                                        glm::vec4(1.0f, 1.0f, 1.0f, 0.4f + 0.6f * static_cast<float>(k % 2))), at);
        }
        return ring;
    });
}

void RunEffects::Step(float dt, const Systems& systems, std::vector<SceneExtra>& out) {
    State& s = S();
    engine::Transform* swordAt = nullptr;
    // Only live systems are kept, so the counts never outgrow the scene.
    std::map<std::uint64_t, int> live;
    for (auto [id, ps] : systems) {
        const int now = ps->playCount();
        const auto old = s.seen.find(id);
        const int seen = old == s.seen.end() ? 0 : old->second;
        live[id] = now;
        engine::GameObject* go = ps->gameObject();
        if (go->name() == "kadrim" && ps->isPlaying() && go->activeInHierarchy()) swordAt = go->transform()->parent();
        if (now <= seen) continue;
        auto it = Bursts().find(go->name());
        if (it == Bursts().end() || !go->activeInHierarchy()) continue;
        glm::vec4 color = it->second.color.a > 0 ? it->second.color : ColourBeside(go);
        Emit(s, it->second, it->second.color.a > 0 ? go->transform()->position() : BurstAt(go), color);
    }
    for (Piece& p : s.pieces) {
        p.age += dt;
        p.velocity += kGravity * dt * 0.5f;
        p.at += p.velocity * dt;
        p.at.y = std::max(p.at.y, 0.02f);
    }
    std::erase_if(s.pieces, [](const Piece& p) { return p.age >= p.life; });
    const std::shared_ptr<engine::Mesh> piece = s.pieces.empty() ? nullptr : engine::Mesh::Load("Meshes/EffectPiece");
    for (const Piece& p : s.pieces) {
        float left = 1.0f - p.age / p.life;
        glm::mat4 m = glm::translate(glm::mat4(1.0f), p.at);
        m = glm::rotate(m, p.age * p.spin.x, glm::normalize(p.spin + glm::vec3(0.01f)));
        m = glm::scale(m, glm::vec3(p.size * (0.3f + 0.7f * left)));
        out.push_back({piece, Glowing(), m, glm::vec4(glm::vec3(p.color), left)});
    }
    if (swordAt) {
        s.ring += dt * 10.0f;
        glm::mat4 m = glm::translate(glm::mat4(1.0f), swordAt->position() + glm::vec3(0, 1.0f, 0));
        m = glm::rotate(m, s.ring, {0, 1, 0});
        out.push_back({engine::Mesh::Load("Meshes/EffectRing"), Glowing(), m, {1.0f, 0.9f, 0.5f, 0.85f}});
    }
    s.seen.swap(live);
}

int RunEffects::LivePieces() { return static_cast<int>(S().pieces.size()); }
