/*
 * Fills the result screen with song rows and settles which song the next button starts. Start
 * records the finished song in MusicCenter and runs Build, which reuses or makes the rows, hides
 * played ones and waits for Choose. Choose hands its row to Pick, and OnNext later acts on that
 * row. Both routines suspend between frames, so rows are held through Refs and looked up again
 * after a wait. Park moves the shared rows elsewhere when the scene unloads.
 */
#include "results/ResultMusicPar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hall/LittleItem.h"
#include "hall/LittleItemTemplate.h"
#include "results/RManager.h"
#include "results/ResultContentAnim.h"
#include "results/ResultScene.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

namespace {
// The key is the id followed by "win", so song "12" is read from "12win". A song without an entry
// reads as 0, not won.
bool Won(const std::string& id) { return engine::Prefs::GetInt(id + "win", 0) == 1; }
} // namespace

void ResultMusicPar::Start() {
    MusicCenter* music = MusicCenter::Instance();
    ResultScene* screen = ResultScene::Current();
    // Must run before Build: after a loss the failed song becomes nextItem, which keeps its row
    // visible even when PlayCheck is true.
    if (music && screen) {
        if (screen->Won())
            music->OldItem = screen->PlayedItem();
        else
            music->nextItem = screen->PlayedItem();
    }
    // The rows outlive the screen: they are parked before its objects go.
    engine::SceneManager::OnUnloading(this, [this] { Park(); });
    StartRoutine(Build());
}

void ResultMusicPar::OnDestroy() {
    engine::SceneManager::RemoveUnloading(this);
    // The static is cleared only while it still names this screen's row, so a choice made
    // elsewhere since then survives.
    if (LittleItem::resultNextRow.get() == nextItem.get()) LittleItem::resultNextRow = {};
}

LittleItem* ResultMusicPar::RowFor(const std::string& id) {
    MusicCenter* music = MusicCenter::Instance();
    if (!music) return nullptr;
    // A live row is reused before a new one is made, so a song does not get two. An id that has
    // neither a row nor an entry in itemList gives null, and Build skips it.
    for (const auto& r : music->littleItems)
        if (LittleItem* row = r.get(); row && row->item.musicId == id) return row;
    auto song = music->itemList.find(id);
    if (song == music->itemList.end()) return nullptr;
    engine::GameObject* go = musicItem ? musicItem(empty_parent.get()) : LittleItemTemplate::Build(empty_parent.get());
    if (!go) return nullptr;
    return LittleItem::Make(go, song->second, {nanduStyle, loveStyle, starStyle, lgChoose, coinless});
}

engine::Routine ResultMusicPar::Build() {
    const MusicCenter* music = MusicCenter::Instance();
    // A copy, so a change to SongIDs while the loop is suspended cannot break the iteration.
    const std::vector<std::string> ids = music ? music->SongIDs : std::vector<std::string>{};
    for (const std::string& id : ids) {
        if (LittleItem* row = RowFor(id)) {
            // A row the hall made would open the hall's coin pop-up, gone with it.
            row->coinless = coinless;
            engine::Transform* t = row->transform();
            t->SetParent(empty_parent.get(), false);
            showItem.emplace_back(row);
            const MusicCenter* mc = MusicCenter::Instance();
            const bool next = mc && mc->nextItem.musicId == id;
            const bool played = row->PlayCheck() && !next;
            row->gameObject()->SetActive(!played);
            if (played) noshowItem.emplace_back(row);
            // Zero scale keeps the half-built list out of view; the rows get their full size
            // together once the loop is done.
            t->SetLocalScale(glm::vec3(0.0f));
            { glm::vec3 v = t->localPosition(); v.z = 0.0f; t->SetLocalPosition(v); }
        }
        // An id without a row costs a frame too: 100 ids take 100 frames.
        co_await engine::Wait::Frame();
    }
    // If 5 rows were made and all 5 were hidden, the list would be blank, so they are shown again.
    if (!showItem.empty() && noshowItem.size() == showItem.size())
        for (auto& r : showItem)
            if (LittleItem* row = r.get()) row->gameObject()->SetActive(true);
    for (auto& r : showItem)
        if (LittleItem* row = r.get()) row->transform()->SetLocalScale(glm::vec3(1.0f));
    if (ResultContentAnim* list = contentAnim.get()) {
        list->littleItemList = showItem;
        list->Anim(1);
    }
    // Choose may itself take many frames, and the steps below need nextItem settled.
    co_await engine::Wait::For(StartRoutine(Choose()));
    if (RManager* r = RManager::Instance()) r->UnlockTables();
    co_await engine::Wait::Frame();
    ResultScene* screen = ResultScene::Current();
    if (LittleItem* row = nextItem.get(); row && screen && screen->Won()) row->ADUnLockFree();
    if (auto* b = next.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnNext(); }, this);
    }
    ready_ = true;
}

void ResultMusicPar::Pick(LittleItem* row, bool remember) {
    nextItem = engine::Ref<LittleItem>(row);
    LittleItem::resultNextRow = nextItem;
    chosen_ = true;
    // Records the song as offered, so a later search in Choose passes over it. An id already
    // recorded keeps its entry.
    if (MusicCenter* music = MusicCenter::Instance(); music && remember) music->Resulttuijian.emplace(row->item.musicId, 0);
}

engine::Routine ResultMusicPar::Choose() {
    const MusicCenter* music = MusicCenter::Instance();
    ResultScene* screen = ResultScene::Current();
    if (!music || !screen) co_return;
    const bool won = screen->Won();
    // After a win this is the song MusicCenter holds as next; after a loss it is the one just
    // played, which is picked without being recorded as offered.
    const std::string wanted = won ? music->nextItem.musicId : screen->PlayedItem().musicId;
    for (auto& r : showItem)
        if (LittleItem* row = r.get(); row && row->item.musicId == wanted) {
            Pick(row, won);
            co_return;
        }
    // That song has no row here: the first shown song not won and not yet
    // offered by a result screen, one row per frame.
    for (std::size_t i = 0; i < showItem.size(); ++i) {
        LittleItem* row = showItem[i].get();
        const MusicCenter* mc = MusicCenter::Instance();
        // Rows hidden as played fail the activeSelf test, so the search stays among what the
        // player can see.
        if (row && mc && row->gameObject()->activeSelf() && !Won(row->item.musicId) &&
            !mc->Resulttuijian.count(row->item.musicId)) {
            Pick(row, true);
            co_return;
        }
        co_await engine::Wait::Frame();
    }
    // Else any row at all; an empty list offers nothing.
    if (showItem.empty()) co_return;
    // The draw covers the whole of showItem, so a song already won or offered can come up again.
    const int at = engine::Random::Range(0, static_cast<int>(showItem.size()));
    if (LittleItem* row = showItem[static_cast<std::size_t>(at)].get()) Pick(row, true);
}

void ResultMusicPar::OnNext() {
    LittleItem* row = nextItem.get();
    ResultScene* screen = ResultScene::Current();
    if (!row || !screen || screen->Leaving()) return;
    // The advert button on the row itself decides between unlocking and playing.
    const engine::Transform* ad = row->transform()->Find("PlayBtn/AD");
    const bool advert = ad && ad->gameObject()->activeSelf();
    if (VeskAdsManager::dotType == shushu)
        VeskAdsManager::DoEventMultiple(EnumDotEvent::game_result_v2,
                                        {EnumDotItem::action, EnumDotData::playnext_adclick, EnumDotItem::view_state,
                                         screen->Won() ? "win" : "lose", EnumDotItem::next_state,
                                         advert ? EnumDotData::show_next_ad : EnumDotData::show_next_free,
                                         EnumDotItem::music_name, screen->PlayedItem().musicName});
    if (advert) {
        // The screen stays open here: TakeLeave is not called, so the buttons keep working.
        row->ADUnLockR();
        return;
    }
    // Taken before the song starts, so a second press stops at the Leaving check above.
    screen->TakeLeave();
    row->playGame(row->item);
}

void ResultMusicPar::Park() {
    if (MusicCenter::bAppQuitting()) return;
    VeskAdsManager* keeper = VeskAdsManager::Instance();
    MusicCenter* music = MusicCenter::Instance();
    if (!keeper || !music) return;
    // Goes through the shared rows, not showItem, so rows this list never took in are moved as
    // well.
    for (const auto& r : music->littleItems)
        if (LittleItem* row = r.get()) {
            row->gameObject()->SetActive(false);
            row->transform()->SetParent(keeper->transform(), false);
        }
}
