/*
 * Decides where a song asset comes from and builds its content key or its web address and cache
 * path. AssetAddress drives the choice: it checks the file name, tries the local pack through a
 * table lookup, and only then asks for a web address. Audio and cover addresses reach the delivery
 * base through ToDeliveryUrl, beat maps through GetMusicJsonUrl and GetWebUrl. A step that finds
 * nothing returns an empty result, so one bad record costs a song that asset and not the whole
 * catalogue.
 */
#include "songs/MusicInfoExtension.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "foundation/ConfigCenter.h"
#include "foundation/tables/TableHelper.h"
#include "foundation/TextBlank.h"
#include "songs/MusicItem.h"

namespace {

using Norvane::Excel2Json::Export::TableHelper;

// rfind from position 0 can only match at the very start, so the rest of the text is not searched.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The length of "scheme://host[:port]" at the start of an address, or 0.
std::size_t OriginLength(const std::string& address) {
    std::size_t scheme = address.find("://");
    if (scheme == std::string::npos || scheme == 0) return 0;
    std::size_t path = address.find('/', scheme + 3);
    return path == std::string::npos ? address.size() : path;
}

// The row a name keys, or none. The table file may key a name to a position
// past its rows (the reader only finds out at the lookup); such a song has no
// address of that kind rather than stopping the catalogue's build.
template <typename TableList>
auto RowNamed(const TableList& table, const std::string& name) -> decltype(&table.GetValue("name", name)) {
    if (!table.Has("name", name)) return nullptr;
    try {
        return &table.GetValue("name", name);
    } catch (const std::out_of_range& e) {
        engine::Log::Warning(std::string("song address: ") + e.what());
        return nullptr;
    }
}

template <typename TableList>
std::optional<std::string> LocalKey(const std::shared_ptr<const TableList>& table, const std::string& fileName) {
    if (!table || !MusicInfoExtension::IsSafeFileName(fileName)) return std::nullopt;
    // Pack presence and region label are read at the time of the call, so an address record keeps
    // the choice that held when it was built.
    ConfigCenter* config = ConfigCenter::Instance();
    if (!config || !config->hasAA) return std::nullopt;
    const auto* found = RowNamed(*table, fileName);
    if (!found) return std::nullopt;
    const auto& row = *found;
    // Every substring test holds for an empty label, so an unsettled label
    // must not put every row into the pack.
    const std::string& label = config->AALable;
    // The label is matched as a substring: "EU" finds a row marked "EU,JP". Rows marked "US" are
    // accepted whatever the label is.
    bool inPack = (!label.empty() && row.InAALable.find(label) != std::string::npos) ||
                  row.InAALable.find("US") != std::string::npos;
    if (!inPack || MusicInfoExtension::IsBlank(row.LoadPath)) return std::nullopt;
    return row.LoadPath;
}

} // namespace

bool MusicInfoExtension::IsBlank(const std::string& text) { return IsBlankText(text); }

std::string MusicInfoExtension::DeliveryBase() {
    // The slashes go because the paths joined to the base normally begin with one; keeping them
    // would double it.
    std::string base = engine::Settings::GetString("song_cdn", kDefaultDeliveryBase);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string MusicInfoExtension::ToDeliveryUrl(const std::string& address) {
    if (StartsWith(address, kDeliveryPlaceholder))
        return DeliveryBase() + address.substr(std::char_traits<char>::length(kDeliveryPlaceholder));
    const std::string host = kPackageContentHost;
    // The host must be followed by "/" or the end of the text. Otherwise a longer host name that
    // merely begins the same way would be cut in the middle.
    if (StartsWith(address, host) && (address.size() == host.size() || address[host.size()] == '/'))
        return DeliveryBase() + address.substr(host.size());
    return address;
}

std::string MusicInfoExtension::GetWebUrl(const std::string& regionPrefix) {
    const auto& tables = TableHelper::AllTables();
    if (!tables.WebUrlPath) return "";
    const auto* found = RowNamed(*tables.WebUrlPath, regionPrefix);
    if (!found) return "";
    const std::string& row = found->Webpath;
    if (IsBlank(row)) return "";
    if (StartsWith(row, kDeliveryPlaceholder))
        return DeliveryBase() + row.substr(std::char_traits<char>::length(kDeliveryPlaceholder));
    std::size_t origin = OriginLength(row);
    if (origin == 0) return row;
    // Only the path of the row survives, starting at its slash. A row without a scheme and host
    // was returned unchanged above.
    return DeliveryBase() + row.substr(origin);
}

std::string MusicInfoExtension::GetMusicJsonUrl(const MusicItem& item) {
    // The first two characters of the id name the region row, "US" for "US001", so a shorter id
    // has no region to look up.
    if (item.musicId.size() < 2) return "";
    std::string fileName = BeatMapFileName(item.json_qbtr);
    if (!IsSafeFileName(fileName)) return "";
    std::string base = GetWebUrl(item.musicId.substr(0, 2));
    if (base.empty()) return "";
    // No separator is added here, so the region's address has to end in "/" for the file name to
    // land inside its folder.
    return base + fileName;
}

std::string MusicInfoExtension::LastPiece(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string MusicInfoExtension::AddressFileName(const std::string& address) {
    // The query is cut before the last piece is taken. "bgm/a.mp3?from=x/y" gives "a.mp3"; in the
    // other order it would give "y".
    return LastPiece(address.substr(0, address.find_first_of("?#")));
}

std::string MusicInfoExtension::BeatMapFileName(const std::string& jsonQbtr) {
    std::string last = LastPiece(jsonQbtr);
    // Cutting at the first dot turns "maps/song.v2.json" into "song.json", and a doubled
    // ".json.json" ending also collapses to one.
    std::string base = last.substr(0, last.find('.'));
    return base.empty() ? "" : base + ".json";
}

bool MusicInfoExtension::IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 5 keeps the NUL in the set; built from the literal alone, the string
    // would end before it.
    return name.find_first_of(std::string("/\\?#\0", 5)) == std::string::npos;
}

// The comparison is case-sensitive, so a scheme written in capitals is refused.
bool MusicInfoExtension::IsWebAddress(const std::string& address) {
    return StartsWith(address, "http://") || StartsWith(address, "https://");
}

// Joins without checking, so the name must have passed IsSafeFileName first, as it has in
// AssetAddress.
std::string MusicInfoExtension::CachePath(const std::string& folder, const std::string& fileName) {
    return engine::Application::persistentDataPath() + "/" + folder + "/" + fileName;
}

std::optional<std::string> MusicInfoExtension::LocalClipKey(const std::string& fileName) {
    return LocalKey(TableHelper::AllTables().localClip, fileName);
}

std::optional<std::string> MusicInfoExtension::LocalCoverKey(const std::string& fileName) {
    return LocalKey(TableHelper::AllTables().localCover, fileName);
}

std::optional<std::string> MusicInfoExtension::LocalJsonKey(const std::string& fileName) {
    return LocalKey(TableHelper::AllTables().localMusicJson, fileName);
}

SongAddress MusicInfoExtension::AssetAddress(const std::string& musicId, const std::string& kind,
                                             const std::string& source, const std::string& fileName,
                                             std::optional<std::string> (*localKey)(const std::string& fileName),
                                             const std::function<std::string()>& webUrl, const char* cacheFolder) {
    SongAddress address;
    // The check comes first because the name serves both as the table key and as part of the cache
    // path.
    if (!IsSafeFileName(fileName)) {
        engine::Log::Warning("song " + musicId + ": " + kind + " file name \"" + fileName + "\" refused");
        return address;
    }
    // A packaged file wins over a download, and webUrl is then not called at all. Only the content
    // key is filled, so the HTTP fields stay blank.
    if (auto key = localKey(fileName)) {
        address.type = AddressType::Local;
        address.contentKey = *key;
        return address;
    }
    std::string url = webUrl();
    if (!IsWebAddress(url)) {
        engine::Log::Warning("song " + musicId + ": " + kind + " \"" + source +
                             "\" is neither packaged nor a web address");
        return address;
    }
    address.httpPath = std::move(url);
    address.cachePath = CachePath(cacheFolder, fileName);
    return address;
}
