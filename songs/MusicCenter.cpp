/*
 * Builds the song catalogue, puts it in play order, picks songs from it and frees song audio that
 * has gone unused. CreateMusicInfos fills itemList and itemOrder from the catalogue text, then
 * derives the three address maps from them. ChangeOderAndPathStr needs that catalogue in place: it
 * turns an order text into SongIDs, writes difficulty and unlock rules back into itemList and
 * restarts the release routine. GetToGameMusic and GetMusic walk SongIDs. The release routine
 * checks the clip records against the last-use times that arrive through the MusicData callbacks.
 */
#include "songs/MusicCenter.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "foundation/MusicData.h"
#include "foundation/SoundManager.h"
#include "foundation/tables/TableHelper.h"
#include "foundation/ShowFPS.h"
#include "songs/MusicInfoExtension.h"
#include "songs/RemoteConfig.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {

// The text split into UTF-8 characters, so that lengths and halves of order
// pieces count characters, not bytes.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        // Bytes of the form 10xxxxxx continue a character, so the full-width comma (EF BC 8C)
        // comes out as one entry that SplitOrder can compare whole. Starting at i + 1 consumes at
        // least one byte per round, even in malformed text.
        std::size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Stops at the end of the list, so asking for two characters of a one-character text returns just
// that one.
std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t count) {
    std::string out;
    for (std::size_t i = from; i < from + count && i < chars.size(); ++i) out += chars[i];
    return out;
}

// Pieces of an order text: split at ",", the full-width comma and ".".
std::vector<std::vector<std::string>> SplitOrder(const std::string& order) {
    // Starting with one empty piece keeps back() valid from the first character. Two separators in
    // a row leave an empty piece, which ChangeOderAndPathStr ignores because of its length.
    std::vector<std::vector<std::string>> pieces(1);
    for (const std::string& c : Characters(order)) {
        if (c == "," || c == "\xEF\xBC\x8C" || c == ".")
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    return pieces;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The win flag lives in Prefs under the id plus "win", e.g. "US001win"; a song without an entry
// counts as not won.
bool IsWon(const std::string& id) { return engine::Prefs::GetInt(id + "win", 0) == 1; }

// The records of the package's catalogue text, in text order. A catalogue
// that cannot be had is logged and reads as empty, so start-up still goes on
// (a new player's built-in song needs no catalogue).
std::vector<MusicItem> ReadCatalogue() {
    std::string path;
    try {
        const auto& tables = TableHelper::AllTables();
        if (!tables.MusicTable || !tables.MusicTable->Has("name", "all")) {
            engine::Log::Error("MusicTable has no row \"all\": the song catalogue is empty");
            return {};
        }
        path = tables.FindTableMusicTableByName("all").Localpath;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("song catalogue: tables unavailable: ") + e.what());
        return {};
    }
    std::string error;
    auto text = engine::Resources::LoadText(path, &error);
    if (!text) {
        engine::Log::Error("song catalogue \"" + path + "\" " + (error.empty() ? "is missing" : "cannot be read: " + error));
        return {};
    }
    std::optional<nlohmann::json> doc = engine::JsonReader::Parse(*text, &error);
    if (!doc || !doc->is_array()) {
        engine::Log::Error("song catalogue \"" + path + "\" is not a JSON array" + (doc ? "" : " (" + error + ")"));
        return {};
    }
    std::vector<MusicItem> records;
    for (const auto& record : *doc) {
        if (record.is_object())
            records.push_back(MusicItem::FromJson(record));
        else
            engine::Log::Warning("song catalogue: a record that is not an object was skipped");
    }
    return records;
}

// A uniform pick; a scripted draw outside the list is held to its ends.
const std::string& PickRandom(const std::vector<std::string>& ids) {
    // The list must not be empty: with no ids the upper bound of the clamp would be -1, below its
    // lower bound. GetToGameMusic and GetMusic both return early on an empty SongIDs.
    int i = engine::Random::Range(0, static_cast<int>(ids.size()));
    i = std::clamp(i, 0, static_cast<int>(ids.size()) - 1);
    return ids[static_cast<std::size_t>(i)];
}
// The foundation's reads and writes of the catalogue come through here.
const bool kMusicDataFilled = [] {
    // This runs during static initialisation, when no MusicCenter need exist yet. Each callback
    // therefore looks the instance up when called, and without one does nothing or returns an
    // empty name.
    MusicData::Fill({[] {
                         MusicCenter* music = MusicCenter::Instance();
                         return music ? music->musicItem.musicName : std::string();
                     },
                     [] {
                         if (MusicCenter* music = MusicCenter::Instance())
                             for (auto& [id, item] : music->itemList) item.musicName += id;
                     },
                     [](const std::string& musicId, float realtime) {
                         if (MusicCenter* music = MusicCenter::Instance())
                             music->_clipUseTimeDictionary[musicId] = realtime;
                     }});
    return true;
}();
} // namespace

MusicCenter::MusicCenter() = default;
MusicCenter::~MusicCenter() = default;

void MusicCenter::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // A process killed during a cache write leaves its temporary file; no
    // one else would ever delete it.
    for (const char* folder : {MusicClipInfo::kCacheFolder, CoverInfo::kCacheFolder, MusicJsonInfo::kCacheFolder})
        engine::Files::SweepStaleTemporaries(engine::Application::persistentDataPath() + "/" + folder,
                                             kStaleTemporarySeconds);
}

std::string MusicCenter::FixJsonName(const std::string& name) {
    static const std::string kDouble = ".json.json";
    // Only the last ".json" (5 characters) is cut: "a.json.json" becomes "a.json", while "a.json"
    // stays as it is.
    if (name.size() >= kDouble.size() && name.compare(name.size() - kDouble.size(), kDouble.size(), kDouble) == 0)
        return name.substr(0, name.size() - 5);
    return name;
}

// The pointer refers into itemList and dangles once CreateMusicInfos clears the map, so callers
// copy the record instead of keeping the pointer.
const MusicItem* MusicCenter::Find(const std::string& musicId) const {
    auto it = itemList.find(musicId);
    return it == itemList.end() ? nullptr : &it->second;
}

void MusicCenter::CreateMusicInfos() {
    // A retry waits for the order of this build, not the last one.
    musicInitSuccess = false;
    itemList.clear();
    itemOrder.clear();

    for (MusicItem& item : ReadCatalogue()) {
        // Any visible text in ex_show, even "0", keeps the record out of the catalogue. The test
        // comes first, so such a record is dropped without a warning even if its id is blank too.
        if (!MusicInfoExtension::IsBlank(item.ex_show)) continue;
        if (MusicInfoExtension::IsBlank(item.musicId)) {
            engine::Log::Warning("song catalogue: a record without musicId was skipped");
            continue;
        }
        item.json_qbtr = FixJsonName(item.json_qbtr);
        // The default replaces both fields together: a cost given without an unlock type is
        // overwritten with 300.
        if (MusicInfoExtension::IsBlank(item.unlockType)) {
            item.unlockType = "coin,video";
            item.unlockCost = "300";
        }
        if (itemList.count(item.musicId))
            engine::Log::Warning("song catalogue: " + item.musicId + " is listed twice; the later record wins");
        else
            itemOrder.push_back(item.musicId);
        // A repeated id keeps its first place in itemOrder but takes the later record. The key is
        // still intact here, as std::move only casts and the assignment runs after the lookup.
        itemList[item.musicId] = std::move(item);
    }

    // The order is asked for only after the catalogue is filled, because ChangeOderAndPathStr
    // drops ids that itemList lacks. Without a RemoteConfig this call leaves musicInitSuccess
    // false.
    if (RemoteConfig* rc = RemoteConfig::Instance()) rc->GetConfig();

    // A rebuild replaces every song's records.
    _covers.clear();
    _clipInfos.clear();
    _jsonInfos.clear();
    for (const std::string& id : itemOrder) {
        const MusicItem& item = itemList[id];
        // emplace keeps an entry that already exists, so without the clears above a rebuild would
        // go on using the old addresses.
        _covers.emplace(id, CoverInfo(item));
        _clipInfos.emplace(id, MusicClipInfo(item));
        _jsonInfos.emplace(id, MusicJsonInfo(item));
    }
}

void MusicCenter::ChangeOderAndPathStr(const std::string& order) {
    // The head is the first two characters of the raw text, taken before any id is checked:
    // "US001,US002" gives "US".
    order_head = Join(Characters(order), 0, 2);
    if (auto* overlay = ShowFPS::Instance()) overlay->SetOrderHead(order_head);
    SongIDs.clear();
    if (!MusicInfoExtension::IsBlank(order)) {
        auto addIfListed = [this](const std::string& id) {
            if (itemList.count(id) && !Contains(SongIDs, id)) SongIDs.push_back(id);
        };
        for (const auto& piece : SplitOrder(order)) {
            // Ids are five characters long, so "US001US002" is cut into "US001" and "US002". Other
            // lengths are ignored; a stray space makes " US001" six characters and drops it.
            if (piece.size() == 5) {
                addIfListed(Join(piece, 0, 5));
            } else if (piece.size() == 10) {
                addIfListed(Join(piece, 0, 5));
                addIfListed(Join(piece, 5, 5));
            }
        }
    }
    // With a catalogue of US001, US002, US003 and the order "US003", SongIDs ends up as US003,
    // US001, US002.
    for (const std::string& id : itemOrder)
        if (!Contains(SongIDs, id)) SongIDs.push_back(id);

    // The rules go by position in SongIDs and are written into itemList; a copy taken earlier,
    // such as musicItem, does not see them. Positions 0 and 1 also become free, 2 to 8 change only
    // the difficulty, and later songs keep both catalogue values.
    for (std::size_t i = 0; i < SongIDs.size(); ++i) {
        MusicItem& item = itemList[SongIDs[i]];
        switch (i) {
        case 0:
            item.ex_level = EASY;
            item.unlockType = "Free";
            break;
        case 1:
            item.ex_level = HARD;
            item.unlockType = "Free";
            break;
        case 2:
        case 4:
        case 5:
        case 7:
            item.ex_level = EASY;
            break;
        case 3:
        case 8:
            item.ex_level = HELL;
            break;
        case 6:
            item.ex_level = HARD;
            break;
        default:
            break;
        }
        item.json_qbtr = FixJsonName(item.json_qbtr);
    }
    // Set only once SongIDs and the rules in itemList are complete, so code that waits for the
    // flag can read both.
    musicInitSuccess = true;
    OpenSmartRelease();
}

void MusicCenter::GetToGameMusic() {
    const std::string oldWin = engine::SecurePrefs::GetString("old_win_id", "");
    // The saved id is used only while the catalogue still lists it; otherwise the search through
    // SongIDs decides.
    if (const MusicItem* saved = Find(oldWin)) {
        musicItem = *saved;
        return;
    }
    if (SongIDs.empty()) return;
    const std::string* chosen = nullptr;
    for (const std::string& id : SongIDs) {
        // The score is stored in SecurePrefs under the bare id, the win flag in Prefs. A song with
        // a score but no win still qualifies, so one lost earlier is offered again.
        if (engine::SecurePrefs::GetInt(id, 0) == 0 || !IsWon(id)) {
            chosen = &id;
            break;
        }
    }
    if (!chosen) chosen = &PickRandom(SongIDs);
    if (const MusicItem* item = Find(*chosen)) musicItem = *item;
}

// Returns a copy and changes neither musicItem nor nextItem. Unlike GetToGameMusic it ignores
// scores, and its random fallback may return the current song.
MusicItem MusicCenter::GetMusic() {
    if (SongIDs.empty()) return musicItem;
    for (const std::string& id : SongIDs) {
        if (!IsWon(id) && id != musicItem.musicId)
            if (const MusicItem* item = Find(id)) return *item;
    }
    const MusicItem* item = Find(PickRandom(SongIDs));
    return item ? *item : musicItem;
}

void MusicCenter::OpenSmartRelease() {
    // Stopping the old routine first keeps two from running side by side. Clearing the snapshot
    // makes the new one list the ids of the present _clipInfos.
    if (releaseRoutine_) StopRoutine(releaseRoutine_);
    releaseSnapshot_.clear();
    releaseRoutine_ = StartRoutine(AutoRelease());
}

engine::Routine MusicCenter::AutoRelease() {
    for (;;) {
        // The snapshot holds ids; each visit reads the song's current record,
        // so a rebuilt catalogue never leaves stale records behind.
        if (releaseSnapshot_.empty())
            for (const auto& [id, info] : _clipInfos) releaseSnapshot_.push_back(id);
        for (std::size_t i = 0; i < releaseSnapshot_.size(); ++i) {
            auto it = _clipInfos.find(releaseSnapshot_[i]);
            if (it == _clipInfos.end()) continue;
            const MusicClipInfo info = it->second;
            // Skipped songs cost no frame: a pass over 200 songs that frees three of them waits
            // three frames.
            if (IsUse(info) || !NeedRelease(info.MusicId)) continue;
            Release(info);
            // One release per frame keeps the frame cost flat.
            co_await engine::Wait::Frame();
        }
        // The wait starts after the pass has ended, so a clip goes somewhat later than its limit.
        // Last used at 100 s, it survives a pass at 109 s and is freed by the one at 114 s.
        co_await engine::Wait::Seconds(AUTO_CHECK_DELAY);
    }
}

bool MusicCenter::IsUse(const MusicClipInfo& info) {
    const std::string& musicId = info.MusicId;
    if (musicId == musicItem.musicId || musicId == nextItem.musicId) return true;
    SoundManager* sound = SoundManager::Instance();
    engine::AudioSource* source = sound ? sound->_audioSource.get() : nullptr;
    // The clip counts as in use while the source holds it, even if it is paused or stopped. This
    // protects a song that is neither current nor next; without a sound service only the ids above
    // count.
    return source && source->clip() && SongLoader.HasClip(musicId) && SongLoader.GetClip(musicId) == source->clip();
}

bool MusicCenter::TryGetClipLastUseTime(const std::string& musicId, float& time) {
    auto it = _clipUseTimeDictionary.find(musicId);
    if (it == _clipUseTimeDictionary.end()) return false;
    time = it->second;
    return true;
}

bool MusicCenter::NeedRelease(const std::string& musicId) {
    float last = 0;
    // A song with no recorded use is not a candidate, so audio that was loaded but never reported
    // as used stays in memory.
    if (!TryGetClipLastUseTime(musicId, last)) return false;
    return engine::Time::realtimeSinceStartup() - last > RELEASE_TIME;
}

void MusicCenter::Release(const MusicClipInfo& info) {
    SongLoader.Release(info.MusicId);
    // Forgetting the time makes NeedRelease false, so later passes skip the song until a new use
    // is recorded.
    _clipUseTimeDictionary.erase(info.MusicId);
}
