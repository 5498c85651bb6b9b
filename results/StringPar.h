#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// The older result screen's score panel: the run's score with the weapon's
// bonus and its coins with the cloth's, credited and compared with the best,
// the stars stored, and the figures shown.
class StringPar : public engine::Component {
public:
    static constexpr float kStarDelay = 0.5f;
    // What the coin event of this screen reports, whatever the run brought.
    static constexpr int kObtainNum = 500;

    engine::Ref<engine::ui::Text> musicName, newScore, highScore, combo, hitPercent, getCoin;
    std::vector<engine::Ref<engine::ui::Image>> stars;
    engine::Ref<engine::GameObject> newBest;
    int starnum = 0;

    bool WantsFrameSteps() const override { return false; }
    void Start() override;

    // The song's name as the panel shows it: a name of more than six
    // characters (code points) ending in "(test)" loses that ending.
    static std::string ShownName(const std::string& name);
};
