#include "songs/MusicClipInfo.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "songs/MusicInfoExtension.h"
#include "songs/MusicItem.h"

MusicClipInfo::MusicClipInfo(const MusicItem& item) : MusicId(item.musicId) {
    ListenTimeOffset = ListenOffsetOf(item.ex_listen);
    std::string fileName = MusicInfoExtension::LastPiece(item.musicFile);
    if (!MusicInfoExtension::IsSafeFileName(fileName)) {
        engine::Log::Warning("song " + MusicId + ": audio file name \"" + fileName + "\" refused");
        return;
    }
    if (auto key = MusicInfoExtension::LocalClipKey(fileName)) {
        AddressType = ::AddressType::Local;
        AddressablePath = *key;
        return;
    }
    std::string url = MusicInfoExtension::ToDeliveryUrl(item.musicFile);
    if (!MusicInfoExtension::IsWebAddress(url)) {
        engine::Log::Warning("song " + MusicId + ": audio \"" + item.musicFile + "\" is neither packaged nor a web address");
        return;
    }
    HttpPath = url;
    CachePath = MusicInfoExtension::CachePath(kCacheFolder, fileName);
}

float MusicClipInfo::ListenOffsetOf(const std::string& exListen) {
    std::size_t begin = exListen.find_first_not_of(" \t");
    std::size_t end = exListen.find_last_not_of(" \t");
    if (begin == std::string::npos) return 0;
    const char* first = exListen.data() + begin;
    const char* last = exListen.data() + end + 1;
    if (*first == '+') ++first;
    double ms = 0;
    auto [ptr, ec] = std::from_chars(first, last, ms);
    if (ec != std::errc() || ptr != last || !std::isfinite(ms)) return 0;
    return static_cast<float>(ms) * 0.001f;
}
