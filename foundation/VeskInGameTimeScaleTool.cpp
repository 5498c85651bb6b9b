/*
 * Changes the engine's time scale from keys and two buttons and shows the result on screen. Both
 * kinds of input end in the one global time scale, which Update reads back for the music's pitch
 * and for the overlay text. The tool holds no copy of the scale, so a change made elsewhere shows
 * up here too.
 */
#include "foundation/VeskInGameTimeScaleTool.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"
#include "foundation/ConfigCenter.h"
#include "foundation/SoundManager.h"

namespace VeskTools {
namespace {
engine::ui::Button* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
}
} // namespace

void VeskInGameTimeScaleTool::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The lambda reads timeScaleStep when the button is pressed, so a changed step applies from
    // the next press on.
    if (auto* b = ButtonAt(transform(), "Canvas/add")) b->onClick.AddListener([this] { ChangeTimeScale(timeScaleStep); }, this);
    if (auto* b = ButtonAt(transform(), "Canvas/sub")) b->onClick.AddListener([this] { ChangeTimeScale(-timeScaleStep); }, this);
    if (engine::Transform* t = transform()->Find("Canvas/region")) tex = t->gameObject()->GetComponent<engine::ui::Text>();
}

void VeskInGameTimeScaleTool::ChangeTimeScale(float by) {
    // Steps add up: from 1.0, two presses of plus with the default step ask for 1.6.
    engine::Time::SetTimeScale(engine::Time::timeScale() + by);
}

void VeskInGameTimeScaleTool::Update() {
    // Written again each frame, so the label follows a region chosen after this tool woke.
    if (auto* label = tex.get())
        if (ConfigCenter* config = ConfigCenter::Instance()) label->text = "当前地区:" + config->country_ID;

    if (engine::Keyboard::GetKeyDown(plusKey)) ChangeTimeScale(timeScaleStep);
    if (engine::Keyboard::GetKeyDown(normalKey)) engine::Time::SetTimeScale(1.0f);
    if (engine::Keyboard::GetKeyDown(minusKey)) ChangeTimeScale(-timeScaleStep);
    if (engine::Keyboard::GetKeyDown(setGUIShow)) isShow = !isShow;

    // Comes after the keys, so the pitch already follows a change made in this same frame.
    if (SoundManager* sound = SoundManager::Instance())
        if (auto* music = sound->_audioSource.get()) music->SetPitch(engine::Time::timeScale());

    if (isShow) {
        char scale[32];
        // %g keeps six significant digits and drops trailing zeros, so the float nearest 1.3
        // prints as 1.3 and 1.0 as 1.
        std::snprintf(scale, sizeof scale, "%g", static_cast<double>(engine::Time::timeScale()));
        engine::DebugOverlay::Label({10, 30, 0, 0},
                                    std::string("<size=24><color=white>时间流速：<color=green>") + scale +
                                        "</color></color></size>",
                                    guiStyle);
    }
}

} // namespace VeskTools
