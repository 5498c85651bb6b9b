#include "songs/MusicJsonLoader.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "songs/JsonLoad.h"

namespace {

engine::AsyncOp<SongAssetCache::Fetched<std::string>> LoadText(const std::string& url, bool keepBytes) {
    return SongAssetCache::Download<engine::DownloadHandlerBuffer, std::string>(
        url, std::make_shared<engine::DownloadHandlerBuffer>(), keepBytes,
        [](engine::DownloadHandlerBuffer& h, std::string& error) -> std::shared_ptr<std::string> {
            // An error page or an error record served as 200, or a damaged
            // file, must not stand in for the beat map for good: only a text
            // the beat-map reader takes is kept (and cached).
            try {
                JsonLoad::ParseENJsonToObj(h.text());
            } catch (const std::exception& e) {
                error = e.what();
                return nullptr;
            }
            return std::make_shared<std::string>(h.text());
        });
}

} // namespace

MusicJsonLoader::MusicJsonLoader() : store_("beat map", LoadText, {}, {}) {}

engine::AsyncOp<> MusicJsonLoader::LoadJsonAsync(const MusicJsonInfo& info, Success success, Fail fail) {
    // The Has test keeps texts that are already in memory out of the log.
    if (info.AddressType == AddressType::Http && !store_.Has(info.MusicId))
        engine::Log::Info("Http加载：" + info.HttpPath);
    SongAssetStore<std::string>::Address address{info.AddressType, info.HttpPath, info.CachePath, info.LocalPath};
    return store_.Request(
        info.MusicId, address,
        [success](const std::shared_ptr<std::string>& text) {
            if (success) success(*text);
        },
        [fail](const std::string&) {
            // Calling an empty std::function throws, and fail is empty by default, hence the test.
            // The store's error text is dropped here.
            if (fail) fail();
        });
}

bool MusicJsonLoader::HasJson(const std::string& id) const { return store_.Has(id); }

std::string MusicJsonLoader::GetJson(const std::string& id) const {
    auto text = store_.Get(id);
    return text ? *text : std::string();
}
