/*
 * Prepares one song and then loads the "Game" scene. OnStart opens an attempt: it sets up the
 * generator and requests cover, audio and beat map, from the package for the built-in song and
 * through MusicCenter's loaders otherwise. setNowClip and setNowJson store what arrives, in either
 * order; once both are in, Update lays out the level and sends the bar to its end, which the
 * LoadGame routine awaits. A time limit in Update opens the retry dialog, whose button may choose
 * another song and goes through OnStart again.
 */
#include "songs/Loading.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "foundation/ConfigCenter.h"
#include "foundation/PlayerCenter.h"
#include "foundation/RawImageChange.h"
#include "songs/FreeMidiInfo.h"
#include "songs/JsonLoad.h"
#include "songs/LoadingBar.h"
#include "songs/LoadingReport.h"
#include "songs/MusicCenter.h"
#include "songs/MusicInfoExtension.h"
#include "songs/NetCheck.h"

engine::Ref<Loading> Loading::instance_;

bool Loading::IsBuiltInSong() {
    MusicCenter* music = MusicCenter::Instance();
    const std::string& builtIn = FreeMidiInfo::tuijInfo.musicId;
    // The test for an empty id keeps a current song without an id from matching a tuijInfo that
    // has none either.
    return music && !builtIn.empty() && music->musicItem.musicId == builtIn;
}

namespace {
const LoadingReport report("game_play_loading");
}

void Loading::Start() {
    if (MusicCenter* music = MusicCenter::Instance()) music->RhythmList.clear();
    instance_ = this;
    if (auto* retry = NetRetry.get()) retry->onClick.AddListener([this] { SetNewMusic(); }, this);
    OnStart();
}

void Loading::OnDestroy() {
    // Only the registered instance clears the reference, so a newer Loading that has already taken
    // over keeps its place.
    if (instance_.Id() == Id()) instance_.Reset(); // Refs read null in teardown
}

void Loading::OnStart() {
    // Raised before any request, because the callbacks compare their captured number with it. A
    // download begun in attempt 1 that ends during attempt 2 is dropped instead of mixing two
    // songs.
    ++attempt_;
    starTime = engine::Time::time();
    report.Begin("进入关卡加载");

    MusicCenter* music = MusicCenter::Instance();
    LayoutSong song;
    song.isNewPlayer = IsBuiltInSong();
    song.ex_level = music->musicItem.ex_level;
    song.playerSpeed = PlayerCenter::Instance()->PlayerSpeed();
    // The position stays -1 when the song is not in the order; with duplicates the last one
    // counts.
    for (std::size_t i = 0; i < music->SongIDs.size(); ++i)
        if (music->SongIDs[i] == music->musicItem.musicId) song.orderPosition = static_cast<int>(i);
    generator.InitData(*ConfigCenter::Instance(), song);

    SetFm();
    // Must come before LoadDownTask, since a packaged song sets these flags during that call.
    // Update consumes the isLoad flags, while the arrived flags below stay set so that the failure
    // report can tell what is missing.
    isPosOk = isLoadClipOk = isLoadJsonOk = false;
    clipArrived_ = jsonArrived_ = false;
    LoadDownTask();
    // One finishing routine per scene: a retry replaces the earlier one.
    StopRoutine(loadGameRoutine_);
    loadGameRoutine_ = StartRoutine(LoadGame());
}

void Loading::SetFm() {
    MusicCenter* music = MusicCenter::Instance();
    if (IsBuiltInSong()) {
        std::string path = music->musicItem.coverFile;
        if (auto bytes = engine::Resources::LoadBytes(path)) {
            std::string error;
            if (auto texture = engine::Texture2D::Decode(*bytes, &error)) FmSet(texture);
        }
        return;
    }
    auto it = music->_covers.find(music->musicItem.musicId);
    // A missing cover only leaves the picture as it is; neither the layout nor the scene change
    // waits for it.
    if (it == music->_covers.end()) return;
    engine::Ref<Loading> self(this);
    int attempt = attempt_;
    music->CoverLoader.LoadTextureAsync(it->second, [self, attempt](const std::shared_ptr<engine::Texture2D>& texture) {
        if (self && self->attempt_ == attempt) self->FmSet(texture);
    });
}

void Loading::FmSet(const std::shared_ptr<engine::Texture2D>& texture) {
    RawImageChange::Show(fm.get(), texture);
}

void Loading::LoadDownTask() {
    tw.Kill();
    if (auto* bar = slider.get()) bar->SetValue(0);
    // Stops at 0.7, so the bar cannot look full, or release LoadGame, before SetValue is called.
    LoadingBar::FillTo(tw, slider.get(), 0.7f, 5.0f);
    if (NetCheck::SimpleCheckNet()) {
        hasNet = true;
        LoadGameNeedclip();
        LoadGameNeedjson();
    } else {
        report.State(std::string("加载错误") + ":无网络", "loading_failed");
        OpenNetErr();
    }
}

void Loading::LoadGameNeedclip() {
    MusicCenter* music = MusicCenter::Instance();
    if (IsBuiltInSong()) {
        const std::string& path = music->musicItem.musicFile;
        std::string file = engine::Resources::FilePath(path);
        if (auto bytes = engine::Resources::LoadBytes(path))
            setNowClip(std::make_shared<engine::AudioClip>(path, *bytes, engine::AudioClip::TypeFromPath(file)));
        return;
    }
    auto it = music->_clipInfos.find(music->musicItem.musicId);
    // No flag is set here, so the layout does not start and the time limit in Update ends the
    // wait. The same goes for a packaged clip that cannot be read.
    if (it == music->_clipInfos.end()) return;
    engine::Ref<Loading> self(this);
    int attempt = attempt_;
    music->SongLoader.LoadClipAsync(it->second, [self, attempt](const std::shared_ptr<engine::AudioClip>& clip) {
        if (self && self->attempt_ == attempt) self->setNowClip(clip);
    });
}

void Loading::LoadGameNeedjson() {
    MusicCenter* music = MusicCenter::Instance();
    if (IsBuiltInSong()) {
        if (auto text = engine::Resources::LoadText(music->musicItem.json_qbtr)) setNowJson(*text);
        return;
    }
    auto it = music->_jsonInfos.find(music->musicItem.musicId);
    if (it == music->_jsonInfos.end()) return;
    engine::Ref<Loading> self(this);
    int attempt = attempt_;
    music->MusicJsonLoader.LoadJsonAsync(it->second, [self, attempt](const std::string& text) {
        if (self && self->attempt_ == attempt) self->setNowJson(text);
    });
}

void Loading::setNowClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    MusicCenter* music = MusicCenter::Instance();
    clip->name = music->musicItem.musicId;
    music->nowclip = clip;
    // Both branches are in milliseconds: the built-in song ends at the configured length, other
    // songs at the length of their audio.
    float end = IsBuiltInSong() ? music->newMusicLen : clip->length() * 1000.0f;
    const LayoutGenerator& g = generator;
    // Distance run by the end of the song: milliseconds become seconds, then fixed steps, times
    // the distance per step. With the default speed of 0.45, an end of 60000 and a step of 0.02 s,
    // 60000 + 1000 + 200 ms is 61.2 s or 3060 steps, which gives 1377. The generator must already
    // be set up, as its fields are read here.
    music->Zlast = g.player_speed * (end + static_cast<float>(g.delayTime) + g.advanceTime * static_cast<float>(g.SToMs)) /
                   static_cast<float>(g.SToMs) / engine::Time::fixedDeltaTime();
    posEndTime = end;
    isLoadClipOk = true;
    clipArrived_ = true;
}

void Loading::setNowJson(const std::string& text) {
    MusicCenter* music = MusicCenter::Instance();
    // Parsed into a local list, so an unreadable map leaves both stored lists untouched.
    std::vector<Rhythm> items;
    try {
        items = JsonLoad::ParseENJsonToObj(text);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("beat map unreadable: ") + e.what());
        return; // the time limit covers it
    }
    music->RhythmList = items;
    list = std::move(items);
    isLoadJsonOk = true;
    jsonArrived_ = true;
}

void Loading::Update() {
    if (isLoadJsonOk && isLoadClipOk) {
        // Cleared at once so that the layout runs once per pair of arrivals; a second pass would
        // work on a list that is already laid out.
        isLoadJsonOk = isLoadClipOk = false;
        MusicCenter* music = MusicCenter::Instance();
        music->stopIndex = generator.CreatePosOld(list, posEndTime);
        // Copied after the layout, which changes the list in place, so that stopIndex and
        // RhythmList describe the same items.
        music->RhythmList = list;
        isPosOk = true;
    }
    if (isPosOk) {
        isPosOk = false;
        SetValue();
    }
    loadTime += engine::Time::deltaTime();
    if (loadTime >= 10.0f && !isFail) {
        isFail = true;
        // With both missing, the text becomes "error_musicFail,error_JsonFail".
        std::string missing;
        if (!clipArrived_) missing = "error_musicFail";
        if (!jsonArrived_) missing += std::string(missing.empty() ? "" : ",") + "error_JsonFail";
        report.State(std::string("加载错误") + (missing.empty() ? "" : ":" + missing), "loading_failed");
    }
    if (loadTime >= 3.0f && !is_net_fail) {
        is_net_fail = true;
        // Also ends the LoadGame routine, so the scene cannot change behind the dialog; OnStart
        // starts a new one.
        StopAllRoutines();
        loadTime = 0;
        OpenNetErr();
    }
}

// After the frame's tweens have moved the bar, so the text shows the value
// the bar is drawn at.
void Loading::LateUpdate() { LoadingBar::ShowPercent(slider.get(), loadValue.get()); }

void Loading::SetValue() {
    LoadingBar::FillTo(tw, slider.get(), 1.0f, 0.3f);
}

engine::Routine Loading::LoadGame() {
    engine::Ref<engine::ui::Slider> bar = slider;
    // A bar that has been destroyed counts as full, so the routine does not wait forever.
    auto full = [bar] { return !bar || bar->value() >= 1.0f; };
    co_await engine::Wait::Until(full);
    endTime = engine::Time::time();
    report.End(starTime);
    engine::SceneManager::LoadScene("Game");
}

engine::GameObject* Loading::Dialog() const {
    engine::GameObject* overlay = NetERR.get();
    engine::Transform* first = overlay ? overlay->transform()->GetChild(0) : nullptr;
    return first ? first->gameObject() : nullptr;
}

void Loading::OpenNetErr() {
    hasNet = false;
    if (auto* overlay = NetERR.get()) overlay->SetActive(true);
    if (auto* dialog = Dialog()) {
        // Ends a closing animation that may still be running, which would otherwise shrink the
        // dialog while this one enlarges it.
        dialogTween_.Kill();
        dialogTween_ = engine::tween::Scale(dialog->transform(), 1.0f, 0.2f);
    }
}

void Loading::SetNewMusic() {
    if (auto* overlay = NetERR.get(); overlay && overlay->activeSelf()) {
        if (auto* dialog = Dialog()) {
            // The overlay may be destroyed while the dialog shrinks, so the callback holds a Ref
            // and tests it.
            engine::Ref<engine::GameObject> hide(overlay);
            dialogTween_.Kill();
            dialogTween_ = engine::tween::Scale(dialog->transform(), 0.0f, 0.2f);
            // The overlay is switched off only after the shrinking, which would not be seen
            // otherwise. Without a dialog there is nothing to animate and it goes off at once.
            dialogTween_.OnComplete([hide] {
                if (auto* o = hide.get()) o->SetActive(false);
            });
        } else {
            overlay->SetActive(false);
        }
    }
    // Songs that can be played from the device: won before, or packaged for
    // the region.
    MusicCenter* music = MusicCenter::Instance();
    // Holds pointers into itemList, which must not change until the chosen item has been copied
    // below.
    std::vector<const MusicItem*> playable;
    for (const std::string& id : music->itemOrder) {
        auto it = music->itemList.find(id);
        if (it == music->itemList.end()) continue;
        // The key is the id followed by "win", so song "12" is looked up as "12win" and counts as
        // won only at 1.
        bool won = engine::Prefs::GetInt(id + "win", 0) == 1;
        if (won || MusicInfoExtension::LocalClipKey(id + ".mp3")) playable.push_back(&it->second);
    }
    if (!playable.empty()) {
        // The clamp keeps the index valid even if the draw returns its upper bound: with three
        // songs it stays within 0 to 2. When nothing is playable, musicItem is kept and the same
        // song is tried again.
        int pick = std::clamp(engine::Random::Range(0, static_cast<int>(playable.size())), 0,
                              static_cast<int>(playable.size()) - 1);
        music->musicItem = *playable[pick];
    }
    OnStart();
}
