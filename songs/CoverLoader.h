#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOp.h"
#include "engine/render/Texture2D.h"
#include "songs/CoverInfo.h"
#include "songs/SongAssetStore.h"

// Songs' cover pictures by song id (MusicCenter::CoverLoader): from the local
// content pack, the download cache ("Download/fm/") or the web. Covers stay
// for the life of the process. Main thread only.
class CoverLoader {
public:
    using Texture = std::shared_ptr<engine::Texture2D>;
    using Success = std::function<void(const Texture&)>;

    CoverLoader();

    // Calls success with the cover, at once when it is in memory; a cover
    // that cannot be had calls nobody (it is logged). Callers need not wait
    // for the task, which ends with the request (failed without a cover).
    engine::AsyncOp<> LoadTextureAsync(const CoverInfo& info, Success success);

    // In memory and not empty.
    bool HasTextures(const std::string& id) const;
    Texture GetTexture(const std::string& id) const; // null when not in memory

    // Drops every cover, forgets the downloads in flight and hands back the
    // content-pack loads.
    void Release();

private:
    SongAssetStore<engine::Texture2D> store_;
};
