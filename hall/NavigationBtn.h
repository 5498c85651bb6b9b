#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class Transform;
}

// The hall's bottom tab bar: Music, Shop and Set. A click asks the page
// switcher for the tab's page and lights the tab; the chosen tab's icon
// idles (a shake every waitTime s, or a turn every frame for Set).
class NavigationBtn : public engine::Component {
public:
    enum class NavAnimState { Music = 0, Shop = 1, Set = 2 };

    std::vector<engine::Ref<engine::ui::Button>> Btns; // Music, Shop, Set
    engine::Ref<engine::ui::Image> imgMusic, imgShop, imgSet;
    engine::Ref<engine::Transform> Music, Shop, Set;
    engine::Ref<engine::Transform> MusicCenterImg, ShopCenterImg, SetCenterImg;
    engine::Ref<engine::ParticleSystem> liziMusic, liziShop, liziSet;
    engine::tween::Tween twMusic, twShop, twSet;
    NavAnimState state = NavAnimState::Music;
    glm::vec4 NOOO{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 whi{1.0f, 1.0f, 1.0f, 1.0f};
    float animTime = 1;
    float waitTime = 2;
    float dura = 0.6f;
    glm::vec3 strg{0.0f, 0.0f, 10.0f};
    int vib = 10;
    float randomness = 180;
    bool fadeout = false;

    static constexpr float kTint = 0.1f; // s a tab's image takes to change colour

    void Start() override;
    void Update() override;

    void OnClickBtn(engine::ui::Button* button, const std::string& name);
    void AnimInit(engine::tween::Tween& slot, engine::Transform* icon);

private:
    void Tint(const engine::Ref<engine::ui::Image>& image, glm::vec4 color);
    static void Hide(const engine::Ref<engine::Transform>& icon);
};
