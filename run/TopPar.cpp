/*
 * Runs the bar at the top of a run: back button, best score and song name. Start fills the texts
 * and slides the bar in through OnOpen; the CloseTop event slides it out through OnClose. A name
 * wider than its view scrolls: PlaceName measures it once, then Update moves it while
 * isAllowStartRectMusicAnim is set, a flag the two slides switch on and off. OnBack closes the
 * pages and loads the hall after a short delay.
 */
#include "run/TopPar.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "run/GameScriptNodeManager.h"
#include "run/GameUIManager.h"
#include "run/RunPages.h"
#include "run/ScoreManager.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {
constexpr float kBackToHall = 0.2f;
constexpr float kNameGap = 10.0f;
} // namespace

std::string TopPar::ShownName(const std::string& name) {
    const std::string suffix = kTestSuffix;
    // The size test is strict, so a name that consists of the suffix alone stays whole instead of
    // becoming empty.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

void TopPar::Awake() { AddEvent(); }
void TopPar::OnDestroy() { RemoveEvent(); }
void TopPar::AddEvent() { EventCenter::AddListener(EventEnum::CloseTop, this, &TopPar::OnClose); }
void TopPar::RemoveEvent() { EventCenter::RemoveListener(EventEnum::CloseTop, this, &TopPar::OnClose); }

void TopPar::Start() {
    ConfigCenter* config = ConfigCenter::Instance();
    // The button is hidden for a new player, for a play number of 1 or less, and also when there
    // is no config to ask.
    if (auto* b = back.get())
        if (!config || config->IsNewPlayer() || config->Play_num() <= 1) b->gameObject()->SetActive(false);

    MusicCenter* music = MusicCenter::Instance();
    const MusicItem* song = music ? &music->musicItem : nullptr;
    if (auto* text = musicName.get()) {
        // A catalogue text, shown as it is: no markup.
        text->richText = false;
        MonoRollingText::ShowFitted(text, song ? ShownName(song->musicName) : std::string());
    }

    const int best = ScoreManager::Instance() ? ScoreManager::Instance()->GetMyHighScore(song ? song->musicId : std::string(), 0) : 0;
    highScoreText = std::to_string(best);
    // A best of 0 leaves showHigh false, and the slides then don't touch the score text.
    if (highScoreText != "0") {
        if (auto* text = highScore.get()) text->text = highScoreText;
        showHigh = true;
    }

    RunPages::OnClick(back, this, &TopPar::OnBack);
    // Comes after the score is read, because OnOpen tests showHigh.
    OnOpen();
}

void TopPar::OnOpen() {
    if (showHigh)
        if (auto* text = highScore.get()) engine::tween::Scale(text->transform(), 1.0f, kSlide);
    if (auto* b = back.get()) engine::tween::AnchorPosX(static_cast<engine::ui::RectTransform*>(b->transform()), backnei, kSlide);
    engine::Ref<TopPar> self(this);
    // Scrolling is allowed only once the bar has arrived; OnClose forbids it as soon as its slide
    // starts.
    engine::tween::AnchorPosY(viewRectMusic.get(), namenei, kSlide).OnComplete([self] {
        if (auto* me = self.get()) me->isAllowStartRectMusicAnim = true;
    });
}

void TopPar::OnClose() {
    if (showHigh)
        if (auto* text = highScore.get()) engine::tween::Scale(text->transform(), 0.0f, kSlide);
    if (auto* b = back.get()) engine::tween::AnchorPosX(static_cast<engine::ui::RectTransform*>(b->transform()), backwai, kSlide);
    engine::Ref<TopPar> self(this);
    engine::tween::AnchorPosY(viewRectMusic.get(), namewai, kSlide).OnStart([self] {
        if (auto* me = self.get()) me->isAllowStartRectMusicAnim = false;
    });
}

void TopPar::OnBack() {
    // The time scale is global, so a slowed or stopped run is set back to normal before leaving.
    engine::Time::SetTimeScale(1.0f);
    const std::string name = RunPages::SongName();
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, EnumDotData::返回, EnumDotItem::view_show,
                                                           EnumDotData::关卡});
    else if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_play_v2, {EnumDotItem::action, EnumDotData::back_click,
                                                                     EnumDotItem::music_name, name});
    if (GameScriptNodeManager* registry = GameScriptNodeManager::Instance())
        if (GameUIManagerBase* pages = registry->gameUiManager.get()) {
            pages->CloseTOP();
            pages->CloseStartInit();
        }
    // The wait gives the pages just told to close some time before the scene is replaced.
    Invoke("ToHall", [] { engine::SceneManager::LoadScene("Hall"); }, kBackToHall);
}

bool TopPar::PlaceName() {
    engine::ui::RectTransform* text = rectMusicName.get();
    engine::ui::RectTransform* view = viewRectMusic.get();
    if (!text || !view) return false;
    const float textWidth = text->sizeDelta.x;
    const float viewWidth = view->sizeDelta.x;
    // A width below 1 counts as text not measured yet; returning false leaves isFirstSetPose
    // unset, so Update tries again next frame.
    if (textWidth < 1.0f) return false;
    if (textWidth <= viewWidth) {
        { glm::vec3 v = text->localPosition(); v.x = -textWidth / 2.0f; text->SetLocalPosition(v); }
    } else {
        { glm::vec3 v = text->localPosition(); v.x = -viewWidth / 2.0f; text->SetLocalPosition(v); }
        // The ends of the scroll: a view of 200 and a text of 300 give -100 - 300 - 10 = -410 on
        // the left and 100 on the right. At the left end the whole name plus the gap has passed
        // the view's edge.
        LeftPos.x = -viewWidth / 2.0f - textWidth - kNameGap;
        RightPos.x = viewWidth / 2.0f;
    }
    isFirstSetPose = true;
    return true;
}

void TopPar::Update() {
    if (!isFirstSetPose && !PlaceName()) return;
    engine::ui::RectTransform* text = rectMusicName.get();
    engine::ui::RectTransform* view = viewRectMusic.get();
    // A name that fits has had no scroll ends set by PlaceName, so it must not reach the movement
    // below.
    if (!isAllowStartRectMusicAnim || !text || !view || text->sizeDelta.x <= view->sizeDelta.x) return;
    text->SetLocalPosition(text->localPosition() - glm::vec3(animSpeed * engine::Time::deltaTime(), 0.0f, 0.0f));
    // Tests for at or past the end, since a frame's step seldom lands on it exactly; the name then
    // starts over from the right edge.
    if (text->localPosition().x <= LeftPos.x) { glm::vec3 v = text->localPosition(); v.x = RightPos.x; text->SetLocalPosition(v); }
}
