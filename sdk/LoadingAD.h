#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
} // namespace engine

// The wait overlay in front of every rewarded advert. The caller sets the
// placement sn and the callbacks su and fail, then activates the overlay's
// object; every 0.25 s it asks whether a video is ready, shows it as soon as
// one is, and gives up after 12 polls (3 s) with the no-advert panel.
//
// On its first activation the overlay appends its close step to su.
//
// The callbacks of one cycle are used once: at most one of su and fail runs,
// at most once, however often the native layer answers, and neither runs
// once the overlay (and so the scene that set them) has been destroyed.
class LoadingAD : public engine::Component {
public:
    static constexpr int kMaxPolls = 12;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    engine::Ref<engine::ui::Text> loading;
    float waittime = 0.25f;
    float deltTime = 0.0f;
    int count = 0;
    std::string sn;
    engine::Ref<engine::Transform> cirInt;
    engine::Ref<engine::Transform> cirOut;
    std::function<void()> su;
    std::function<void()> fail;
    engine::Ref<engine::GameObject> NOAD;
    engine::Ref<engine::GameObject> mCanvas;

private:
    int cycle_ = 0;       // activations so far
    int shownCycle_ = -1; // the activation whose video was asked for last
    void Poll();
    void ShowVideo();
    void GiveUp();
    void ShowNoAD();
};
