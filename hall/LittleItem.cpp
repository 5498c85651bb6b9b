/*
 * Runs one song row: its cover, names, stars and heart, its preview playback, its unlocking by
 * coins or advert, and the start of the game. Make fills the row and calls ItemInfoInit, which
 * settles the unlock state and wires the buttons to match. Unlocks go through MarkUnlocked, which
 * saves them, and then playGame, which hands the song to MusicCenter and loads the next scene.
 * Rows share two states: MusicCenter's nowPlaBgm, the one row being previewed, and StartLoad,
 * which lets only one start through per scene load. Loader callbacks hold a Ref and check it, as
 * the row may be gone by then.
 */
#include "hall/LittleItem.h"

#include <charconv>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CoinStarManager.h"
#include "foundation/EventCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/RawImageChange.h"
#include "foundation/SetTextStr.h"
#include "foundation/SoundManager.h"
#include "foundation/analytics/EnumADName.h"
#include "foundation/analytics/EnumDotData.h"
#include "foundation/analytics/EnumDotEvent.h"
#include "foundation/analytics/EnumDotItem.h"
#include "hall/CoinLess.h"
#include "hall/HallCNManager.h"
#include "sdk/LoadingAD.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

#include <glm/gtc/quaternion.hpp>

// Holds the scene load count at which a game start was made, or -1 for none. A start is pending
// while LoadCount still equals it: a start made at count 4 blocks every further one until the
// count moves on, so nothing has to clear the lock. The inner lambda runs once, which registers
// the shutdown hook once.
int& LittleItem::StartLoad() {
    static int& load = []() -> int& {
        static int value = -1;
        // Each engine run starts with no start pending.
        engine::Engine::OnShutdown([] { value = -1; });
        return value;
    }();
    return load;
}

namespace {

constexpr const char* kHall = "Hall";
constexpr const char* kResult = "GameResult";

// A missing path or component gives an empty Ref, so callers test the result instead of relying on
// the prefab's layout. Transform types are cast from the transform itself rather than looked up as
// components.
template <typename T>
engine::Ref<T> Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    if (!t) return {};
    if constexpr (std::is_base_of_v<engine::Transform, T>)
        return engine::Ref<T>(dynamic_cast<T*>(t));
    else
        return engine::Ref<T>(t->gameObject()->GetComponent<T>());
}

void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

void SetActive(engine::Transform* root, const std::string& path, bool active) {
    if (engine::Transform* t = root->Find(path)) t->gameObject()->SetActive(active);
}

// What one difficulty decides: the label's text key, its colour in 0 to 255 channels, and the
// suffix of the beat map's name.
struct Level {
    const char* key;
    glm::vec3 rgb;
    const char* suffix;
};

Level LevelOf(const std::string& exLevel) {
    if (exLevel == "hard") return {"Hall_MusicItem_03", {255, 180, 0}, "_hard"};
    if (exLevel == "superhard") return {"Hall_MusicItem_04", {243, 82, 0}, "_superhard"};
    // Any other level, the empty one included, counts as easy.
    return {"Hall_MusicItem_02", {75, 249, 255}, "_easy"};
}

bool InScene(const char* name) { return engine::SceneManager::ActiveSceneName() == name; }

// Shows a name or singer on one line at its natural width, so the view
// clips a long one and the marquee can scroll it.
void ShowName(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    text->horizontalOverflow = engine::ui::Text::HorizontalWrap::Overflow;
    MonoRollingText::ShowFitted(text, value);
}

} // namespace

// The whole text must be a number: "120" passes, while "", "12a" and a value too big for int fail.
// For "12a" cost has already been set to 12, so callers must go by the return value and not by
// cost.
bool LittleItem::ParseCost(const std::string& text, int& cost) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, cost);
    if (text.empty() || ec != std::errc() || ptr != end) {
        engine::Log::Warning("song price is not a whole number: \"" + text + "\"");
        return false;
    }
    return true;
}

const char* LittleItem::LevelKey(const std::string& exLevel) { return LevelOf(exLevel).key; }

// Puts the level's suffix before the last five characters, the length of ".json": "song1.json" at
// level "hard" becomes "song1_hard.json". A name shorter than five characters comes back
// unchanged. Calling it on its own result would add a second suffix.
std::string LittleItem::BeatMapName(const std::string& name, const std::string& level) {
    if (name.size() < 5) return name;
    std::string out = name;
    out.insert(out.size() - 5, LevelOf(level).suffix);
    return out;
}

// These look-ups must come before ItemInfoInit: GiveBeginStart returns silently while beginBtn is
// empty, which would leave the Begin button without an action.
void LittleItem::Awake() {
    engine::Transform* root = transform();
    beginBtn = Child<engine::ui::Button>(root, "PlayBtn/Begin");
    adBtn = Child<engine::ui::Button>(root, "PlayBtn/AD");
    coinBtn = Child<engine::ui::Button>(root, "PlayBtn/MoneyLock");
    play = Child<engine::ui::Button>(root, "FM/fm/Play");
    pause = Child<engine::ui::Button>(root, "FM/fm/Pause");
    dowloding = engine::Ref<engine::Transform>(root->Find("FM/fm/Dowloading"));
    auto* button = gameObject()->GetOrAddComponent<engine::ui::Button>();
    kuai = engine::Ref<engine::ui::Button>(button);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { TryPlayMusic(); }, this);
}

// The saved stars may have changed while the row was hidden. Before set-up there may be no song id
// to read them by, so ItemInfoInit makes the first call itself.
void LittleItem::OnEnable() {
    if (Inited) XJSet();
}

// Null when the row's transform is not a RectTransform; callers check for it.
engine::ui::RectTransform* LittleItem::RectTransform() {
    if (!rectTransform_) rectTransform_ = engine::Ref<engine::ui::RectTransform>(dynamic_cast<engine::ui::RectTransform*>(transform()));
    return rectTransform_.get();
}

// The styles are copied before ItemInfoInit because it already draws the heart and stars with
// them. Adding the row to littleItems is what lets the filter tabs find it.
LittleItem* LittleItem::Make(engine::GameObject* go, const MusicItem& song, const ListLook& look) {
    auto* row = go->AddComponent<LittleItem>();
    row->item = song;
    row->nanduStyle = look.nanduStyle;
    row->loveStyle = look.loveStyle;
    row->starStyle = look.starStyle;
    row->lgChoose = look.lgChoose;
    row->coinless = look.coinless;
    row->ItemInfoInit(song);
    if (MusicCenter* mc = MusicCenter::Instance()) mc->littleItems.emplace_back(row);
    return row;
}

void LittleItem::ItemInfoInit(const MusicItem& song) {
    // Set-up must happen once: a second pass would add another suffix to the beat map's name.
    if (Inited) return;
    Inited = true;
    if (item.musicId.empty()) item = song;
    engine::Transform* root = transform();

    unlockType = UnlockOpenCheck(item.unlockType);
    // Remembers whether the song was open from the beginning. Only then does Begin report a free
    // play; a song unlocked later keeps false here, so its Begin button starts it without that
    // event. UnlockOpenCheck ran before the flag was set, hence the second GiveBeginStart.
    unlockedAtSetUp_ = unlockType == "Free";
    if (unlockedAtSetUp_) GiveBeginStart(true);

    if (MusicCenter* mc = MusicCenter::Instance()) {
        auto cover = mc->_covers.find(item.musicId);
        // A song without a cover record keeps the picture it already has.
        if (cover != mc->_covers.end())
            mc->CoverLoader.LoadTextureAsync(cover->second, [self = engine::Ref<LittleItem>(this)](const auto& texture) {
                if (LittleItem* row = self.get()) row->SetFm(texture);
            });
    }

    if (auto* b = play.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { TryPlayMusic(); }, this);
    }
    if (auto* b = pause.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { MusicPause(); }, this);
    }

    ShowName(Child<engine::ui::Text>(root, "view_rect_music/music_name").get(), item.musicName);
    ShowName(Child<engine::ui::Text>(root, "view_rect_singer/singer_name").get(), item.singerName);
    viewRect_music = Child<engine::ui::RectTransform>(root, "view_rect_music");
    textRect_music_name = Child<engine::ui::RectTransform>(root, "view_rect_music/music_name");
    viewRect_singer = Child<engine::ui::RectTransform>(root, "view_rect_singer");
    textRect_singer_name = Child<engine::ui::RectTransform>(root, "view_rect_singer/singer_name");

    // Changes the row's own copy of the song, so playGame passes on the name that includes the
    // level.
    item.json_qbtr = BeatMapName(item.json_qbtr, item.ex_level);

    const Level level = LevelOf(item.ex_level);
    if (auto label = Child<SetTextStr>(root, "StarAndLevel/nandu/nanduText")) label->SettingKey(level.key);
    if (auto text = Child<engine::ui::Text>(root, "StarAndLevel/nandu/nanduText"))
        text->color = glm::vec4(level.rgb / 255.0f, 1.0f);

    // Locked rows get their buttons by kind: "coin,video" offers both coins and an advert, "video"
    // the advert alone. The kind here is the one UnlockOpenCheck returned, so a song with a saved
    // unlock skips both branches.
    if (unlockType == "coin,video") {
        SetActive(beginBtn.get(), false);
        int cost = 0;
        const bool priced = ParseCost(item.unlockCost, cost);
        // A price that cannot be read sells nothing: the advert stays the way in.
        SetActive(coinBtn.get(), priced);
        if (auto t = Child<engine::ui::Text>(root, "PlayBtn/MoneyLock/Text")) t->text = item.unlockCost;
        if (auto* b = coinBtn.get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { CoinUnlock(); }, this);
        }
        SetActive(adBtn.get(), true);
        if (auto* b = adBtn.get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { ADUnLock(); }, this);
        }
    } else if (unlockType == "video") {
        SetActive(beginBtn.get(), false);
        SetActive(adBtn.get(), true);
        if (auto* b = adBtn.get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { ADUnLock(); }, this);
        }
    }

    love = engine::SecurePrefs::GetString(item.musicId + "love", "no") == "yes";
    ShowLove();
    if (auto b = Child<engine::ui::Button>(root, "love")) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { SetLove(); }, this);
    }
    XJSet();
}

// Returns the kind that really applies: a "coin,video" song with a saved unlock comes back as
// "Free". An open row also gets its Begin button shown and the other two hidden. For a locked row
// only the heart and lock change, and the caller sets up the buttons.
std::string LittleItem::UnlockOpenCheck(const std::string& kind) {
    engine::Transform* root = transform();
    if (engine::Prefs::GetInt(item.musicId + "unlock", 0) == 1 || kind == "Free") {
        SetActive(root, "love", true);
        SetActive(root, "lock", false);
        GiveBeginStart(unlockedAtSetUp_);
        SetActive(beginBtn.get(), true);
        SetActive(coinBtn.get(), false);
        SetActive(adBtn.get(), false);
        return "Free";
    }
    SetActive(root, "love", false);
    SetActive(root, "lock", true);
    return kind;
}

// Picks up an unlock saved since the last check; a row that is already "Free" stays so.
void LittleItem::OnEnter() { unlockType = UnlockOpenCheck(unlockType); }

// Either record is enough: a non-zero number saved under the song's id, or the win flag.
bool LittleItem::PlayCheck() const {
    return engine::SecurePrefs::GetInt(item.musicId, 0) != 0 || engine::Prefs::GetInt(item.musicId + "win", 0) == 1;
}

void LittleItem::GiveBeginStart(bool withAnalytics) {
    engine::ui::Button* b = beginBtn.get();
    if (!b) return;
    // One start action at a time, so one press starts the song once.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this, withAnalytics] {
        // Checked before SendAction, so a blocked press reports nothing; playGame alone would stop
        // the start but not the event.
        if (engine::SceneManager::LoadCount() == StartLoad()) return; // a start is under way
        if (withAnalytics) SendAction(0);
        playGame(item);
    }, this);
}

// With hideCoin false the coin button is left as it is, which serves the "video" rows that never
// set it up.
void LittleItem::ShowBeginHideUnlocks(bool hideCoin) {
    GiveBeginStart(false);
    SetActive(beginBtn.get(), true);
    if (hideCoin) SetActive(coinBtn.get(), false);
    SetActive(adBtn.get(), false);
}

// Writes the unlock to the saved settings, to this row and to MusicCenter's itemList, so that rows
// built later from that list are open too. UnlockOpenCheck then brings the buttons, heart and lock
// into line.
void LittleItem::MarkUnlocked() {
    engine::Prefs::SetInt(item.musicId + "unlock", 1);
    unlockType = "Free";
    item.unlockType = "Free";
    if (MusicCenter* mc = MusicCenter::Instance()) {
        auto it = mc->itemList.find(item.musicId);
        if (it != mc->itemList.end()) it->second.unlockType = "Free";
    }
    UnlockOpenCheck("Free");
}

// Only 1 to 3 stars show the group; 0 or 4 hides it. With 2 stars, X1 and X2 take the second star
// sprite and X3 is not touched.
void LittleItem::XJSet() {
    engine::Transform* root = transform();
    engine::Transform* group = root->Find("StarAndLevel/XJ");
    if (!group) return;
    const int stars = engine::SecurePrefs::GetInt(item.musicId + "xj", 0);
    if (stars < 1 || stars > 3) {
        group->gameObject()->SetActive(false);
        return;
    }
    group->gameObject()->SetActive(true);
    for (int i = 1; i <= stars; ++i)
        if (auto image = Child<engine::ui::Image>(group, "X" + std::to_string(i)))
            if (starStyle.size() > 1) image->sprite = starStyle[1];
}

void LittleItem::ShowLove() {
    // Both sprites are needed, the first for a loved song and the second for the rest, hence the
    // size check.
    if (auto image = Child<engine::ui::Image>(transform(), "love"))
        if (loveStyle.size() > 1) image->sprite = loveStyle[love ? 0 : 1];
}

void LittleItem::SetLove() { SetLove(!love); }

// The field and the saved value change together: the favourites tab reads the field, and the next
// set-up reads the saved one.
void LittleItem::SetLove(bool value) {
    love = value;
    engine::SecurePrefs::SetString(item.musicId + "love", love ? "yes" : "no");
    ShowLove();
}

std::shared_ptr<engine::Texture2D> LittleItem::GetFm() const {
    auto raw = Child<engine::ui::RawImage>(transform(), "FM/fm");
    return raw ? raw->texture : nullptr;
}

void LittleItem::SetFm(const std::shared_ptr<engine::Texture2D>& texture) {
    if (auto change = Child<RawImageChange>(transform(), "FM/fm")) change->SetTexttureToRawImage(texture);
}

void LittleItem::TryPlayMusic() {
    MusicCenter* mc = MusicCenter::Instance();
    if (!mc) return;
    // A second tap while the clip loads would only start a second load.
    if (isdow && mc->nowPlaBgm.get() == this) return;
    // Tapping the current row again resumes the paused clip without loading it. In the result
    // scene it goes on to load the clip afresh.
    if (mc->nowPlaBgm.get() == this && !InScene(kResult)) {
        if (SoundManager* s = SoundManager::Instance()) s->AudioUnPause();
        SetActive(play.get(), false);
        SetActive(pause.get(), true);
        return;
    }
    // The row that was previewing loses its highlight and gets its Play button back. Its load, if
    // still running, is not cancelled; SetClip sorts that out when the clip arrives.
    if (LittleItem* other = mc->nowPlaBgm.get(); other && other != this) {
        if (auto* image = other->gameObject()->GetComponent<engine::ui::Image>()) image->material = nullptr;
        SetActive(other->play.get(), true);
        SetActive(other->pause.get(), false);
    }
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->material = lgChoose;
    // Set before the load begins, because SetClip compares nowPlaBgm and previewLoad_ with the
    // state at arrival to decide whether the clip is still wanted.
    mc->nowPlaBgm = engine::Ref<LittleItem>(this);
    isdow = true;
    previewLoad_ = engine::SceneManager::LoadCount();
    SetActive(dowloding.get(), true);
    SetActive(play.get(), false);
    SetActive(pause.get(), false);

    auto info = mc->_clipInfos.find(item.musicId);
    if (info == mc->_clipInfos.end()) {
        engine::Log::Warning("no audio record for song " + item.musicId);
        CloseDowloading();
        return;
    }
    float start = 0;
    // std::stof throws on text that does not begin with a number or is out of range; the preview
    // then starts at 0, as it does for an empty value.
    try {
        start = item.ex_listen.empty() ? 0.0f : std::stof(item.ex_listen);
    } catch (const std::exception&) {
        start = 0;
    }
    auto self = engine::Ref<LittleItem>(this);
    mc->SongLoader.LoadClipAsync(
        info->second, {},
        [self](const std::shared_ptr<engine::AudioClip>& clip, float time) {
            if (LittleItem* row = self.get()) row->SetClip(clip, time);
        },
        start, [self] {
            if (LittleItem* row = self.get()) row->CloseDowloading();
        });
}

// The buttons are put right even when the clip comes too late. If row B is tapped while A still
// loads, A's clip finds B in nowPlaBgm: A drops its spinner, shows Play and leaves the sound to B.
void LittleItem::SetClip(const std::shared_ptr<engine::AudioClip>& clip, float start) {
    isdow = false;
    SetActive(dowloding.get(), false);
    MusicCenter* mc = MusicCenter::Instance();
    const bool current = mc && mc->nowPlaBgm.get() == this;
    SetActive(play.get(), !current);
    SetActive(pause.get(), current);
    if (clip) clip->name = item.musicId;
    // Only the row still previewing, in the scene that asked, owns the player.
    if (!current || previewLoad_ != engine::SceneManager::LoadCount()) return;
    if (!InScene(kHall) && !InScene(kResult)) return;
    if (SoundManager* s = SoundManager::Instance()) s->AudioClipBenginTime(clip, start, true);
}

// nowPlaBgm keeps pointing at this row, so the next tap takes the resume path in TryPlayMusic.
void LittleItem::MusicPause() {
    if (SoundManager* s = SoundManager::Instance()) s->AudioPause();
    SetActive(play.get(), true);
    SetActive(pause.get(), false);
}

void LittleItem::CloseDowloading() {
    SetActive(play.get(), true);
    SetActive(dowloding.get(), false);
    SetActive(pause.get(), false);
    isdow = false;
}

void LittleItem::CoinUnlock() {
    // Must come before the payment: playGame would refuse a second start too, but only after the
    // coins were gone.
    if (engine::SceneManager::LoadCount() == StartLoad()) return;
    int cost = 0;
    if (!ParseCost(item.unlockCost, cost)) return;
    CoinStarManager* wallet = CoinStarManager::Instance();
    if (!wallet) return;
    const int coins = wallet->CoinNum();
    // Having exactly the price is enough: 200 coins buy a song costing 200 and leave 0. With
    // fewer, the pop-up gets the song and its cover before OnOpen runs, and nothing is charged.
    if (coins < cost) {
        if (engine::GameObject* popup = coinless.get())
            if (auto* shortage = popup->GetComponent<CoinLess>()) {
                shortage->item = item;
                shortage->fmMusic = GetFm();
                shortage->OnOpen();
            }
        return;
    }
    SendAction(1);
    wallet->SetCoinNum(coins - cost);
    if (VeskAdsManager::dotType == kelsid)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::consume,
                                        {EnumDotItem::name, EnumDotData::金币, EnumDotItem::num, cost,
                                         EnumDotItem::scence, EnumDotData::首页, EnumDotItem::typename_,
                                         EnumDotData::歌曲解锁});
    ShowBeginHideUnlocks(true);
    // Comes before playGame, so the copy of the song handed to MusicCenter already says "Free".
    MarkUnlocked();
    playGame(item);
}

// Pressing the button only prepares the overlay; the unlock and the start wait in su until the
// overlay calls it. The overlay is activated last, once its advert name and both callbacks are in
// place.
void LittleItem::ADUnLock() {
    HallCNManager* hall = HallCNManager::Instance();
    LoadingAD* overlay = hall ? hall->loadAD.get() : nullptr;
    if (!overlay) {
        // Outside the hall there is no overlay to show the advert with.
        engine::Log::Warning("no advert overlay here; the advert unlock is hidden");
        SetActive(adBtn.get(), false);
        return;
    }
    overlay->sn = EnumName(EnumADName::home);
    auto self = engine::Ref<LittleItem>(this);
    overlay->su = [self] {
        LittleItem* row = self.get();
        if (!row) return;
        row->SendAction(2);
        // unlockType has to be read before MarkUnlocked turns it into "Free".
        row->ShowBeginHideUnlocks(row->unlockType != "video");
        row->MarkUnlocked();
        row->playGame(row->item);
    };
    overlay->fail = nullptr;
    overlay->gameObject()->SetActive(true);
}

// Unlocks the row without taking coins, sending an event or starting the game. Kinds other than
// the three named are left locked.
void LittleItem::ADUnLockFree() {
    if (unlockType == "coin,video" || unlockType == "Free")
        ShowBeginHideUnlocks(true);
    else if (unlockType == "video")
        ShowBeginHideUnlocks(false);
    else
        return;
    MarkUnlocked();
}

// The older result screen sends its own advert analytics for the next song
// and then calls this; the row is left as it is.
void LittleItem::ADUnLockR() {}

void LittleItem::playGame(const MusicItem& song) {
    if (engine::SceneManager::LoadCount() == StartLoad()) return;
    // Taken before anything else happens, so a press during the delay below is refused as well.
    StartLoad() = engine::SceneManager::LoadCount();
    if (SoundManager* s = SoundManager::Instance()) s->AudioStop();
    // The song must be in MusicCenter before the scene changes, as LoadScene gets only the scene's
    // name.
    if (MusicCenter* mc = MusicCenter::Instance()) mc->musicItem = song;
    if (!InScene(kResult)) {
        engine::SceneManager::LoadScene("LoadGame");
        return;
    }
    // Only the row registered as the result screen's next song reports this event. Without a
    // PlayerCenter the state counts as "lose".
    if (resultNextRow.get() == this && VeskAdsManager::dotType == shushu) {
        const PlayerCenter* player = PlayerCenter::Instance();
        const bool win = player && player->GameResult() == static_cast<int>(EnumDotData::win);
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, EnumDotData::playnext_click, EnumDotItem::view_state,
                                         win ? "win" : "lose", EnumDotItem::music_name, song.musicName});
    }
    // In the result scene CloseResult goes out first and the load follows 0.3 seconds later.
    EventCenter::Dispatch(EventEnum::CloseResult);
    Invoke("playGame", [] { engine::SceneManager::LoadScene("LoadGame"); }, 0.3);
}

// action is 0 for a plain start, 1 for coins and 2 for an advert. It indexes the three-entry
// tables below, so it must stay in that range.
void LittleItem::SendAction(int action) const {
    const bool hall = InScene(kHall), result = InScene(kResult);
    if (VeskAdsManager::dotType == kelsid) {
        static const EnumDotData kButtons[] = {EnumDotData::开始游戏, EnumDotData::金币解锁歌曲,
                                               EnumDotData::广告解锁歌曲};
        // Under this schema the page is told from the parent's tag: a row under an object tagged
        // "search" reports the search page, any other the home page.
        const engine::Transform* parent = transform()->parent();
        const bool search = parent && parent->gameObject()->tag == "search";
        VeskAdsManager::DoEventMultiple(EnumDotEvent::ue, {EnumDotItem::button, kButtons[action], EnumDotItem::view_show,
                                                           search ? EnumDotData::搜索 : EnumDotData::首页});
        return;
    }
    if (hall) {
        static const EnumDotData kClicks[] = {EnumDotData::free_play, EnumDotData::coins, EnumDotData::reward_ad};
        VeskAdsManager::DoEventMultiple(EnumDotEvent::home_v2,
                                        {EnumDotItem::play_btn_click, kClicks[action], EnumDotItem::music_name,
                                         item.musicName});
    } else if (result) {
        // The song named here is MusicCenter's musicItem, not this row's. Callers therefore send
        // the event before playGame, which overwrites musicItem with the new song.
        static const EnumDotData kActions[] = {EnumDotData::playmusiclist_click, EnumDotData::playmusiclist_coinsclick,
                                               EnumDotData::playmusiclist_adclick};
        const PlayerCenter* player = PlayerCenter::Instance();
        const bool win = player && player->GameResult() == static_cast<int>(EnumDotData::win);
        const MusicCenter* mc = MusicCenter::Instance();
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, kActions[action], EnumDotItem::view_state,
                                         win ? "win" : "lose", EnumDotItem::music_name,
                                         mc ? mc->musicItem.musicName : std::string()});
    }
}

void LittleItem::Update() {
    if (isdow)
        if (engine::Transform* spinner = dowloding.get())
            spinner->SetLocalRotation(spinner->localRotation() * glm::angleAxis(glm::radians(kSpinDegrees), glm::vec3(0, 0, 1)));
    auto* mv = viewRect_music.get();
    auto* mt = textRect_music_name.get();
    auto* sv = viewRect_singer.get();
    auto* st = textRect_singer_name.get();
    // The turning points are worked out once, on the first step. For a view 200 wide and a text
    // 260 wide, the target is -(100 + 260 + 10) = -370 and the restart is 100.
    if (!hasBeenCalculateRect) {
        if (mv && mt) {
            v3_music_targetPos = glm::vec3(-(mv->rect().width * 0.5f + mt->rect().width + 10), 0, 0);
            v3_music_restartPos = glm::vec3(mv->rect().width * 0.5f, 0, 0);
        }
        if (sv && st) {
            v3_singer_targetPos = glm::vec3(-(sv->rect().width * 0.5f + st->rect().width + 10), 0, 0);
            v3_singer_restartPos = glm::vec3(sv->rect().width * 0.5f, 0, 0);
        }
        hasBeenCalculateRect = true;
    }
    ScrollText(mv, mt, v3_music_targetPos, v3_music_restartPos);
    ScrollText(sv, st, v3_singer_targetPos, v3_singer_restartPos);
}

// Moves a name only while it is wider than its view and the Pause button is visible, that is,
// while this row previews. Otherwise the text returns to its resting place, minus half the view's
// width: -100 for a view 200 wide.
void LittleItem::ScrollText(engine::ui::RectTransform* view, engine::ui::RectTransform* text, const glm::vec3& target,
                            const glm::vec3& restart) {
    if (!view || !text) return;
    engine::Transform* t = text->transform();
    const engine::ui::Button* p = pause.get();
    if (text->rect().width > view->rect().width && p && p->gameObject()->activeInHierarchy()) {
        // The step goes along the text's own x axis, so a tilted row scrolls along its tilt.
        // Scaling by deltaTime keeps the speed the same at any frame rate.
        t->SetPosition(t->position() + t->rotation() * glm::vec3(-animSpeed * engine::Time::deltaTime(), 0.0f, 0.0f));
        // The limit is compared in local coordinates, the ones target and restart were worked out
        // in. Past it, the text jumps to the right half of the view and scrolls in again.
        if (t->localPosition().x <= target.x) t->SetLocalPosition(restart);
    } else {
        { glm::vec3 v = t->localPosition(); v.x = -0.5f * view->rect().width; t->SetLocalPosition(v); }
    }
}
