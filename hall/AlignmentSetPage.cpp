/*
 * Lets the player match a marker to a repeating test clip and stores the offset he picks. Awake
 * measures the line's travel and speed, OnEnable starts the clip and loads the stored offset, and
 * FixedUpdate moves the line and restarts it together with the clip. The step buttons change only
 * the page's own copy of the offset; OnBtnConfirm hands it to ConfigCenter. The hall's music is
 * paused meanwhile and resumed once, on confirm or on disable, whichever comes first.
 */
#include "hall/AlignmentSetPage.h"

#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigCenter.h"
#include "foundation/SoundManager.h"

namespace {
// Null when the path is missing or the node there has no RectTransform; Awake relies on this to
// detect an incomplete page.
engine::ui::RectTransform* RectAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? dynamic_cast<engine::ui::RectTransform*>(t) : nullptr;
}
} // namespace

std::string AlignmentSetPage::OffsetText(float offset) {
    char buf[32];
    // A tiny negative rest left by stepping up and down, such as -0.000001, would print as
    // "-0.00s".
    std::snprintf(buf, sizeof buf, "%.2fs", static_cast<double>(offset));
    // "-0.00s" is not a number anyone set.
    if (std::string(buf) == "-0.00s") return "0.00s";
    return buf;
}

void AlignmentSetPage::Awake() {
    engine::Transform* root = transform();
    if (!baseBg) baseBg = engine::Ref<engine::ui::RectTransform>(RectAt(root, "BasePng"));
    if (!line) line = engine::Ref<engine::ui::RectTransform>(RectAt(root, "BasePng/Line"));
    if (!pLine) pLine = engine::Ref<engine::ui::RectTransform>(RectAt(root, "BasePng/pLine"));
    if (!source) source = engine::Ref<engine::AudioSource>(gameObject()->GetOrAddComponent<engine::AudioSource>());
    if (!timeUI)
        if (engine::Transform* t = root->Find("DelayTime"))
            timeUI = engine::Ref<engine::ui::Text>(t->gameObject()->GetComponent<engine::ui::Text>());
    // Leaving here keeps found_ and validClip_ false: the offset can still be shown and confirmed,
    // but no clip plays and no line moves.
    if (!baseBg || !line) return;
    found_ = true;
    basePos = line->anchoredPosition;
    baseY = basePos.y;
    stopY = line->rect().height - baseBg->rect().height;
    const float length = clip ? clip->length() : 0.0f;
    validClip_ = length > 0.0f;
    // The line travels from start to end in exactly the clip's length.
    offsetV = validClip_ ? glm::vec2(0.0f, (baseY - stopY) / length) : glm::vec2(0.0f);
    if (pLine) markerY_ = pLine->anchoredPosition.y;
    if (pLineU) heightU_ = pLineU->sizeDelta.y;
    if (pLineB) heightB_ = pLineB->sizeDelta.y;
}

void AlignmentSetPage::OnEnable() {
    if (found_) line->anchoredPosition = basePos;
    if (SoundManager* sound = SoundManager::Instance()) {
        // Set only if music was really playing, so that ResumeHall does not start a hall that was
        // silent before.
        if (sound->CheckNowPlay()) pausedHall_ = true;
        sound->AudioPause();
    }
    if (auto* s = source.get(); s && validClip_) {
        // FixedUpdate does the repeating. A looping source would never stop playing, and the line
        // would never be sent back to the top.
        s->SetLoop(false);
        s->SetClip(clip);
        s->Play();
    }
    if (auto* c = lineClone.get()) engine::GameObject::Destroy(c->gameObject());
    lineClone.Reset();
    if (ConfigCenter* config = ConfigCenter::Instance()) offset = config->Alignment_offset();
    ShowOffset();
}

void AlignmentSetPage::OnDisable() {
    // Left without confirming: the hall's music goes on all the same.
    ResumeHall();
}

void AlignmentSetPage::ResumeHall() {
    if (!pausedHall_) return;
    // Cleared before resuming, so the OnDisable that follows a confirm does not resume a second
    // time.
    pausedHall_ = false;
    if (SoundManager* sound = SoundManager::Instance()) sound->AudioUnPause();
}

void AlignmentSetPage::FixedUpdate() {
    if (!found_ || !validClip_) return;
    engine::ui::RectTransform* l = line.get();
    engine::AudioSource* s = source.get();
    if (!l || !s) return;
    // A new round needs both ends: the line at the bottom and the clip finished. If the clip ends
    // first, the line falls on to stopY; if the line is first, it keeps falling until the clip
    // ends.
    if (l->anchoredPosition.y <= stopY && !s->isPlaying()) {
        l->anchoredPosition = basePos;
        s->Play();
    }
    if (s->isPlaying() || l->anchoredPosition.y > stopY) {
        glm::vec2 p = l->anchoredPosition;
        l->anchoredPosition = p - offsetV * engine::Time::deltaTime();
    }
}

void AlignmentSetPage::ShowOffset() {
    if (auto* t = timeUI.get()) t->text = OffsetText(offset);
    // The marker sits where the offset puts it, also after a restart or an
    // earlier visit left without confirming.
    const float shift = offset / kStep * (baseY - stopY) / kStepsOfTravel;
    // With 600 units of travel one step is 4 units, so offset 0.1 is 5 steps and shifts by 20:
    // marker up 20, pLineB 20 longer, pLineU 20 shorter. All start from the values measured in
    // Awake, so repeated calls do not add up.
    if (auto* m = pLine.get()) m->anchoredPosition = glm::vec2(m->anchoredPosition.x, markerY_ + shift);
    if (auto* b = pLineB.get()) b->sizeDelta.y = heightB_ + shift;
    if (auto* u = pLineU.get()) u->sizeDelta.y = heightU_ - shift;
}

void AlignmentSetPage::addBtn() {
    if (offset >= kMax) return;
    offset += kStep;
    ShowOffset();
}

void AlignmentSetPage::subBtn() {
    if (offset <= kMin) return;
    offset -= kStep;
    ShowOffset();
}

void AlignmentSetPage::LineClone() {
    engine::ui::RectTransform* l = line.get();
    engine::ui::RectTransform* bg = baseBg.get();
    if (!l || !bg) return;
    // The first call builds the copy and later calls only move it to the line's present place;
    // OnEnable removes it for the next visit.
    if (!lineClone) {
        engine::GameObject* copy = engine::ui::CreateUI(l->gameObject()->name() + "(Clone)", bg);
        auto* rt = static_cast<engine::ui::RectTransform*>(copy->transform());
        rt->anchorMin = l->anchorMin;
        rt->anchorMax = l->anchorMax;
        rt->pivot = l->pivot;
        rt->sizeDelta = l->sizeDelta;
        if (const auto* look = l->gameObject()->GetComponent<engine::ui::Image>()) {
            auto* image = copy->AddComponent<engine::ui::Image>();
            image->color = look->color;
            image->sprite = look->sprite;
            image->raycastTarget = false;
        }
        lineClone = engine::Ref<engine::ui::RectTransform>(rt);
    }
    engine::ui::RectTransform* c = lineClone.get();
    c->SetLocalScale(glm::vec3(1.0f));
    c->anchoredPosition = l->anchoredPosition;
    // Zero left and right offsets stretch the copy across the full width between its anchors; y is
    // read back so the height just set stays.
    c->SetOffsetMin({0.0f, c->offsetMin().y});
    c->SetOffsetMax({0.0f, c->offsetMax().y});
}

void AlignmentSetPage::OnBtnConfirm() {
    if (ConfigCenter* config = ConfigCenter::Instance()) config->SetAlignment_offset(offset);
    ResumeHall();
}
