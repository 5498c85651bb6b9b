/*
 * Connects a button to one advert prompt shared under the scene's canvas and hands the player's
 * yes or no to that button's CallBack. OnEnable has to run before OpenADUI, which does nothing
 * without the canvas found there. Each opening reuses the prompt already under the canvas or
 * builds one from the template, then rebinds both answers and shows it.
 */
#include "sdk/OpenAD.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

const engine::Prefab* OpenAD::adUI = nullptr;

namespace {
const bool kResetRegistered = [] {
    engine::Engine::OnShutdown([] { OpenAD::adUI = nullptr; });
    return true;
}();

engine::ui::Button* ButtonAt(engine::GameObject* root, const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
}
} // namespace

void OpenAD::OnEnable() {
    btn = gameObject()->GetComponent<engine::ui::Button>();
    engine::GameObject* canvasObject = engine::GameObject::Find("Canvas");
    canvas = canvasObject ? canvasObject->transform() : nullptr;
    if (!adUI) adUI = engine::Resources::LoadTemplate("Prefabs/ADUI");
    if (auto* b = btn.get()) {
        // OnEnable runs again whenever the button is re-enabled, and without this one click would
        // call OpenADUI once per enable. It also drops listeners added elsewhere before this
        // point.
        b->onClick.RemoveAllListeners();
        engine::Ref<OpenAD> self(this);
        b->onClick.AddListener([self] { if (auto* s = self.get()) s->OpenADUI(); }, this);
    }
}

void OpenAD::OpenADUI() {
    engine::Transform* parent = canvas.get();
    if (!parent) return;
    engine::GameObject* prompt = nullptr;
    // An instance is looked up by the template's name plus "(Clone)", so a prompt hidden by an
    // earlier answer is found whichever button built it.
    if (engine::Transform* existing = parent->Find("ADUI(Clone)")) {
        prompt = existing->gameObject();
    } else {
        if (!adUI) {
            engine::Log::Error("OpenAD: missing template Prefabs/ADUI");
            return;
        }
        prompt = engine::Instantiate(*adUI, parent);
        prompt->transform()->SetLocalPosition(glm::vec3(0.0f));
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(prompt->transform())) {
            rt->anchoredPosition = glm::vec2(0.0f);
            rt->sizeDelta = glm::vec2(0.0f);
        }
        prompt->transform()->SetLocalScale(glm::vec3(1.0f));
    }
    ad = prompt;
    close = ButtonAt(prompt, "non");
    ok = ButtonAt(prompt, "ok");

    // The prompt is shared by every button of the canvas: each opening
    // rebinds its answers to the button that opened it.
    engine::Ref<OpenAD> self(this);
    engine::Ref<engine::GameObject> shown(prompt);
    // CallBack runs while the prompt is still shown; with no CallBack the answer just closes it.
    auto answer = [self, shown](bool yes) {
        if (auto* s = self.get(); s && s->CallBack) s->CallBack(yes);
        if (auto* p = shown.get()) p->SetActive(false);
    };
    if (auto* b = close.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([answer] { answer(false); });
    }
    if (auto* b = ok.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([answer] { answer(true); });
    }
    prompt->SetActive(true);
}
