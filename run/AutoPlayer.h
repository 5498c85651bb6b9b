#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class GameObject;
} // namespace engine
class BlockCollision;
class BoomCollider;
class CoinAddBS;

// A player that needs no window: in every "Game" scene it touches the start
// hint (or starts the run itself when the scene has no interface), keeps its
// finger down and drags so that the character cuts the nearest un-judged
// block half (predicting sideways blocks) while it stays clear of bombs, and
// at the finish it steers onto the chosen board. It acts only through the
// input layer, as a finger would, one frame ahead of the character.
//
// One lives across scene loads; Launch makes it. Used by the program
// (--autoplay), the whole-run tests and the benchmarks.
class AutoPlayer : public engine::Component {
public:
    struct Options {
        // Beat items (indexes into the run's laid-out list) whose blocks it
        // leaves alone, and "bang" items whose bombs it runs into.
        std::set<int> missItems;
        std::set<int> touchBombItems;
        // Runs into every bomb it can reach, as a careless player would (to
        // see a run lost: the revive page, the start page's resume).
        bool touchAllBombs = false;
        // The finish board to take, 0 (left) to 4 (right).
        int board = 2;
        // Presses the start hint again whenever the start page opens for a
        // resume (after a death at play count 0, after an advert continue).
        bool resumeOnHint = true;
    };

    static AutoPlayer* Launch(const Options& options);
    static AutoPlayer* Instance();

    Options options;
    // Frames in which it fed a drag; how often it pressed the start hint.
    int drags = 0;
    int hintPresses = 0;

    void LateUpdate() override;
    void OnDestroy() override;

    // The screen point where the finger goes down to start or resume.
    static bool HintPoint(glm::vec2& screen);

private:
    struct Target {
        float zMin, zMax, xMin, xMax;
        float weight;
    };
    template <typename T>
    struct Part {
        T* part;
        engine::BoxCollider* box;
    };
    struct RootParts {
        std::vector<Part<BlockCollision>> halves;
        std::vector<Part<BoomCollider>> bombs;
        std::vector<Part<CoinAddBS>> boards;
        bool finish = false;
    };
    void PlayFrame();
    void ReleaseFinger();
    void Press(glm::vec2 screen);
    // Its finger is on the screen as the input layer sees it.
    bool FingerLive() const;
    bool PressOnItsWay() const;
    const RootParts& PartsOf(engine::GameObject* root);
    bool MissedItem(const glm::vec3& rootPosition, bool bomb) const;

    bool fingerDown_ = false;
    glm::vec2 finger_{0.0f};
    int pressedAt_ = -100; // the frame of its last press
    int sceneLoads_ = -1;
    std::vector<glm::vec3> missPositions_, bombPositions_;
    std::vector<Target> window_;
    std::unordered_map<engine::ObjectId, RootParts> parts_;
    // The last frames' lengths, for the length of the next one.
    std::array<float, 8> recentDt_{};
    std::size_t recentAt_ = 0;
    // The contact passes counted so far, the character's z at the last of
    // them and at this player's last frame.
    std::uint64_t passCount_ = 0;
    float testedZ_ = 0, trackedZ_ = 0;
};
