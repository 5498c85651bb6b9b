/*
 * Turns a catalogue record into its audio address and preview start, leaving the choice between
 * packaged file and download to AssetAddress.
 */
#include "songs/MusicClipInfo.h"

#include <charconv>
#include <cmath>

#include "songs/MusicInfoExtension.h"
#include "songs/MusicItem.h"

MusicClipInfo::MusicClipInfo(const MusicItem& item) : MusicId(item.musicId) {
    ListenTimeOffset = ListenOffsetOf(item.ex_listen);
    SongAddress address = MusicInfoExtension::AssetAddress(
        MusicId, "audio", item.musicFile, MusicInfoExtension::AddressFileName(item.musicFile),
        MusicInfoExtension::LocalClipKey, [&] { return MusicInfoExtension::ToDeliveryUrl(item.musicFile); },
        kCacheFolder);
    AddressType = address.type;
    HttpPath = std::move(address.httpPath);
    CachePath = std::move(address.cachePath);
    AddressablePath = std::move(address.contentKey);
}

float MusicClipInfo::ListenOffsetOf(const std::string& exListen) {
    std::size_t begin = exListen.find_first_not_of(" \t");
    std::size_t end = exListen.find_last_not_of(" \t");
    if (begin == std::string::npos) return 0;
    const char* first = exListen.data() + begin;
    const char* last = exListen.data() + end + 1;
    // std::from_chars accepts no leading "+", so it is skipped here: "+1500" reads as 1500 ms, or
    // 1.5 s.
    if (*first == '+') ++first;
    double ms = 0;
    auto [ptr, ec] = std::from_chars(first, last, ms);
    // The whole text must be a number: "1500ms" gives 0. The finite test is needed because
    // from_chars also parses "inf" and "nan".
    if (ec != std::errc() || ptr != last || !std::isfinite(ms)) return 0;
    return static_cast<float>(ms) * 0.001f;
}
