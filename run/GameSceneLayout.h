#pragma once
#include <glm/glm.hpp>

// Sizes and places of the "Game" scene's content.
//
// Contacts are judged once per fixed step (0.02 s). The character (box 2 x
// 4 x 1.5 in play, 4 x 4 x 4 in the skill) runs 22.5 units a second, so it
// travels at most 0.75 between two contact passes at 1/60 s or 1/50 s
// frames. A block half reaches 0.5 beyond its centre in z; the first contact
// of a half therefore happens while the half is between 0 and 1.25 (0.25 and
// 1.0 with the skill box) ahead of the character, inside the hit gate (level
// with or ahead of the character), whatever the frame time.
namespace GameSceneLayout {
// The character.
inline constexpr glm::vec3 kPlayerStart{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kPlayerStartEuler{0.0f, 180.0f, 0.0f}; // faces the camera until the intro
// The camera before the intro (the intro takes it to pitch 15, y 6, z -11):
// behind the start line looking down the road, so that the character faces
// it and the intro only draws back and tilts. A start in front of the
// character would turn half round and show empty night for most of the move.
inline constexpr glm::vec3 kCameraStart{0.0f, 3.0f, -6.0f};
inline constexpr glm::vec3 kCameraStartEuler{5.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kRoadParticles{0.0f, 0.0f, 20.0f};

// Block pieces stand at scale 1.5 (the blocks' `sca`); the boxes below are in
// world units and divided by that scale on the piece.
inline constexpr float kPieceScale = 1.5f;
inline constexpr glm::vec3 kHalfBox{0.75f, 3.0f, 1.0f};
// A cube: the normal look stands turned and spins, and a cube stays a cube.
inline constexpr glm::vec3 kBombBox{0.6f, 0.6f, 0.6f};
inline constexpr glm::vec3 kHighMarkerBox{6.0f, 4.0f, 0.5f};

// The finish object, relative to its origin (the coin rows lie from -2 to
// -58): the skill trigger before the rows, the boards and the line after.
// The boards stand one after another, each in its own lane and 6 further
// on, so that the character can pass the others by and take any one, also
// with the finish skill's box (4 wide and 4 deep) on.
inline constexpr float kSkillTriggerZ = -66.0f;
inline constexpr float kBoardZ = 6.0f;
inline constexpr float kBoardStep = 6.0f;
inline constexpr float kFinishLineZ = kBoardZ + 5.0f * kBoardStep + 6.0f;
inline constexpr glm::vec3 kRoadWideBox{8.0f, 4.0f, 1.0f};
inline constexpr glm::vec3 kBoardBox{0.2f, 4.0f, 1.0f};
inline constexpr glm::vec3 kCoinBox{0.8f, 3.0f, 0.8f};

// Scenery.
inline constexpr int kSegments = 6;
inline constexpr float kSegmentLength = 40.0f;
inline constexpr float kFloorLength = 200.0f;
inline constexpr glm::vec3 kSkyOffset{0.0f, 20.0f, 300.0f};
inline constexpr glm::vec3 kCloudStart{0.0f, 25.0f, 200.0f};
inline constexpr glm::vec3 kCloudDrift{0.3f, 0.0f, 0.0f};
inline constexpr glm::vec3 kFloatCube{4.0f, 0.5f, 30.0f};

// The warnings' skeletal animations.
inline constexpr float kLevelTipSeconds = 2.0f;
// The light behind the warning's words: larger than the screen is wide, so
// that its rays reach the sides; gold (the hardest songs' warning sets red).
inline constexpr glm::vec2 kTipLightSize{1300.0f, 1300.0f};
inline constexpr glm::vec4 kTipLightColor{1.0f, 0.85f, 0.35f, 0.2627451f};
// The flying coin icon.
inline constexpr glm::vec2 kCoinIconSize{60.0f, 60.0f};
// The sky behind the road: taller than the screen, so that the intro's move
// of its anchored y (150 to 132) and its bounces never show an edge; the
// horizon's band sits where the road's far end meets it after the intro.
inline constexpr float kSkyY = 150.0f;
inline constexpr glm::vec2 kSkySize{1200.0f, 2300.0f};
inline constexpr glm::vec2 kMoonAt{250.0f, 620.0f};
inline constexpr glm::vec2 kMoonSize{200.0f, 200.0f};
inline constexpr glm::vec2 kMoonHaloSize{460.0f, 460.0f};
inline constexpr glm::vec2 kHorizonAt{0.0f, 250.0f};
inline constexpr glm::vec2 kHorizonBandSize{1200.0f, 160.0f};
inline constexpr glm::vec2 kGlintSize{36.0f, 36.0f};
} // namespace GameSceneLayout
