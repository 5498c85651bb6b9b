#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
struct Prefab;
namespace ui {
class Button;
}
} // namespace engine

// A button that opens the watch-an-advert prompt "Prefabs/ADUI" under the
// scene's "Canvas". The prompt's "ok" answers CallBack with true, "non" with
// false; both close it.
class OpenAD : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }
    void OnEnable() override;
    void OpenADUI();

    std::function<void(bool)> CallBack;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::Transform> canvas;
    // The prompt template, loaded once for all buttons (a template pointer
    // may be kept: the template store never frees one).
    static const engine::Prefab* adUI;
    engine::Ref<engine::GameObject> ad;
    engine::Ref<engine::ui::Button> close;
    engine::Ref<engine::ui::Button> ok;
};
