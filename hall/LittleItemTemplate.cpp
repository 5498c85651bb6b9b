#include "hall/LittleItemTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/RawImageChange.h"
#include "foundation/SetTextStr.h"
#include "foundation/UiArt.h"
#include "foundation/UiBuild.h"

namespace {

using engine::ui::RectTransform;

constexpr glm::vec4 kRowColor{0.16f, 0.18f, 0.33f, 0.95f};
constexpr glm::vec4 kBegin{0.2f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec4 kAdvert{0.55f, 0.35f, 0.9f, 1.0f};
constexpr glm::vec4 kCoin{0.98f, 0.75f, 0.18f, 1.0f};
constexpr glm::vec4 kLock{0.0f, 0.0f, 0.0f, 0.35f};
constexpr glm::vec4 kCoverWait{0.24f, 0.27f, 0.46f, 1.0f}; // the cover's place until its picture arrives

// The row's pieces hang under objects, not transforms.
engine::GameObject* Node(const std::string& name, engine::GameObject* parent, glm::vec2 pos, glm::vec2 size) {
    return UiBuild::Node(name, parent ? parent->transform() : nullptr, pos, size);
}

using UiBuild::Picture;

engine::GameObject* ButtonNode(const std::string& name, engine::GameObject* parent, glm::vec2 pos, glm::vec2 size,
                               glm::vec4 color, const char* picture = "round") {
    engine::GameObject* o = Node(name, parent, pos, size);
    auto* image = UiArt::Show(Picture(o, color, true), picture);
    o->AddComponent<engine::ui::Button>()->targetGraphic = engine::Ref<engine::ui::Graphic>(image);
    return o;
}

engine::ui::Text* Words(const std::string& name, engine::GameObject* parent, glm::vec2 pos, glm::vec2 size, int fontSize,
                        const std::string& text = "") {
    auto* t = Node(name, parent, pos, size)->AddComponent<engine::ui::Text>();
    t->fontSize = fontSize;
    t->text = text;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    return t;
}

} // namespace

engine::GameObject* LittleItemTemplate::Build(engine::Transform* parent) {
    engine::GameObject* row = engine::ui::CreateUI("LittleItem", parent);
    if (auto* rt = dynamic_cast<RectTransform*>(row->transform())) {
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.0f, 1.0f};
        rt->sizeDelta = {kWidth, kHeight};
    }
    // The row's own image takes the taps that preview it (and the highlight).
    UiArt::Show(Picture(row, kRowColor, true), "round");
    const glm::vec2 centre{kWidth / 2, -kHeight / 2}; // the row's middle from its top-left pivot
    auto at = [&](float x, float y) { return centre + glm::vec2(x, y); };
    auto rectOf = [](engine::GameObject* o) { return static_cast<RectTransform*>(o->transform()); };
    // Children are placed from the row's middle.
    auto centred = [&](engine::GameObject* o) {
        rectOf(o)->anchorMin = rectOf(o)->anchorMax = {0.0f, 1.0f};
        return o;
    };

    engine::GameObject* fmRoot = centred(Node("FM", row, at(-310, 0), {60, 60}));
    UiArt::Show(Picture(fmRoot, kCoverWait, false), "round");
    engine::GameObject* fm = Node("fm", fmRoot, {0, 0}, {60, 60});
    // Drawn once the cover arrives (RawImageChange).
    fm->AddComponent<engine::ui::RawImage>()->SetEnabled(false);
    fm->AddComponent<RawImageChange>();
    ButtonNode("Play", fm, {0, 0}, {30, 30}, {1, 1, 1, 0.85f}, "play");
    ButtonNode("Pause", fm, {0, 0}, {30, 30}, {1, 0.85f, 0.3f, 0.9f}, "pause")->SetActive(false);
    Picture(Node("Dowloading", fm, {0, 0}, {30, 30}), {1, 1, 1, 0.8f}, false)->gameObject()->SetActive(false);

    for (const char* view : {"view_rect_music", "view_rect_singer"}) {
        const bool music = std::string(view) == "view_rect_music";
        engine::GameObject* v = centred(Node(view, row, at(-100, music ? 13 : -15), {kNameViewWidth, kTextHeight}));
        v->AddComponent<engine::ui::RectMask2D>();
        // The text hangs from its left edge, which starts at the view's left:
        // a row whose preview plays from its first frame scrolls from there.
        engine::ui::Text* text = Words(music ? "music_name" : "singer_name", v, {-kNameViewWidth / 2, 0},
                                       {kNameViewWidth, kTextHeight}, music ? 22 : 17);
        static_cast<RectTransform*>(text->transform())->pivot = {0.0f, 0.5f};
        text->alignment = engine::ui::TextAnchor::MiddleLeft;
        if (!music) text->color = {0.75f, 0.78f, 0.9f, 1.0f};
    }

    engine::GameObject* starAndLevel = centred(Node("StarAndLevel", row, at(95, 0), {100, 60}));
    engine::GameObject* nandu = Node("nandu", starAndLevel, {0, 13}, {100, 26});
    engine::ui::Text* level = Words("nanduText", nandu, {0, 0}, {100, 26}, 18);
    level->gameObject()->AddComponent<SetTextStr>();
    engine::GameObject* xj = Node("XJ", starAndLevel, {0, -14}, {90, 24});
    float x = -28;
    for (const char* star : {"X1", "X2", "X3"}) {
        UiArt::Show(Picture(Node(star, xj, {x, 0}, {20, 20}), glm::vec4(1.0f), false), "star_off");
        x += 28;
    }

    centred(ButtonNode("love", row, at(205, 0), {34, 34}, {1, 1, 1, 1}, "heart_line"));
    // The lock shades the row without taking its taps.
    engine::GameObject* lock = Node("lock", row, {0, 0}, {kWidth, kHeight});
    rectOf(lock)->StretchToParent();
    UiArt::Show(Picture(lock, kLock, false), "round");

    engine::GameObject* playBtn = centred(Node("PlayBtn", row, at(295, 0), {100, 48}));
    // Begin starts hidden: only an unlocked row shows it, with its start
    // action, so a song of a kind the row does not sell shows just its lock.
    engine::GameObject* begin = ButtonNode("Begin", playBtn, {0, 0}, {100, 48}, kBegin);
    begin->SetActive(false);
    Words("Text", begin, {0, 0}, {100, 48}, 20)->gameObject()->AddComponent<SetTextStr>()->SettingKey("Play");
    engine::GameObject* ad = ButtonNode("AD", playBtn, {0, 0}, {100, 48}, kAdvert);
    ad->SetActive(false);
    Words("Label", ad, {0, 0}, {100, 48}, 16)->gameObject()->AddComponent<SetTextStr>()->SettingKey("AD");
    engine::GameObject* money = ButtonNode("MoneyLock", playBtn, {-100, 0}, {90, 48}, kCoin);
    money->SetActive(false);
    Words("Text", money, {0, 0}, {90, 48}, 20)->color = {0.15f, 0.1f, 0.0f, 1.0f};
    return row;
}
