#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "songs/MusicItem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class LittleItem;

// The card of the song that comes next on the result screen: its level, the
// preview's play and pause, and the favourite heart.
class ResultMusic : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    MusicItem item;
    engine::Ref<engine::ui::Button> play, pause;
    engine::Ref<engine::ui::Image> love;
    engine::Ref<engine::ui::Button> setLove;
    glm::vec4 yesLove{1.0f, 0.3f, 0.4f, 1.0f}, noLove{0.5f, 0.5f, 0.55f, 1.0f};
    engine::Ref<engine::ui::Text> level;
    bool isLove = false;
    std::string LoveKey;
    // The song's row, when the scene set one; else it is looked up.
    engine::Ref<LittleItem> itt;
    glm::vec4 HARD{1.0f, 0.55f, 0.1f, 1.0f}, HELL{0.9f, 0.15f, 0.2f, 1.0f}, EASY{0.3f, 0.85f, 0.4f, 1.0f};

    void Init(const MusicItem& song);
    void SetLevel();
    void OnPlay();
    void OnPause();
    void SetLove();

    // The favourite state of a song as its row keeps it ("<id>love"), or as
    // this card kept it ("<id>isLike") for a song whose row never stored one.
    static bool IsFavourite(const std::string& songId);

private:
    void ShowLove();
};
