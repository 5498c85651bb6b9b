#pragma once
#include <functional>
#include <optional>
#include <string>

#include "songs/SongAddress.h"

class MusicItem;

// How a catalogue song's assets are addressed: file names, the local content
// pack of the region, web addresses on the delivery base and cache files.
//
// The delivery base is the setting "song_cdn" (default kDefaultDeliveryBase),
// e.g. "http://127.0.0.1:8765" or "https://cdn.example/beatlane"; a trailing
// "/" is ignored. It replaces:
//  - the scheme and host of every WebUrlPath `Webpath` (whatever host the row
//    names), or a leading "{cdn}" in the row;
//  - in catalogue addresses of audio and covers, a leading
//    kPackageContentHost or "{cdn}"; other hosts stay as they are.
class MusicInfoExtension {
public:
    // The host the package's data names for downloads.
    static constexpr const char* kPackageContentHost = "https://content.beatlane.example";
    static constexpr const char* kDeliveryPlaceholder = "{cdn}";
    // Where songs come from unless "song_cdn" says otherwise: the song
    // server of tools/songs/serve.py on this machine.
    static constexpr const char* kDefaultDeliveryBase = "http://127.0.0.1:8765";

    // The beat map's web address: the region's beat-map folder (GetWebUrl of
    // the first two characters of the song id), the beat-map base name and
    // ".json"; "" when any part is missing or the name is refused.
    static std::string GetMusicJsonUrl(const MusicItem& item);
    // The base web address of a region's beat maps (WebUrlPath row by Name,
    // on the delivery base); "" when there is no row or it is blank.
    static std::string GetWebUrl(const std::string& regionPrefix);

    // The delivery base without a trailing "/".
    static std::string DeliveryBase();
    // A catalogue address of audio or a cover moved to the delivery base.
    static std::string ToDeliveryUrl(const std::string& address);

    // The last "/"-separated piece.
    static std::string LastPiece(const std::string& path);
    // The file name an address of audio or a cover names: the last piece of
    // its path, without the query and fragment (which may hold a "/").
    static std::string AddressFileName(const std::string& address);
    // The beat-map file name of a `json_qbtr`: the part of its last piece
    // before the first ".", then ".json"; "" when that part is empty.
    static std::string BeatMapFileName(const std::string& jsonQbtr);
    // A file name from the catalogue may become a cache path only when it
    // names a file inside the cache folder: not empty, ".", "..", and without
    // a separator ("/", "\"), a query or fragment ("?", "#") or a NUL.
    static bool IsSafeFileName(const std::string& name);
    // An address the loaders may download: http:// or https://.
    static bool IsWebAddress(const std::string& address);
    // persistentDataPath + "/" + folder + "/" + file name.
    static std::string CachePath(const std::string& folder, const std::string& fileName);

    // The content key of a file in the local pack of the current region
    // (localClip, localCover, localMusicJson): a pack is present
    // (ConfigCenter::hasAA), the table has a row named after the file, and
    // its InAALable holds the region label (ConfigCenter::AALable) or "US".
    static std::optional<std::string> LocalClipKey(const std::string& fileName);
    static std::optional<std::string> LocalCoverKey(const std::string& fileName);
    static std::optional<std::string> LocalJsonKey(const std::string& fileName);

    // The address of a song asset stored as fileName: its content key when
    // the local pack holds the file (localKey), else the web address (webUrl,
    // asked only then) with its cache file in cacheFolder. A refused file name
    // or an address that is not a web address is logged, naming the asset
    // kind and its catalogue text, and leaves the address blank.
    static SongAddress AssetAddress(const std::string& musicId, const std::string& kind, const std::string& source,
                                    const std::string& fileName,
                                    std::optional<std::string> (*localKey)(const std::string& fileName),
                                    const std::function<std::string()>& webUrl, const char* cacheFolder);

    // Empty or white space only.
    static bool IsBlank(const std::string& text);
};
