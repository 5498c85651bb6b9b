/*
 * Places a text inside its view and scrolls it when it is the wider of the two. Update calls
 * CalculatePos until the text has a width, which sets the start position and the wrap limits, then
 * moves the text while isRolling is set.
 */
#include "foundation/MonoRollingText.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void MonoRollingText::Update() {
    auto* view = ViewRect.get();
    auto* text = TextRect.get();
    if (!view || !text) return;
    if (!hasBeenCalculatePos && !CalculatePos()) return; // a text of zero width is laid out later
    if (!isRolling || text->sizeDelta.x <= view->rect().width) return;

    float step = rollSpeed * engine::Time::deltaTime();
    text->SetPosition(text->position() + text->rotation() * glm::vec3(-step, 0.0f, 0.0f));
    // The step is taken in world space along the text's own axis, but the limits are local x
    // values.
    if (text->localPosition().x < xLeft) { glm::vec3 v = text->localPosition(); v.x = xRight; text->SetLocalPosition(v); }
}

void MonoRollingText::ShowFitted(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    text->text = value;
    // Measured after the new text is set, since the width depends on it.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(text->transform())) rect->sizeDelta.x = text->PreferredWidth();
}

void MonoRollingText::BeginRolling() { isRolling = true; }

void MonoRollingText::StopRolling(bool isFirstPos) {
    isRolling = false;
    if (!isFirstPos) return;
    // If the text has no width now, the flag stays false and Update tries again each frame.
    hasBeenCalculatePos = false;
    CalculatePos();
}

bool MonoRollingText::CalculatePos() {
    auto* view = ViewRect.get();
    auto* text = TextRect.get();
    if (!view || !text) return false;
    float textWidth = text->sizeDelta.x;
    if (textWidth < 1.0f) return false;
    float viewWidth = view->rect().width;
    glm::vec3 position = text->localPosition();
    float& x = position.x;
    if (viewWidth >= textWidth) {
        switch (beginPosEnum) {
        case RollingTextBeginPosEnum::LeftEdge: x = -viewWidth * 0.5f; break;
        case RollingTextBeginPosEnum::RightEdge: x = viewWidth * 0.5f - textWidth * 0.5f; break;
        case RollingTextBeginPosEnum::Mid: x = -textWidth * 0.5f; break;
        case RollingTextBeginPosEnum::FirstPlace: break;
        default:
            throw std::logic_error("rolling text start position " +
                                   std::to_string(static_cast<int>(beginPosEnum)) + " is not one of the four");
        }
    } else {
        x = -viewWidth * 0.5f;
        // For a view of 400 and a text of 600 the text starts at -200, runs to -1010 and comes
        // back at 200.
        xLeft = -textWidth - viewWidth - 10.0f;
        xRight = viewWidth * 0.5f;
    }
    text->SetLocalPosition(position);
    hasBeenCalculatePos = true;
    return true;
}
