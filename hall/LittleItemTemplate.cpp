#include "hall/LittleItemTemplate.h"

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/RawImageChange.h"
#include "foundation/SetTextStr.h"

namespace {

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, glm::vec2 size) {
    engine::GameObject* o = engine::ui::CreateUI(name, parent ? parent->transform() : nullptr);
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(o->transform())) rt->sizeDelta = size;
    return o;
}

engine::GameObject* ButtonNode(const std::string& name, engine::GameObject* parent, glm::vec2 size) {
    engine::GameObject* o = Node(name, parent, size);
    auto* image = o->AddComponent<engine::ui::Image>();
    o->AddComponent<engine::ui::Button>()->targetGraphic = engine::Ref<engine::ui::Graphic>(image);
    return o;
}

} // namespace

engine::GameObject* LittleItemTemplate::Build(engine::Transform* parent) {
    engine::GameObject* row = engine::ui::CreateUI("LittleItem", parent);
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(row->transform())) rt->sizeDelta = {kWidth, kHeight};
    row->AddComponent<engine::ui::Image>();

    engine::GameObject* fmRoot = Node("FM", row, {120, 120});
    engine::GameObject* fm = Node("fm", fmRoot, {120, 120});
    fm->AddComponent<engine::ui::RawImage>();
    fm->AddComponent<RawImageChange>();
    ButtonNode("Play", fm, {60, 60});
    ButtonNode("Pause", fm, {60, 60})->SetActive(false);
    Node("Dowloading", fm, {60, 60})->AddComponent<engine::ui::Image>();
    fm->transform()->Find("Dowloading")->gameObject()->SetActive(false);

    for (const char* view : {"view_rect_music", "view_rect_singer"}) {
        engine::GameObject* v = Node(view, row, {kNameViewWidth, kTextHeight});
        const std::string textName = std::string(view) == "view_rect_music" ? "music_name" : "singer_name";
        Node(textName, v, {kNameViewWidth, kTextHeight})->AddComponent<engine::ui::Text>();
    }

    engine::GameObject* starAndLevel = Node("StarAndLevel", row, {200, 40});
    engine::GameObject* nandu = Node("nandu", starAndLevel, {100, 40});
    engine::GameObject* nanduText = Node("nanduText", nandu, {100, 40});
    nanduText->AddComponent<engine::ui::Text>();
    nanduText->AddComponent<SetTextStr>();
    engine::GameObject* xj = Node("XJ", starAndLevel, {100, 40});
    for (const char* star : {"X1", "X2", "X3"}) Node(star, xj, {30, 30})->AddComponent<engine::ui::Image>();

    ButtonNode("love", row, {50, 50});
    Node("lock", row, {kWidth, kHeight})->AddComponent<engine::ui::Image>();

    engine::GameObject* playBtn = Node("PlayBtn", row, {160, 70});
    ButtonNode("Begin", playBtn, {160, 70});
    ButtonNode("AD", playBtn, {160, 70})->SetActive(false);
    engine::GameObject* money = ButtonNode("MoneyLock", playBtn, {160, 70});
    money->SetActive(false);
    Node("Text", money, {160, 70})->AddComponent<engine::ui::Text>();
    return row;
}
