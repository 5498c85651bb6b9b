/*
 * Edits a string that at most one focused field receives at a time. Typing, deleting and setting
 * text all meet in Set, which applies the limit, refreshes the visuals and then calls listeners.
 * Focus is a single reference shared by the fields, and each way of ending an edit goes through
 * DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/ShutdownHook.h"

namespace engine::ui {
namespace {

Ref<InputField> focused;

std::size_t Utf8Length(const std::string& s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character, so only the others count: "é" is C3 A9 and
    // adds one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The first max characters of s, never cutting a character in half.
std::string Utf8Prefix(const std::string& s, std::size_t max) {
    std::size_t count = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops at the start of the first character too many, so the last one kept has all its
            // bytes: "aéb" cut to 2 gives three bytes.
            if (count == max) break;
            ++count;
        }
    }
    return s.substr(0, i);
}

void RegisterReset() { static const ShutdownHook hook([] { focused.Reset(); }); }

} // namespace

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Set(std::string text, bool notify) {
    if (characterLimit > 0 && Utf8Length(text) > static_cast<std::size_t>(characterLimit))
        text = Utf8Prefix(text, characterLimit);
    // Compared after the cut, so typing into a full field calls no listener.
    bool changed = text != text_;
    text_ = std::move(text);
    Refresh();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

bool InputField::isFocused() const { return focused.get() == this; }

InputField* InputField::Focused() { return focused.get(); }

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    RegisterReset();
    // The other field ends its edit before this one takes the focus, so its onEndEdit listeners
    // find no field focused.
    if (InputField* other = focused.get()) other->DeactivateInputField();
    focused = this;
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the listeners run, so one that calls Submit or disables the field does not
    // end the edit twice.
    focused.Reset();
    onEndEdit.Invoke(text_);
}

bool InputField::Type(const std::string& typed) {
    if (!isFocused()) return false;
    SetText(text_ + typed);
    return true;
}

bool InputField::Backspace() {
    if (!isFocused()) return false;
    // True although nothing is removed: the result tells whether the field had the focus.
    if (text_.empty()) return true;
    // Steps back over continuation bytes to the character's first byte, so "aé" becomes "a" and
    // not a broken sequence.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    SetText(text_.substr(0, i));
    return true;
}

void InputField::OnAnyPointerDown(GameObject* hit) {
    InputField* f = focused.get();
    if (!f) return;
    // A hit on a child of the field, such as its text, still counts as inside. A press over
    // nothing ends the edit.
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t == f->transform()) return;
    f->DeactivateInputField();
}

bool InputField::HandlesPointer(PointerEvent kind) const {
    return kind == PointerEvent::Click || Selectable::HandlesPointer(kind);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

} // namespace engine::ui
