/*
 * Draws the gift progress bar out of generated lines and points, and stores the new progress.
 * Awake works out the width from the screen and must have run before Init measures the segments.
 * Init lays out a background row and then the collected one, each layer with its own running x in
 * cursor_. Unless PlayerCenter reports a loss, it then fills one more segment and brings up its
 * point; only the win that completes the gift leads to the completion action.
 */
#include "results/AwardSlider.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PlayerCenter.h"
#include "results/AwardSliderImg.h"
#include "results/AwardSliderLine.h"

namespace {
std::shared_ptr<engine::Texture2D> Named(const char* name) {
    auto t = std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    t->name = name;
    return t;
}
engine::ui::RectTransform* Rect(engine::Transform* t) { return static_cast<engine::ui::RectTransform*>(t); }
} // namespace

void AwardSlider::Awake() {
    if (!my_Rt) my_Rt = Rect(transform());
    // The pictures are scene values; plain named ones stand in when none are set.
    if (!lineYes) lineYes = Named("lineYes");
    if (!lineNo) lineNo = Named("lineNo");
    if (!awardYes) awardYes = Named("awardYes");
    if (!awardNo) awardNo = Named("awardNo");
    if (!awardLast) awardLast = Named("awardLast");
    if (!awardLastNoLight) awardLastNoLight = Named("awardLastNoLight");
    const int w = engine::SystemInfo::screenWidth();
    const int h = std::max(1, engine::SystemInfo::screenHeight());
    // Screen width at a height of 1920 units, less 420: a 1080 by 1920 screen gives wid = 660 and
    // areaWid = 710. The floor of 1 on the height keeps this from dividing by zero.
    wid = static_cast<float>(w) * 1920.0f / static_cast<float>(h) - 420.0f;
    areaWid = wid + 50.0f;
    if (auto* rt = my_Rt.get()) rt->sizeDelta.x = wid;
    if (auto* rt = parentAlready.get()) rt->sizeDelta = {wid, my_Rt ? my_Rt->sizeDelta.y : 0.0f};
}

// Shares out what max points and the last picture leave of areaWid; max must be at least 1. With
// areaWid 710 and max 5 that is (710 - 285 - 99) / 5 = 65.2.
float AwardSlider::SegmentWidth(int max) const {
    return (areaWid - pointWid * static_cast<float>(max) - awardWid) / static_cast<float>(max);
}

// Clamping first lets an overlarge stored value still finish the gift: with max 5, already 7
// counts as 4, so a win wraps to 0 and a loss gives 4. A max below 1 must leave early, as
// std::clamp needs its bounds in order.
int AwardSlider::NextProgress(int already, int max, bool lost) {
    if (max < 1) return already;
    const int a = std::clamp(already, 0, max - 1);
    if (lost) return a;
    return a + 1 == max ? 0 : a + 1;
}

AwardSliderLine* AwardSlider::AddLine(engine::Transform* parent, float width,
                                      const std::shared_ptr<engine::Texture2D>& sprite, float fill) {
    const int layer = parent == transform() ? 0 : 1;
    engine::GameObject* go = engine::ui::CreateUI("line", parent);
    auto* rt = Rect(go->transform());
    rt->anchorMin = rt->anchorMax = {0.0f, 0.5f};
    // With anchor and pivot both on the left, cursor_ is the left edge of the new piece, and
    // adding its width gives the next one.
    rt->pivot = {0.0f, 0.5f};
    rt->sizeDelta = {width, 12.0f};
    rt->anchoredPosition = {cursor_[layer], 0.0f};
    cursor_[layer] += width;
    auto* image = go->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    image->sprite = sprite;
    image->type = engine::ui::Image::Type::Filled;
    image->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    image->fillAmount = fill;
    return go->AddComponent<AwardSliderLine>();
}

AwardSliderImg* AwardSlider::AddPoint(engine::Transform* parent, const std::shared_ptr<engine::Texture2D>& sprite,
                                      glm::vec2 size, bool childShown) {
    const int layer = parent == transform() ? 0 : 1;
    engine::GameObject* go = engine::ui::CreateUI("point", parent);
    auto* rt = Rect(go->transform());
    rt->anchorMin = rt->anchorMax = {0.0f, 0.5f};
    rt->pivot = {0.0f, 0.5f};
    rt->sizeDelta = size;
    rt->anchoredPosition = {cursor_[layer], 0.0f};
    cursor_[layer] += size.x;
    auto* image = go->AddComponent<engine::ui::Image>();
    image->raycastTarget = false;
    image->sprite = sprite;
    engine::GameObject* light = engine::ui::CreateUI("light", go->transform());
    auto* glow = light->AddComponent<engine::ui::Image>();
    glow->raycastTarget = false;
    glow->sprite = pointLight;
    Rect(light->transform())->sizeDelta = size;
    light->SetActive(childShown);
    // Added last, because its Awake looks for the Image and the first child made above.
    return go->AddComponent<AwardSliderImg>();
}

void AwardSlider::Init(int already, int max, bool win, std::function<void()> onComplete) {
    if (max < 1) return; // the table check refuses such gifts
    const int a = std::clamp(already, 0, max - 1);
    const float seg = SegmentWidth(max);
    const glm::vec2 point{pointWid, pointWid};
    cursor_[0] = cursor_[1] = 0;
    for (int i = 0; i < max; ++i) {
        AddLine(transform(), i == 0 ? seg / 2 : seg, lineNo, 1.0f);
        const bool last = i == max - 1;
        AddPoint(transform(), last ? awardLastNoLight : awardYes, last ? kLastNoLightSize : point, false);
    }
    engine::Transform* collected = parentAlready ? parentAlready->transform() : transform();
    // Repeats the background's order and widths so the rows line up: a = 2 gives half line, point,
    // line, point, and a = 0 draws nothing.
    for (int i = 0; i < 2 * a; ++i) {
        if (i % 2 == 0)
            AddLine(collected, i == 0 ? seg / 2 : seg, lineYes, 1.0f);
        else
            AddPoint(collected, awardYes, point, true);
    }
    PlayerCenter* player = PlayerCenter::Instance();
    const bool lost = player && player->gameResult == kLose;
    if (lost) {
        if (a != already) engine::SecurePrefs::SetInt(kAlreadyKey, a);
        return;
    }
    AwardSliderLine* line = AddLine(collected, a == 0 ? seg / 2 : seg, lineYes, 0.0f);
    const int progress = NextProgress(a, max, false);
    engine::Ref<AwardSliderImg> step;
    if (max == a + 1) {
        AwardSliderImg* p = AddPoint(collected, awardLastNoLight, {awardWid, awardHeight}, false);
        step = p;
        // The last point keeps its unlit picture until the line's callback; if the point is gone
        // by then, onComplete does not run.
        line->Anim([this, step, onComplete] {
            AwardSliderImg* p = step.get();
            if (!p) return;
            if (auto* i = p->img.get()) i->sprite = awardLast;
            p->transform()->SetLocalScale(glm::vec3(kLastPointScale));
            p->Animlast(onComplete);
        });
    } else {
        AwardSliderImg* p = AddPoint(collected, awardYes, point, false);
        // Starts at zero scale, light included, since AwardSliderImg::Anim grows both to full
        // size.
        p->transform()->SetLocalScale(glm::vec3(0.0f));
        if (auto* c = p->child.get()) c->transform()->SetLocalScale(glm::vec3(0.0f));
        step = p;
        line->Anim([step] {
            if (AwardSliderImg* p = step.get()) p->Anim();
        });
    }
    // Stored without waiting for the animation, so leaving during it does not lose the win.
    engine::SecurePrefs::SetInt(kAlreadyKey, progress);
}
