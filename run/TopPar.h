#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/IAREvent.h"
#include "foundation/MonoRollingText.h"

// The top bar before a run (page 0): the song's name as a marquee, its best
// score, and for players past their first runs a way back to the hall.
class TopPar : public engine::Component, public IAREvent {
public:
    static constexpr float kSlide = 0.2f;
    static constexpr const char* kTestSuffix = "(test)";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void AddEvent() override;
    void RemoveEvent() override;

    engine::Ref<engine::ui::Text> highScore;
    engine::Ref<engine::ui::Text> musicName;
    engine::Ref<engine::ui::Button> back;
    engine::Ref<engine::ui::RectTransform> rectMusicName; // the name's text
    engine::Ref<engine::ui::RectTransform> viewRectMusic; // its clipping view
    // World units a second: the pace of the game's marquees.
    float animSpeed = MonoRollingText::kRollSpeed;
    float backnei = 20.2f, backwai = -33.8f;
    float namenei = -36.0f, namewai = 36.0f;
    bool showHigh = false;
    std::string highScoreText;
    bool isFirstSetPose = false;
    bool isAllowStartRectMusicAnim = false;
    glm::vec3 LeftPos{0.0f};
    glm::vec3 RightPos{0.0f};

    void OnOpen();
    void OnClose();
    void OnBack();

    // The song's name as the bar shows it: a name longer than the test
    // suffix that ends in it loses it.
    static std::string ShownName(const std::string& name);

private:
    bool PlaceName();
};
