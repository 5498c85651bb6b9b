#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOp.h"
#include "songs/MusicJsonInfo.h"
#include "songs/SongAssetStore.h"

// Songs' beat-map texts by song id (MusicCenter::MusicJsonLoader): from the
// local content pack, the download cache ("Download/json/") or the web. A
// downloaded or cached text the beat-map reader refuses counts as a failed
// load and is never kept. Main thread only.
class MusicJsonLoader {
public:
    using Success = std::function<void(const std::string& text)>;
    using Fail = std::function<void()>;

    MusicJsonLoader();

    // Calls success with the beat-map text, or fail when it cannot be had;
    // at once when the text is in memory. The task ends with the request
    // (failed when the text could not be had).
    engine::AsyncOp<> LoadJsonAsync(const MusicJsonInfo& info, Success success, Fail fail = {});

    bool HasJson(const std::string& id) const;
    std::string GetJson(const std::string& id) const; // "" when not in memory

private:
    SongAssetStore<std::string> store_;
};
