#include "songs/CoverInfo.h"

#include "engine/core/Log.h"
#include "songs/MusicInfoExtension.h"
#include "songs/MusicItem.h"

CoverInfo::CoverInfo(const MusicItem& item) : MusicId(item.musicId) {
    std::string fileName = MusicInfoExtension::LastPiece(item.coverFile);
    if (!MusicInfoExtension::IsSafeFileName(fileName)) {
        engine::Log::Warning("song " + MusicId + ": cover file name \"" + fileName + "\" refused");
        return;
    }
    if (auto key = MusicInfoExtension::LocalCoverKey(fileName)) {
        AddressType = ::AddressType::Local;
        AddressablePath = *key;
        return;
    }
    std::string url = MusicInfoExtension::ToDeliveryUrl(item.coverFile);
    if (!MusicInfoExtension::IsWebAddress(url)) {
        engine::Log::Warning("song " + MusicId + ": cover \"" + item.coverFile + "\" is neither packaged nor a web address");
        return;
    }
    HttpPath = url;
    CachePath = MusicInfoExtension::CachePath(kCacheFolder, fileName);
}
