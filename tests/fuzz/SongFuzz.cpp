/*
 * Prepares a package folder whose song catalogue can be overwritten, then builds the catalogue
 * from it and checks the state MusicCenter ends up with. SongPackage must come before
 * BuildCatalogue, since it starts the engine, switches the package folder and initialises
 * MusicCenter. That singleton is shared by all inputs of a process.
 */
#include "tests/fuzz/SongFuzz.h"

#include <filesystem>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/files/Files.h"
#include "foundation/ConfigCenter.h"
#include "songs/CoverInfo.h"
#include "songs/MusicCenter.h"
#include "songs/MusicClipInfo.h"
#include "songs/MusicJsonInfo.h"
#include "songs/RemoteConfig.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {
namespace {
namespace fs = std::filesystem;

// A cache file lies directly in its cache folder of the data folder.
void CheckCachePath(const std::string& path, const char* folder, const std::string& id) {
    // An empty path passes: there is no cache file to check.
    if (path.empty()) return;
    const std::string base = engine::Application::persistentDataPath() + "/" + folder + "/";
    const std::string name = path.substr(base.size());
    // With separators banned from the name, "../x" after the folder fails just as a wrong prefix
    // does. The zero byte needs its own search because the character list ends at its first zero.
    if (path.compare(0, base.size(), base) != 0 || name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\?#") != std::string::npos || name.find('\0') != std::string::npos)
        Fail("song " + id + ": cache path " + path + " leaves " + base);
}
} // namespace

const std::string& SongPackage() {
    static const std::string dir = [] {
        Start();
        const fs::path builtIn = engine::Resources::PackageDir();
        const fs::path package = WorkDir() + "/songs-package";
        fs::create_directories(package / "MusicData");
        // MusicData is left out of the links and made as a real folder, since writing through a
        // link would change the built-in catalogue.
        for (const auto& entry : fs::directory_iterator(builtIn))
            if (entry.path().filename() != "MusicData")
                fs::create_directory_symlink(entry.path(), package / entry.path().filename());
        fs::copy_file(builtIn / "MusicData" / "allmusic.json", package / "MusicData" / "allmusic.json");
        engine::Resources::SetPackageDir(package.string());
        MusicCenter::Instance()->Init();
        ConfigCenter::Instance();
        return package.string();
    }();
    return dir;
}

void BuildCatalogue(const std::string& remote) {
    // Answers inside the call itself, so the remote text is already there when CreateMusicInfos
    // returns.
    RemoteConfig::SetRequester(
        [remote](std::function<void(const std::string&)> complete, float) { complete(remote); });
    MusicCenter* mc = MusicCenter::Instance();
    mc->CreateMusicInfos();
    RemoteConfig::SetRequester(nullptr);

    // Every order names each catalogue song once.
    if (!mc->musicInitSuccess) Fail("no order was applied");
    // The set drops repeats: A, A, B against a catalogue of A, B, C has equal lengths but only two
    // distinct names. A, B, X passes the counts and is caught by the lookup that follows.
    std::set<std::string> seen(mc->SongIDs.begin(), mc->SongIDs.end());
    if (seen.size() != mc->SongIDs.size() || mc->SongIDs.size() != mc->itemOrder.size())
        Fail("the play order is not the catalogue once over");
    for (const auto& id : mc->SongIDs)
        if (!mc->itemList.count(id)) Fail("the play order names " + id + ", which is not in the catalogue");
    for (const auto& [id, info] : mc->_clipInfos) CheckCachePath(info.CachePath, MusicClipInfo::kCacheFolder, id);
    for (const auto& [id, info] : mc->_covers) CheckCachePath(info.CachePath, CoverInfo::kCacheFolder, id);
    for (const auto& [id, info] : mc->_jsonInfos) CheckCachePath(info.CachePath, MusicJsonInfo::kCacheFolder, id);
    // The game picks its songs from the order.
    mc->GetToGameMusic();
    mc->GetMusic();
}

} // namespace fuzz
