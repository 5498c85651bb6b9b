#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A choice of one option from a list. A click opens the list: a child
// "Dropdown List" over the caption with one button "Item <i>" per option
// (label "Item Label"), above a screen-wide "Blocker" under the root canvas
// that closes it when pressed. Choosing an item sets the value and closes
// the list. The entries take the colour of the drop-down's target graphic
// and the look of its caption text.
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Texture2D> image;
    };

    UiEvent<int> onValueChanged;
    std::vector<OptionData> options;
    Ref<Text> captionText;   // shows the chosen option's text
    Ref<Image> captionImage; // shows the chosen option's image

    int value() const { return value_; }
    // Clamped to the options; calls the listeners when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    bool isExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    bool HandlesPointer(PointerEvent kind) const override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

    // Sorting orders of the open list and its blocker, above ordinary canvases.
    static constexpr int kListSortingOrder = 30000;

private:
    void Set(int value, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

} // namespace engine::ui
