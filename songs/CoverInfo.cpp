/*
 * Turns a catalogue song's cover file into a web address with its cache file, or a content key, by
 * asking the shared MusicInfoExtension::AssetAddress and moving its answer into the public fields.
 */
#include "songs/CoverInfo.h"

#include "songs/MusicInfoExtension.h"
#include "songs/MusicItem.h"

CoverInfo::CoverInfo(const MusicItem& item) : MusicId(item.musicId) {
    SongAddress address = MusicInfoExtension::AssetAddress(
        MusicId, "cover", item.coverFile, MusicInfoExtension::AddressFileName(item.coverFile),
        MusicInfoExtension::LocalCoverKey, [&] { return MusicInfoExtension::ToDeliveryUrl(item.coverFile); },
        kCacheFolder);
    AddressType = address.type;
    HttpPath = std::move(address.httpPath);
    CachePath = std::move(address.cachePath);
    AddressablePath = std::move(address.contentKey);
}
