#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOp.h"
#include "foundation/RequestResultState.h"
#include "songs/MusicClipInfo.h"
#include "songs/SongAssetStore.h"

// Songs' audio by song id (MusicCenter::SongLoader): from the local content
// pack, the download cache ("Download/bgm/") or the web. Clips are named
// after their song id. Main thread only.
class SongClipsLoader {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Success = std::function<void(const Clip&)>;
    using Success2 = std::function<void(const Clip&, float time)>;
    using Fail = std::function<void()>;

    SongClipsLoader();

    // Calls success with the clip and success2 with the clip and `time`
    // (each only if given), or fail when it cannot be had; at once when the
    // clip is in memory. The task ends with the request (failed when the
    // clip could not be had).
    engine::AsyncOp<> LoadClipAsync(const MusicClipInfo& info, Success success, Success2 success2 = {},
                                    float time = 0, Fail fail = {});
    // Success when the clip is in memory afterwards, Fail otherwise.
    engine::AsyncOp<ResultState> LoadClipAsync(const MusicClipInfo& info);

    bool HasClip(const std::string& id) const;
    Clip GetClip(const std::string& id) const; // null when not in memory

    // Forgets the song's download in flight, hands back its content-pack
    // load and drops its clip from memory (a player still holding it keeps
    // it until done).
    void Release(const std::string& id);
    void Release();

private:
    SongAssetStore<engine::AudioClip> store_;
};
