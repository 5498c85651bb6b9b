/*
 * Builds the song list over many frames and keeps its rows for the next scene. Init starts the
 * CreateMusicItemUI routine, which takes each song's row from MusicCenter's littleItems or makes
 * one, holds it inactive for a frame, then lets AnimLittleOnce place it and start its slide. The
 * finished list goes to the hall's LevelChoose. ParkRows, hooked to scene unloading in Awake,
 * moves the rows out before teardown.
 */
#include "hall/MusicContent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "hall/HallCNManager.h"
#include "hall/LevelChoose.h"
#include "hall/LittleItem.h"
#include "hall/LittleItemTemplate.h"
#include "sdk/VeskAdsManager.h"
#include "songs/MusicCenter.h"

void MusicContent::Awake() {
    rectC = engine::Ref<engine::ui::RectTransform>(dynamic_cast<engine::ui::RectTransform*>(transform()));
    if (auto* parent = dynamic_cast<engine::ui::RectTransform*>(transform()->parent())) litlen = parent->rect().width;
    // Destruction steps run in no useful order: by then the rows' parents
    // may be gone. Parking happens before the scene is torn down instead.
    engine::SceneManager::OnUnloading(this, [] { ParkRows(); });
}

void MusicContent::OnDestroy() { engine::SceneManager::RemoveUnloading(this); }

void MusicContent::Start() { Init(); }

void MusicContent::Init() {
    isPlayMusic = false;
    HallCNManager* hall = HallCNManager::Instance();
    // On the controller, so that the build goes on while the song page is
    // inactive (the search page hides it).
    engine::Component* owner = hall ? static_cast<engine::Component*>(hall) : this;
    // Set before the routine starts: if the routine ran straight through an empty song list,
    // setting it afterwards would overwrite the routine's false.
    building_ = true;
    owner->StartRoutine(CreateMusicItemUI());
}

LittleItem* MusicContent::RowOf(const std::string& musicId) {
    MusicCenter* mc = MusicCenter::Instance();
    if (!mc) return nullptr;
    for (const auto& ref : mc->littleItems)
        if (LittleItem* row = ref.get(); row && row->item.musicId == musicId) return row;
    return nullptr;
}

engine::Routine MusicContent::CreateMusicItemUI() {
    // The hall controller may own this routine, which can then outlive the list, so self is tested
    // after the wait before members are touched.
    engine::Ref<MusicContent> self(this);
    MusicCenter* mc = MusicCenter::Instance();
    if (!mc) co_return;
    // A copy, because the loop is suspended between rows and a change to SongIDs meanwhile would
    // upset the iteration.
    const std::vector<std::string> ids = mc->SongIDs;
    if (auto* rt = rectC.get()) rt->sizeDelta = {litlen, kRowStep * static_cast<float>(ids.size()) + kTopGap};
    if (auto* scroll = ScrollRect.get()) scroll->SetNormalizedPosition({1.0f, 1.0f});
    for (const std::string& id : ids) {
        if (!self) co_return;
        LittleItem* row = RowOf(id);
        if (!row) {
            auto song = mc->itemList.find(id);
            if (song == mc->itemList.end()) {
                engine::Log::Warning("the play order names a song the catalogue lacks: " + id);
                continue;
            }
            // Made active (the row finds its buttons when it wakes, before
            // its set-up); it goes under the hidden holder just below.
            row = LittleItem::Make(LittleItemTemplate::Build(nullptr), song->second,
                                   {nanduStyle, loveStyle, starStyle, lgChoose, Coinless});
        }
        // A row made by another scene's list would open that scene's pop-up.
        row->coinless = Coinless;
        row->transform()->SetParent(empty_parent.get(), false);
        littleItemList.emplace_back(row);
        row->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
        { glm::vec3 v = row->transform()->localPosition(); v.z = 0; row->transform()->SetLocalPosition(v); }
        row->gameObject()->SetActive(false);

        // The song named by ResultID previews whatever came before it. Otherwise the first row
        // that fails PlayCheck and is not yet in halltuijian does, once per build, as isPlayMusic
        // then blocks the rest.
        if (!mc->ResultID.empty() && mc->ResultID == id)
            TryPlayTJ(row);
        else if (!row->PlayCheck() && !isPlayMusic && !mc->halltuijian.count(id))
            TryPlayTJ(row);

        engine::Ref<LittleItem> placed(row);
        co_await engine::Wait::Frame();
        if (!self) co_return;
        if (LittleItem* r = placed.get()) AnimLittleOnce(r);
    }
    building_ = false;
    if (HallCNManager* hall = HallCNManager::Instance())
        if (LevelChoose* tabs = hall->levelChoose.get()) tabs->TakeList(littleItemList);
}

void MusicContent::AnimLittleOnce(LittleItem* row) {
    MusicCenter* mc = MusicCenter::Instance();
    engine::ui::RectTransform* rt = row->RectTransform();
    row->gameObject()->SetActive(true);
    row->unlockType = row->UnlockOpenCheck(row->item.unlockType);
    row->transform()->SetLocalScale(glm::vec3(1.0f));
    row->transform()->SetParent(transform(), false);
    if (rt) {
        // effect counts placed rows, not songs, so a song skipped for want of a catalogue entry
        // leaves no gap. With effect 2, littlex 159 and a 700 wide row, the row starts at x -1241,
        // y -186 and slides to x -1 after 0.1 s.
        rt->SetSiblingIndex(effect);
        const float littlex = mc ? mc->littlex : 159.0f;
        rt->anchoredPosition = glm::vec2(littlex - 2 * rt->rect().width, -kRowStep * static_cast<float>(effect) - kTopGap);
        engine::tween::AnchorPosX(rt, -1.0f, kSlide).SetDelay(kStagger * static_cast<float>(effect));
    }
    ++effect;
}

void MusicContent::TryPlayTJ(LittleItem* row) {
    row->TryPlayMusic();
    // Remembered in MusicCenter, so a later build passes this song over when it picks a preview by
    // itself.
    if (MusicCenter* mc = MusicCenter::Instance()) mc->halltuijian.emplace(row->item.musicId, 0);
    isPlayMusic = true;
}

void MusicContent::ParkRows() {
    MusicCenter* mc = MusicCenter::Instance();
    VeskAdsManager* keeper = VeskAdsManager::Instance();
    // Without a keeper there is nowhere to park, so the rows stay where they are.
    if (!mc || !keeper) return;
    for (const auto& ref : mc->littleItems)
        if (LittleItem* row = ref.get()) {
            row->transform()->SetParent(keeper->transform(), false);
            row->gameObject()->SetActive(false);
        }
}
