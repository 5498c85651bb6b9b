/*
 * Resolves a beat map's address through AssetAddress, using the name that BeatMapFileName derives
 * from json_qbtr; UrlIsValid tells afterwards whether that gave a usable address.
 */
#include "songs/MusicJsonInfo.h"

#include "songs/MusicInfoExtension.h"
#include "songs/MusicItem.h"

MusicJsonInfo::MusicJsonInfo(const MusicItem& item) : MusicId(item.musicId) {
    // The lambda holds item by reference, which works because AssetAddress calls it, if at all,
    // before returning.
    SongAddress address = MusicInfoExtension::AssetAddress(
        MusicId, "beat map", item.json_qbtr, MusicInfoExtension::BeatMapFileName(item.json_qbtr),
        MusicInfoExtension::LocalJsonKey, [&] { return MusicInfoExtension::GetMusicJsonUrl(item); }, kCacheFolder);
    AddressType = address.type;
    HttpPath = std::move(address.httpPath);
    CachePath = std::move(address.cachePath);
    LocalPath = std::move(address.contentKey);
}

bool MusicJsonInfo::UrlIsValid() const {
    if (AddressType == ::AddressType::Local) return !MusicInfoExtension::IsBlank(LocalPath);
    return !MusicInfoExtension::IsBlank(HttpPath) && !MusicInfoExtension::IsBlank(CachePath);
}
