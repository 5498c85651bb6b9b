#include "songs/SongClipsLoader.h"

#include "engine/net/DownloadHandlerAudioClip.h"

namespace {

engine::AsyncOp<SongAssetCache::Fetched<engine::AudioClip>> LoadClip(const std::string& url, bool keepBytes) {
    // The address names the format (the query and fragment are no part of it).
    auto handler = std::make_shared<engine::DownloadHandlerAudioClip>(
        url, engine::AudioClip::TypeFromPath(url.substr(0, url.find_first_of("?#"))));
    return SongAssetCache::Download<engine::DownloadHandlerAudioClip, engine::AudioClip>(
        url, handler, keepBytes,
        [](engine::DownloadHandlerAudioClip& h, std::string& error) -> std::shared_ptr<engine::AudioClip> {
            auto clip = h.audioClip();
            if (!clip) {
                error = "no sound in the answer";
                return nullptr;
            }
            // An answer of another kind than the address names is not the
            // song, even when some decoder would read it.
            engine::AudioType named = h.audioType();
            if (named != engine::AudioType::UNKNOWN && engine::AudioClip::TypeFromBytes(clip->bytes) != named) {
                error = std::string("the answer is not an ") + engine::AudioClip::TypeName(named) + " sound";
                return nullptr;
            }
            // A damaged cache file or an error page must not stand in for the
            // song for good (it would play silent, with length 0). The decode
            // is kept, so playing the clip later costs nothing more.
            if (!clip->LoadAudioData()) {
                error = "the answer is not a sound the decoder reads";
                return nullptr;
            }
            return clip;
        });
}

} // namespace

SongClipsLoader::SongClipsLoader()
    : store_("audio", LoadClip, {}, [](engine::AudioClip& clip, const std::string& id) { clip.name = id; }) {}

engine::AsyncOp<> SongClipsLoader::LoadClipAsync(const MusicClipInfo& info, Success success, Success2 success2,
                                                 float time, Fail fail) {
    // Filled by position, and three of the fields are plain strings, so swapping two would still
    // compile.
    SongAssetStore<engine::AudioClip>::Address address{info.AddressType, info.HttpPath, info.CachePath,
                                                       info.AddressablePath};
    return store_.Request(
        info.MusicId, address,
        [success, success2, time](const Clip& clip) {
            if (success) success(clip);
            if (success2) success2(clip, time);
        },
        [fail](const std::string&) {
            if (fail) fail();
        });
}

engine::AsyncOp<ResultState> SongClipsLoader::LoadClipAsync(const MusicClipInfo& info) {
    engine::AsyncOp<ResultState> result;
    std::string id = info.MusicId;
    // `this` cannot dangle here: the request's task is completed only by the
    // store's own callbacks, which do nothing once the store (a member of
    // this loader) is gone, so the loader is alive whenever this runs.
    LoadClipAsync(info, {}, {}, 0, {}).Then([this, result, id](const engine::AsyncOp<>&) mutable {
        // Memory is asked instead of the task: if the song was released while its download ran,
        // the download can succeed and the answer is still Fail.
        result.Complete(HasClip(id) ? ResultState::Success : ResultState::Fail);
    });
    return result;
}

bool SongClipsLoader::HasClip(const std::string& id) const { return store_.Has(id); }

SongClipsLoader::Clip SongClipsLoader::GetClip(const std::string& id) const { return store_.Get(id); }

void SongClipsLoader::Release(const std::string& id) { store_.Release(id); }

void SongClipsLoader::Release() { store_.ReleaseAll(); }
