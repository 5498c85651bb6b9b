#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"
#include "songs/CoverInfo.h"
#include "songs/CoverLoader.h"
#include "songs/MusicClipInfo.h"
#include "songs/MusicItem.h"
#include "songs/MusicJsonInfo.h"
#include "songs/MusicJsonLoader.h"
#include "songs/Rhythm.h"
#include "songs/SongClipsLoader.h"

class LittleItem;

// The persistent owner of everything about songs: the catalogue, the play
// order, the current, next and previous song, the current run's beat items,
// the three song-asset loaders and the release of song audio nobody uses.
class MusicCenter : public MonoSingleton<MusicCenter> {
public:
    MusicCenter();
    ~MusicCenter() override;
    bool WantsFrameSteps() const override { return false; }

    static constexpr const char* EASY = "";
    static constexpr const char* HARD = "hard";
    static constexpr const char* HELL = "superhard";
    static constexpr float AUTO_CHECK_DELAY = 5; // seconds between release passes
    static constexpr float RELEASE_TIME = 10;    // seconds unused before a clip may go
    // A cache folder's temporary file this old at the start was left by a
    // killed process (a write takes seconds).
    static constexpr double kStaleTemporarySeconds = 300;

    // The catalogue by song id, and its ids in the order of the catalogue text.
    std::map<std::string, MusicItem> itemList;
    std::vector<std::string> itemOrder;
    // The play order: every catalogue id once.
    std::vector<std::string> SongIDs;

    MusicItem musicItem; // the song being loaded or played
    MusicItem nextItem;  // chosen at the start of a run
    MusicItem OldItem;   // set by the result screen
    std::string ResultID;
    std::map<std::string, int> halltuijian;
    std::map<std::string, int> Resulttuijian;

    // The song rows, one per song for the whole process.
    std::vector<engine::Ref<LittleItem>> littleItems;
    float littlex = 159;
    engine::Ref<LittleItem> nowPlaBgm;
    std::shared_ptr<engine::AudioClip> nowclip;

    std::vector<Rhythm> RhythmList;
    int stopIndex = 0;
    float stopTime = 0;
    float Zlast = 0;

    std::string newMusicID;
    float newMusicLen = 0; // milliseconds

    // The song-asset loaders: audio, covers, beat maps.
    ::SongClipsLoader SongLoader;
    ::CoverLoader CoverLoader;
    ::MusicJsonLoader MusicJsonLoader;
    // Where each catalogue song's cover, audio and beat map live.
    std::map<std::string, CoverInfo> _covers;
    std::map<std::string, MusicClipInfo> _clipInfos;
    std::map<std::string, MusicJsonInfo> _jsonInfos;

    bool musicInitSuccess = false;
    std::string order_head;
    // Real seconds since start-up when each song's audio was last used;
    // written by the sound service.
    std::map<std::string, float> _clipUseTimeDictionary;

    // Keeps the object across scene loads (the loaders come with the object).
    void Init();

    // Builds the catalogue from the package's catalogue text, asks the remote
    // order for the play order and builds every song's address records.
    // musicInitSuccess is false until that order has been applied.
    void CreateMusicInfos();
    // Applies an order text: ids separated by ",", "，" or ".", a 10-character
    // piece standing for two ids; ids missing from the catalogue are dropped,
    // each id is listed once and every other catalogue song follows in
    // catalogue order. Sets the difficulty and unlock rules of the first nine.
    void ChangeOderAndPathStr(const std::string& order);

    // The first song after start-up for a returning player: "old_win_id",
    // else the first song not yet scored or not yet won, else a random one.
    // The current song stays when the play order is empty.
    void GetToGameMusic();
    // The next song to offer: the first not yet won other than the current
    // one, else a random one; the current song when the order is empty.
    MusicItem GetMusic();

    // Restarts the clip-release routine. Every AUTO_CHECK_DELAY seconds it
    // frees, at most one per frame, the audio of songs that are not in use
    // and have not been used for more than RELEASE_TIME seconds.
    void OpenSmartRelease();
    // The current or next song, or the clip the music source holds.
    bool IsUse(const MusicClipInfo& info);
    // A last use is recorded and lies more than RELEASE_TIME real seconds back.
    bool NeedRelease(const std::string& musicId);
    bool TryGetClipLastUseTime(const std::string& musicId, float& time);
    // Frees the song's audio in the loader and forgets its last use.
    void Release(const MusicClipInfo& info);

    // The ".json.json" fix of beat-map names.
    static std::string FixJsonName(const std::string& name);

private:
    engine::Routine AutoRelease();
    const MusicItem* Find(const std::string& musicId) const;

    engine::RoutineHandle releaseRoutine_;
    std::vector<std::string> releaseSnapshot_;
};
