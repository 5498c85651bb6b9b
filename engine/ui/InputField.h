#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// An editable line of text. A click focuses it; typed text (from the input
// layer or a test) goes to the focused field; a press elsewhere, Submit or
// DeactivateInputField ends the edit. Its text component shows the text and
// its placeholder is shown only while the text is empty.
class InputField : public Selectable {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0; // 0: no limit, counted in UTF-8 characters

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const;
    void ActivateInputField();
    // Ends the edit (calls onEndEdit) when focused.
    void DeactivateInputField();
    // Appends typed text to the focused field; false when it is not focused.
    bool Type(const std::string& typed);
    // Removes the last character of the focused field.
    bool Backspace();
    void Submit() { DeactivateInputField(); }

    static InputField* Focused();
    // The pointer layer reports every press: one outside the focused field ends its edit.
    static void OnAnyPointerDown(GameObject* hit);

    bool HandlesPointer(PointerEvent kind) const override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void Refresh();
    std::string text_;
};

} // namespace engine::ui
