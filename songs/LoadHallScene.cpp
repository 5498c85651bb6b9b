/*
 * Takes the application from launch to the "LoadGame" scene. Start reads the tables, opens the bar
 * and asks for the region label, whose arrival dispatches the LoadHall event. StartInit answers
 * that event by testing the network and running Check, which waits for the catalogue, picks the
 * song and changes scene when the bar is full. A restart of the panel sends the same event, so the
 * checks can run more than once.
 */
#include "songs/LoadHallScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/PanelManager.h"
#include "foundation/ShowFPS.h"
#include "foundation/tables/TableHelper.h"
#include "songs/FreeMidiInfo.h"
#include "songs/LoadHallPanel.h"
#include "songs/LoadingReport.h"
#include "songs/MusicCenter.h"
#include "songs/NetCheck.h"
#include "songs/NetErrPanel.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {
// "new_music_len" may be a number or numeric text.
float ReadSeconds(const nlohmann::json& v) {
    // Beyond a float's range the cast would be undefined.
    if (v.is_number()) return std::fabs(v.get<double>()) <= std::numeric_limits<float>::max() ? static_cast<float>(v.get<double>()) : 0.0f;
    if (v.is_string()) {
        try {
            // Takes the leading number, so "12.5" gives 12.5. Text without a number or out of
            // range throws and ends as 0.
            return std::stof(v.get<std::string>());
        } catch (...) {
        }
    }
    return 0;
}
// Brings an id to text whichever way it was written: 1024 and "1024" both give "1024". Other
// kinds, such as null or a fraction, give an empty id.
std::string ReadId(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return "";
}
} // namespace

void LoadHallScene::Awake() {
    SceneState::Awake();
    starttime = engine::Time::time();
}

LoadHallPanel* LoadHallScene::Progress() {
    if (!loadhall)
        if (auto* panels = Quillet::PanelManager::Instance()) loadhall = panels->Panel<LoadHallPanel>("LoadHallPanel");
    return loadhall.get();
}

void LoadHallScene::Start() {
    // Every step below reads the tables; a package whose tables cannot be
    // read can only be reinstalled, which the player is told instead of a
    // start that never moves.
    try {
        TableHelper::AllTables();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("the application package is broken: ") + e.what());
        if (packageError) packageError->SetActive(true);
        // Leaves before the listener is added and the region requested, so no check can start.
        return;
    }
    LoadingReport("startAPP_loading").Begin("启动游戏加载");
    if (auto* panels = Quillet::PanelManager::Instance()) neterr = panels->Panel<NetErrPanel>("NetErrPanel");
    EventCenter::AddListener(EventEnum::LoadHall, this, &LoadHallScene::StartInit);
    // The bar starts first: a saved region answers at once, and a check that
    // finds no network must leave the bar paused behind the error panel.
    if (auto* progress = Progress()) progress->OnInit(false);
    // The answer may come after this scene is gone; the Ref then reads null and no event is sent.
    engine::Ref<LoadHallScene> self(this);
    ConfigCenter::Instance()->GetAALable([self] {
        if (self) EventCenter::Dispatch(EventEnum::LoadHall);
    });
}

void LoadHallScene::OnDestroy() {
    // A later scene must not run these checks again.
    EventCenter::RemoveListener(EventEnum::LoadHall, this, &LoadHallScene::StartInit);
    if (auto* panels = Quillet::PanelManager::Instance()) panels->CloseAllPanel();
}

void LoadHallScene::StartInit(const std::any&) {
    if (!NetCheck::SimpleCheckNet()) {
        if (auto* progress = Progress()) progress->OpenNetErr();
        return;
    }
    // A repeated event replaces a Check that is still waiting; otherwise two of them could each go
    // on to load the next scene.
    StopAllRoutines();
    StartRoutine(Check());
}

engine::Routine LoadHallScene::Check() {
    MusicCenter* music = MusicCenter::Instance();
    ConfigCenter* config = ConfigCenter::Instance();
    music->CreateMusicInfos();
    while (!music->musicInitSuccess) co_await engine::Wait::Seconds(0.1);

    std::string label = config->AALable;
    // The cast to unsigned char matters, as tolower is undefined for negative values. Only the
    // copy is lowered: for "US" country_ID becomes "us", while the setting below is stored as
    // "rc_musiclist_US".
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
    config->country_ID = label;
    if (auto* overlay = ShowFPS::Instance()) overlay->SetCountId(label);
    engine::SecurePrefs::SetString("user_config", "rc_musiclist_" + config->AALable);
    const auto& tables = TableHelper::AllTables();
    if (tables.ComTest && tables.ComTest->Has("name", std::string("newplaymusic"))) {
        auto settings = engine::JsonReader::Parse(tables.FindTableComTestByName("newplaymusic").Config1);
        if (settings && settings->is_object()) {
            // Static, so that the reference handed out for a missing key stays valid after the
            // lambda returns. Such a key reads as null, which gives an empty id and a length of 0.
            static const nlohmann::json kNone;
            auto member = [&](const char* name) -> const nlohmann::json& {
                auto it = settings->find(name);
                return it == settings->end() ? kNone : *it;
            };
            music->newMusicID = ReadId(member("new_music_id"));
            // Seconds become milliseconds, the unit Loading uses for the end of the song: 15.5 is
            // stored as 15500.
            music->newMusicLen = ReadSeconds(member("new_music_len")) * 1000.0f;
        }
    }
    co_await engine::Wait::Frame();

    if (config->IsNewPlayer()) {
        FreeMidiInfo::InitInfo(music->newMusicID);
        // This copy makes the current song's id equal to that of tuijInfo, by which Loading
        // recognises the built-in song. InitInfo has to run before it.
        music->musicItem = FreeMidiInfo::tuijInfo;
    } else {
        music->GetToGameMusic();
    }

    LoadHallPanel* progress = Progress();
    if (progress) progress->SetValue();
    engine::Ref<LoadHallPanel> bar(progress);
    // A missing panel or slider counts as full, so the start cannot hang on a bar that no longer
    // exists.
    auto full = [bar] { return !bar || !bar->slider || bar->slider->value() >= 1.0f; };
    co_await engine::Wait::Until(full);

    LoadingReport("startAPP_loading").End(starttime);
    co_await engine::Wait::Frame();
    engine::SceneManager::LoadScene("LoadGame");
    gameObject()->SetActive(false);
}

void LoadHallUiAnim::Update() {
    if (auto* c = circle.get()) {
        glm::vec3 e = c->localEulerAngles();
        // Scaled by frame time, the turn is 50 degrees a second at any frame rate, or 7.2 seconds
        // a round.
        e.z += engine::Time::deltaTime() * 50.0f;
        c->SetLocalEulerAngles(e);
    }
}
