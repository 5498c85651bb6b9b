#include "sdk/LoadingAD.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/analytics/DotValue.h"
#include "sdk/PelmoSdk.h"
#include "sdk/VeskAdsManager.h"

namespace {
// Reports a loading step only while dotType is shushu; otherwise nothing is sent.
void SendLoading(const std::string& value) {
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DotEvent(EnumDotEvent::AD_video_loading_v2, EnumDotItem::rewardad_loading, value);
}

void Spin(engine::Transform* t, float degrees) {
    if (t) t->SetLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}
} // namespace

void LoadingAD::Awake() {
    if (engine::Transform* t = transform()->Find("Text")) loading = t->gameObject()->GetComponent<engine::ui::Text>();
    // The close step makes su set even when the first caller gave none, so
    // that cycle still shows its video. The overlay is already closed when
    // the reward arrives; the step closes it only if no cycle began since
    // the video was asked for, so a success that reopens it keeps it open.
    engine::Ref<LoadingAD> self(this);
    su = [self, first = std::move(su)] {
        if (first) first();
        if (self && self->cycle_ == self->shownCycle_) self->gameObject()->SetActive(false);
    };
}

void LoadingAD::OnEnable() {
    ++cycle_;
    SendLoading(EnumName(EnumDotData::loading_start));
    count = 0;
    // A new cycle waits a full interval before its first poll.
    deltTime = 0.0f;
}

void LoadingAD::Update() {
    if (!loading) return;
    // The opposite signs make the two turn in opposite directions. The angles are per frame, not
    // per second.
    Spin(cirInt.get(), -0.5f);
    Spin(cirOut.get(), 1.0f);
    deltTime += engine::Time::deltaTime();
    if (deltTime >= waittime) {
        deltTime = 0.0f;
        ++count;
        Poll();
        // Poll may have closed the overlay, and then there is no text to update.
        if (!gameObject()->activeSelf()) return;
    }
    bool chinese = LanguageManager::Instance() &&
                   LanguageManager::Instance()->m_Language == EnumLanguageType::Chinese;
    // The remainder gives zero to three dots: counts 1, 2, 3 and 4 show one, two, three and none.
    if (auto* text = loading.get()) text->text = (chinese ? "加载中" : "loading") + std::string(count % 4, '.');
}

void LoadingAD::Poll() {
    // Readiness is tested first, so a video that is ready at the last poll is still shown. Without
    // a success action the cycle runs on to GiveUp.
    if (PelmoSdk::HasVideo() && su) {
        ShowVideo();
    } else if (count == kMaxPolls) {
        GiveUp();
    }
}

void LoadingAD::ShowVideo() {
    SendLoading(EnumName(EnumDotData::loading_ture));
    SendLoading(Pelmo::DotValue(waittime * static_cast<float>(count)).ToText());

    // Both outcomes share one flag: the first one that arrives is the only one.
    auto used = std::make_shared<bool>(false);
    engine::Ref<LoadingAD> self(this);
    std::string placement = sn;
    auto guard = [used, self, placement](const std::function<void()>& fn, const char* what) {
        if (*used) return;
        *used = true;
        if (!self) {
            engine::Log::Warning("LoadingAD: advert outcome for " + placement + " after its scene closed; dropped");
            return;
        }
        if (fn) engine::SafeCall(what, fn);
    };
    std::function<void()> success = [guard, fn = std::move(su)] { guard(fn, "rewarded advert success"); };
    std::function<void()> failure = [guard, fn = std::move(fail)] { guard(fn, "rewarded advert failure"); };
    su = nullptr;
    fail = nullptr;
    shownCycle_ = cycle_;

    // Closed first: without the SDK the success runs inside ShowVideo and
    // may open the overlay again.
    gameObject()->SetActive(false);
    PelmoSdk::ShowVideo(placement, std::move(success), std::move(failure));
}

void LoadingAD::GiveUp() {
    SendLoading(EnumName(EnumDotData::loading_false));
    ShowNoAD();
    // Moved to a local so that the action outlives the clearing below and can run after the
    // overlay has closed.
    std::function<void()> onFail = std::move(fail);
    su = nullptr;
    fail = nullptr;
    // Closed first, so that a failure action may open the overlay again.
    gameObject()->SetActive(false);
    if (onFail) engine::SafeCall("rewarded advert failure", onFail);
}

void LoadingAD::ShowNoAD() {
    if (!NOAD) {
        if (!mCanvas) mCanvas = engine::GameObject::Find("Canvas");
        const engine::Prefab* prefab = engine::Resources::LoadTemplate("Prefabs/NoADPanel");
        if (!prefab) {
            engine::Log::Error("LoadingAD: missing template Prefabs/NoADPanel");
            return;
        }
        engine::GameObject* panel = engine::Instantiate(*prefab, mCanvas ? mCanvas->transform() : nullptr);
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(panel->transform())) {
            rt->sizeDelta = glm::vec2(0.0f);
            rt->anchoredPosition = glm::vec2(0.0f);
        }
        panel->transform()->SetLocalScale(glm::vec3(1.0f));
        NOAD = panel;
    }
    NOAD->SetActive(true);
}
