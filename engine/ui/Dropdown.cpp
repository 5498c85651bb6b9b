/*
 * Keeps a chosen index into a list of options and builds the open list from scratch at each Show.
 * Every change of value goes through Set or ClearOptions, and both end in RefreshShownValue, which
 * updates the caption. Show creates two objects, the list and a blocker behind it, and Hide
 * destroys both. The two references are the only record of the open state, so they must be set and
 * reset together.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

void Stretch(RectTransform* rt) { rt->StretchToParent(); }

void OverlayCanvas(GameObject* go, int order) {
    auto* c = go->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
}

} // namespace

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // With three options 7 becomes 2 and -1 becomes 0. The empty case stands apart because
    // std::clamp needs an upper bound no lower than the lower one, and here it would be -1.
    value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    bool changed = value != value_;
    value_ = value;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Back to the first index without calling the listeners, even if another option was chosen.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options are public and can shrink without value_ following, so an index past the end
    // shows an empty caption and no image.
    const OptionData* shown = value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* t = captionText.get()) t->text = shown ? shown->text : "";
    if (Image* i = captionImage.get()) i->sprite = shown ? shown->image : nullptr;
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    Canvas* canvas = Canvas::Of(gameObject());
    // The blocker goes under the root canvas because stretching it to a nested canvas would cover
    // only that part of the screen.
    Transform* top = canvas ? canvas->rootCanvas()->transform() : transform()->root();

    GameObject* blocker = CreateUI("Blocker", top);
    Stretch(Rt(blocker));
    // One below the list, so a press on an item reaches the item and a press elsewhere lands on
    // the blocker.
    OverlayCanvas(blocker, kListSortingOrder - 1);
    // Fully transparent, so it is left out of the draw list, yet as a graphic it still catches
    // hits.
    blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
    blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); }, this);

    float h = self->rect().height;
    // The list opens over the caption, its first entry where the caption
    // stands, so each option shows once while it is open.
    GameObject* list = CreateUI("Dropdown List", transform());
    RectTransform* lr = Rt(list);
    // Both anchors lie on the parent's top edge and the pivot is at the top, so the list is as
    // wide as the drop-down and grows downwards. With a height of 50 and four options it is 200
    // tall, and item 2 sits at -100.
    lr->anchorMin = {0, 1};
    lr->anchorMax = {1, 1};
    lr->pivot = {0.5f, 1.0f};
    lr->anchoredPosition = glm::vec2(0.0f);
    lr->sizeDelta = {0, h * static_cast<float>(options.size())};
    OverlayCanvas(list, kListSortingOrder);
    list->AddComponent<Image>();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject* item = CreateUI("Item " + std::to_string(i), list->transform());
        RectTransform* ir = Rt(item);
        ir->anchorMin = {0, 1};
        ir->anchorMax = {1, 1};
        ir->pivot = {0.5f, 1.0f};
        ir->anchoredPosition = glm::vec2(0.0f, -h * static_cast<float>(i));
        ir->sizeDelta = {0, h};
        auto* look = item->AddComponent<Image>();
        look->sprite = options[i].image;
        // The entries look like the closed drop-down: its colour, its caption's text.
        if (const Graphic* own = targetGraphic.get()) look->color = own->color;
        item->AddComponent<Button>()->onClick.AddListener(
            [this, i] {
                // The value is set first, so the listeners of onValueChanged run while the list is
                // still open.
                SetValue(i);
                Hide();
            },
            this);
        GameObject* label = CreateUI("Item Label", item->transform());
        Stretch(Rt(label));
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        if (const Text* caption = captionText.get()) {
            text->fontSize = caption->fontSize;
            text->fontStyle = caption->fontStyle;
            text->alignment = caption->alignment;
            text->color = caption->color;
        }
    }
    list_ = list;
    blocker_ = blocker;
}

void Dropdown::Hide() {
    // Deactivated at once so that the rest of this frame cannot hit them.
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        // Either reference may be empty, which makes Hide harmless on a closed drop-down;
        // OnDisable and OnDestroy rely on that.
        if (GameObject* go = r->get()) {
            go->SetActive(false);
            Object::Destroy(go);
        }
        r->Reset();
    }
}

bool Dropdown::HandlesPointer(PointerEvent kind) const {
    return kind == PointerEvent::Click || Selectable::HandlesPointer(kind);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
    // The blocker is not a child of the drop-down and would stay on screen taking presses if it
    // were not removed here.
    Selectable::OnDisable();
    Hide();
}

} // namespace engine::ui
