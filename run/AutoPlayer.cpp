#include "run/AutoPlayer.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "run/BlockCollision.h"
#include "run/BlockLook.h"
#include "run/BoomCollider.h"
#include "run/GameMain.h"
#include "run/GameScriptNodeManager.h"
#include "run/LRMoveBlock.h"
#include "run/Role.h"
#include "run/WinCheck.h"
#include "songs/MusicCenter.h"

namespace {
constexpr int kFinger = 0;
constexpr float kRoadLimit = 2.9f; // the character refuses moves to |x| >= 3
constexpr float kStep = 0.05f;
constexpr float kMargin = 0.05f;   // keep clear of contact edges by this much
constexpr float kSameItem = 0.01f; // a block stands where its item lies
// Weights of what the box would touch at a candidate x.
constexpr float kHalfWeight = 10.0f;
constexpr float kLeaveAlone = -50.0f;
constexpr float kBombWeight = -1000.0f;
constexpr float kWantedBomb = 100.0f;
constexpr float kBoardWeight = 20.0f;
constexpr float kDepthWeight = 0.05f;
constexpr float kDepthCap = 0.5f;

engine::Ref<AutoPlayer> g_instance;

// Where a sideways block will be after `seconds` of the run's clock.
float PredictX(float x, float factor, float speed, float seconds) {
    const float edge = 2.5f;
    float left = seconds;
    // Bounces at the edges as LRMoveBlock does (it turns once past them).
    for (int guard = 0; guard < 16 && left > 0; ++guard) {
        const float toEdge = factor > 0 ? (edge - x) : (x + edge);
        const float t = toEdge > 0 ? toEdge / speed : 0.0f;
        if (t >= left) return x + factor * speed * left;
        x += factor * speed * t;
        left -= t;
        factor = -factor;
    }
    return x;
}

glm::vec3 RootPosition(const engine::Component* part) {
    engine::Transform* root = BlockLook::RootOf(part->transform());
    return root ? root->position() : part->transform()->position();
}

bool Overlaps(float aMin, float aMax, float bMin, float bMax, float margin) {
    return aMax > bMin + margin && aMin < bMax - margin;
}
} // namespace

AutoPlayer* AutoPlayer::Launch(const Options& options) {
    AutoPlayer* player = g_instance.get();
    if (!player) {
        engine::GameObject* go = engine::GameObject::Create("AutoPlayer");
        engine::GameObject::DontDestroyOnLoad(go);
        player = go->AddComponent<AutoPlayer>();
        g_instance = player;
    }
    player->options = options;
    return player;
}

AutoPlayer* AutoPlayer::Instance() { return g_instance.get(); }

void AutoPlayer::OnDestroy() {
    if (g_instance.get() == this) g_instance.Reset();
}

bool AutoPlayer::HintPoint(glm::vec2& screen) {
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    engine::GameObject* hint = registry ? registry->touchControl.get() : nullptr;
    if (!hint || !hint->activeInHierarchy()) return false;
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(hint->transform());
    if (!rect) return false;
    screen = rect->ScreenPivot();
    return true;
}

void AutoPlayer::ReleaseFinger() {
    if (!fingerDown_) return;
    engine::Input::FeedTouchUp(kFinger, finger_);
    fingerDown_ = false;
}

void AutoPlayer::LateUpdate() { PlayFrame(); }

bool AutoPlayer::FingerLive() const {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (t.fingerId == kFinger && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled)
            return true;
    }
    return false;
}

void AutoPlayer::Press(glm::vec2 screen) {
    engine::Input::FeedTouchDown(kFinger, screen);
    finger_ = screen;
    fingerDown_ = true;
    pressedAt_ = engine::Time::frameCount();
}

bool AutoPlayer::PressOnItsWay() const {
    // A press lands in the next frame, or in the one after when an old
    // finger had to be cancelled first.
    return engine::Time::frameCount() - pressedAt_ <= 2 && !FingerLive();
}

const AutoPlayer::RootParts& AutoPlayer::PartsOf(engine::GameObject* root) {
    auto it = parts_.find(root->Id());
    if (it != parts_.end()) return it->second;
    RootParts parts;
    auto boxOf = [](engine::Component* c) { return c->gameObject()->GetComponent<engine::BoxCollider>(); };
    for (BlockCollision* h : root->GetComponentsInChildren<BlockCollision>(true)) parts.halves.push_back({h, boxOf(h)});
    for (BoomCollider* b : root->GetComponentsInChildren<BoomCollider>(true)) parts.bombs.push_back({b, boxOf(b)});
    for (CoinAddBS* b : root->GetComponentsInChildren<CoinAddBS>(true)) parts.boards.push_back({b, boxOf(b)});
    parts.finish = root->GetComponent<WinCheck>() != nullptr;
    return parts_.emplace(root->Id(), std::move(parts)).first->second;
}

bool AutoPlayer::MissedItem(const glm::vec3& p, bool bomb) const {
    for (const glm::vec3& m : bomb ? bombPositions_ : missPositions_)
        if (std::fabs(m.z - p.z) < kSameItem && std::fabs(m.x - p.x) < 0.6f) return true;
    return false;
}

void AutoPlayer::PlayFrame() {
    if (engine::SceneManager::ActiveSceneName() != "Game") {
        ReleaseFinger();
        return;
    }
    if (engine::SceneManager::LoadCount() != sceneLoads_) {
        // A new run: its objects and items are new.
        sceneLoads_ = engine::SceneManager::LoadCount();
        ReleaseFinger(); // a finger still down from the last run
        if (Role* role = Role::Instance()) testedZ_ = trackedZ_ = role->transform()->position().z;
        parts_.clear();
        missPositions_.clear();
        bombPositions_.clear();
        if (MusicCenter* music = MusicCenter::Instance()) {
            const auto& list = music->RhythmList;
            for (int i : options.missItems)
                if (i >= 0 && i < static_cast<int>(list.size())) missPositions_.push_back(list[static_cast<std::size_t>(i)].pos);
            for (int i : options.touchBombItems)
                if (i >= 0 && i < static_cast<int>(list.size())) bombPositions_.push_back(list[static_cast<std::size_t>(i)].pos);
        }
    }
    Role* role = Role::Instance();
    GameScriptNodeManager* registry = GameScriptNodeManager::Instance();
    if (!role || !registry) return;
    // The contact passes of a frame test where the character stood after the
    // frame before; a frame without a fixed step runs none.
    const float roleZ = role->transform()->position().z;
    if (const std::uint64_t passes = engine::Physics::PassCount(); passes != passCount_) {
        passCount_ = passes;
        testedZ_ = trackedZ_;
    }
    trackedZ_ = roleZ;

    // Start and resume: the start page takes touches and shows its hint.
    GameUIManagerBase* pages = registry->gameUiManager.get();
    glm::vec2 hint;
    if (pages) {
        const bool hintWaits = pages->PageTakesTouches(1) && HintPoint(hint);
        const bool resume = role->isGame || role->player_die == 0;
        if (hintWaits && (!resume || options.resumeOnHint)) {
            if (fingerDown_) {
                // The hint still waits after the press landed: a fresh press
                // next frame. A press still on its way (behind the release of
                // an old finger) is left to land.
                if (!PressOnItsWay()) ReleaseFinger();
            } else {
                Press(hint);
                hintPresses += 1;
            }
            return;
        }
    } else if (!role->isGame && !fingerDown_) {
        // No interface: the touch that starts the run has nowhere to land.
        role->PlayerS();
        Press({540.0f, 600.0f});
        return;
    }
    if (!fingerDown_ || !role->isGame || !role->isTouch || role->isPause || role->player_die != 1.0f) return;
    if (!FingerLive()) {
        // Its finger was cancelled (the window lost the focus): a new one.
        if (!PressOnItsWay()) Press(finger_);
        return;
    }

    GameMain* spawner = GameMain::Instance();
    engine::BoxCollider* box = role->Mybox();
    if (!spawner || !spawner->blockParent || !box) return;

    // It plays after the character's Update: the drag fed now moves the
    // character in the next frame's Update, and the contact passes of the
    // frame after that test it there, sweeping from here in steps of at most
    // the body's maxStepZ when the frame is long. The next frame's length is
    // not known in a window: it is taken to lie between the shortest and the
    // longest of the last few, so the choice holds at every point the passes
    // may put the box at.
    const float speed = role->player_speed * role->player_die;
    const float dt = engine::Time::deltaTime();
    recentDt_[recentAt_++ % recentDt_.size()] = dt;
    float dtLo = dt, dtHi = dt;
    for (float d : recentDt_)
        if (d > 0) dtLo = std::fmin(dtLo, d), dtHi = std::fmax(dtHi, d);
    const glm::vec3 at = role->transform()->position();
    const engine::Rigidbody* body = role->gameObject()->GetComponent<engine::Rigidbody>();
    const float maxStep = body && body->maxStepZ > 0 ? body->maxStepZ : std::numeric_limits<float>::max();
    // The first point a sweep of any length stops at lies no nearer than this.
    // When the next frame runs no contact pass, the one after sweeps from the
    // last tested point, over where the character stands now.
    auto firstStop = [&](float from, float distance) {
        return from + (distance <= maxStep ? distance : maxStep * 0.5f);
    };
    const float testedZ = std::fmin(testedZ_, at.z);
    const float pMin = std::fmin(firstStop(at.z, speed * dtLo), firstStop(testedZ, at.z - testedZ + speed * dtLo));
    const float pMax = at.z + speed * dtHi;
    const float boxLo = box->center().z - box->size().z * 0.5f;
    const float boxHi = box->center().z + box->size().z * 0.5f;
    const float zLo = pMin + boxLo, zHi = pMax + boxHi;
    const float halfWidth = box->size().x * 0.5f;
    const bool clockRuns = LRMoveBlock::RunClockRuns();
    // A half is cut at a point whose box reaches it and that is not past its
    // centre (the hit gate refuses a half behind the character).
    auto cuttable = [&](const engine::Bounds& b) {
        const float last = std::fmin(pMax, b.center().z);
        return pMin <= last && pMin + boxLo <= b.max.z && last + boxHi >= b.min.z;
    };

    window_.clear();
    float aimZ = std::numeric_limits<float>::max(), aimX = at.x;
    for (engine::Transform* child : spawner->blockParent->transform()->children()) {
        engine::GameObject* root = child->gameObject();
        if (!root->activeSelf()) continue;
        // Spawned objects stand straight under an unmoved parent: their
        // local z is their z. Far ahead or behind is nothing to steer for.
        const RootParts& parts = PartsOf(root);
        const float rootZ = child->localPosition().z;
        if (!parts.finish && (rootZ < at.z - 5.0f || (rootZ > aimZ + 5.0f && rootZ > zHi + 5.0f))) continue;
        for (const auto& [half, hb] : parts.halves) {
            if (!hb || !half->CanBeHit() || !half->gameObject()->activeInHierarchy()) continue;
            engine::Bounds b = hb->bounds();
            // A sideways block moves in the next frame's Update, before the passes.
            float shift = 0.0f, seconds = (b.center().z - at.z) / speed;
            if (LRMoveBlock* lr = half->lrparent.get(); lr && clockRuns)
                shift = PredictX(b.center().x, lr->factor, lr->speed, dt) - b.center().x;
            const bool leave = MissedItem(RootPosition(half), false);
            if (b.max.z >= zLo && b.min.z <= zHi) {
                if (cuttable(b))
                    window_.push_back({b.min.z, b.max.z, b.min.x + shift, b.max.x + shift,
                                       leave ? kLeaveAlone : kHalfWeight});
            } else if (b.min.z > zHi && !leave && b.center().z < aimZ) {
                aimZ = b.center().z;
                aimX = b.center().x;
                if (LRMoveBlock* lr = half->lrparent.get(); lr && clockRuns)
                    aimX = PredictX(aimX, lr->factor, lr->speed, seconds);
            }
        }
        for (const auto& [bomb, bb] : parts.bombs) {
            if (!bb || bomb->isTrig || !bomb->gameObject()->activeInHierarchy()) continue;
            engine::Bounds b = bb->bounds();
            if (b.max.z < zLo || b.min.z > zHi) continue;
            const bool wanted = options.touchAllBombs || MissedItem(RootPosition(bomb), true);
            window_.push_back({b.min.z, b.max.z, b.min.x, b.max.x, wanted ? kWantedBomb : kBombWeight});
        }
        for (std::size_t k = 0; k < parts.boards.size(); ++k) {
            const auto& [board, bb] = parts.boards[k];
            if (!bb || !CoinAddBS::isOk || !board->gameObject()->activeInHierarchy()) continue;
            engine::Bounds b = bb->bounds();
            const bool chosen = static_cast<int>(k) == options.board;
            if (chosen && aimZ == std::numeric_limits<float>::max() && b.min.z > zHi) aimX = b.center().x;
            if (b.max.z < zLo || b.min.z > zHi) continue;
            window_.push_back({b.min.z, b.max.z, b.min.x, b.max.x, chosen ? kBoardWeight : -kBoardWeight});
        }
    }

    float best = at.x, bestScore = -std::numeric_limits<float>::max();
    auto consider = [&](float x) {
        if (x <= -kRoadLimit || x >= kRoadLimit) return;
        float score = -std::fabs(x - aimX) * 0.01f - std::fabs(x - at.x) * 0.001f;
        for (const Target& t : window_) {
            // Touch with some overlap to spare; keep clear with some gap.
            const float margin = t.weight > 0 ? kMargin : -kMargin;
            if (!Overlaps(x - halfWidth, x + halfWidth, t.xMin, t.xMax, margin)) continue;
            score += t.weight;
            // A deeper touch still holds when the frame or a sideways block
            // moves further than planned; it counts for more than the aim.
            if (t.weight > 0)
                score += kDepthWeight * std::fmin(std::fmin(x + halfWidth, t.xMax) - std::fmax(x - halfWidth, t.xMin), kDepthCap);
        }
        if (score > bestScore) {
            bestScore = score;
            best = x;
        }
    };
    consider(std::fmin(std::fmax(aimX, -kRoadLimit + kStep), kRoadLimit - kStep));
    consider(at.x);
    for (float x = -kRoadLimit + kStep; x < kRoadLimit; x += kStep) consider(x);

    if (std::fabs(best - at.x) < 1e-4f || role->rl_speed <= 0) return;
    const float pixels = (best - at.x) * role->scwidth / role->rl_speed;
    finger_.x += pixels;
    engine::Input::FeedTouchMove(kFinger, finger_);
    drags += 1;
}
