#include "songs/MusicJsonInfo.h"

#include "engine/core/Log.h"
#include "songs/MusicInfoExtension.h"
#include "songs/MusicItem.h"

MusicJsonInfo::MusicJsonInfo(const MusicItem& item) : MusicId(item.musicId) {
    std::string fileName = MusicInfoExtension::BeatMapFileName(item.json_qbtr);
    if (!MusicInfoExtension::IsSafeFileName(fileName)) {
        engine::Log::Warning("song " + MusicId + ": beat-map name \"" + item.json_qbtr + "\" refused");
        return;
    }
    if (auto key = MusicInfoExtension::LocalJsonKey(fileName)) {
        AddressType = ::AddressType::Local;
        LocalPath = *key;
        return;
    }
    std::string url = MusicInfoExtension::GetMusicJsonUrl(item);
    if (!MusicInfoExtension::IsWebAddress(url)) {
        engine::Log::Warning("song " + MusicId + ": no web address for its beat map");
        return;
    }
    HttpPath = url;
    CachePath = MusicInfoExtension::CachePath(kCacheFolder, fileName);
}

bool MusicJsonInfo::UrlIsValid() const {
    if (AddressType == ::AddressType::Local) return !MusicInfoExtension::IsBlank(LocalPath);
    return !MusicInfoExtension::IsBlank(HttpPath) && !MusicInfoExtension::IsBlank(CachePath);
}
