/*
 * Supplies the cover-specific parts of a SongAssetStore: how a picture is downloaded and checked,
 * and when a texture counts as usable. The public methods hand their work to that store, which
 * holds the covers by song id.
 */
#include "songs/CoverLoader.h"

#include "engine/net/DownloadHandlerTexture.h"

namespace {

engine::AsyncOp<SongAssetCache::Fetched<engine::Texture2D>> LoadTexture(const std::string& url, bool keepBytes) {
    return SongAssetCache::Download<engine::DownloadHandlerTexture, engine::Texture2D>(
        url, std::make_shared<engine::DownloadHandlerTexture>(), keepBytes,
        [named = engine::Texture2D::FormatOfPath(url.substr(0, url.find_first_of("?#")))](
            engine::DownloadHandlerTexture& h, std::string& error) -> std::shared_ptr<engine::Texture2D> {
            if (!h.texture()) {
                error = "no picture in the answer";
                return nullptr;
            }
            // An answer of another kind than the address names is not the cover.
            const char* got = engine::Texture2D::FormatOf(h.data());
            if (named && (!got || std::string(got) != named)) {
                error = std::string("the answer is not a ") + named + " picture";
                return nullptr;
            }
            return h.texture();
        });
}

} // namespace

CoverLoader::CoverLoader()
    : store_("cover", LoadTexture, [](const engine::Texture2D& t) { return !t.empty(); }, {}) {}

engine::AsyncOp<> CoverLoader::LoadTextureAsync(const CoverInfo& info, Success success) {
    // The field order must match SongAssetStore's Address: these are positional strings, and
    // swapping two of them would still compile.
    SongAssetStore<engine::Texture2D>::Address address{info.AddressType, info.HttpPath, info.CachePath,
                                                       info.AddressablePath};
    return store_.Request(info.MusicId, address, std::move(success), {});
}

bool CoverLoader::HasTextures(const std::string& id) const { return store_.Has(id); }

CoverLoader::Texture CoverLoader::GetTexture(const std::string& id) const { return store_.Get(id); }

void CoverLoader::Release() { store_.ReleaseAll(); }
