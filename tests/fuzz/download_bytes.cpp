// Downloaded bytes as they come back from the cache: read through the
// download handlers of their kind and decoded as a sound or a picture.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/net/DownloadHandlerAudioClip.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "songs/SongAssetCache.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Runs at most ten frames and checks that the request ended, not that it succeeded, since damaged
// bytes may well be refused.
void Await(const std::shared_ptr<engine::WebRequest>& request) {
    request->SendWebRequest();
    for (int i = 0; i < 10 && !request->isDone(); ++i) fuzz::Frames(1);
    if (!request->isDone()) fuzz::Fail("reading a cache file did not end");
}

void Sound(const std::shared_ptr<engine::AudioClip>& clip) {
    // Bytes that give no clip or cannot be decoded are an accepted outcome.
    if (!clip || !clip->LoadAudioData()) return;
    clip->length();
    std::vector<float> samples(256);
    clip->GetData(samples, 0);
    // Begins ten samples before the end, so the 256 wanted values run past it: a clip of 1000
    // samples is read from 990. Clips of ten samples or fewer are read from 0.
    clip->GetData(samples, clip->samples() > 10 ? clip->samples() - 10 : 0);
    clip->pcm();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string bytes = fuzz::Text(data, size);
    const std::string dir = engine::Application::persistentDataPath() + "/Download";

    // The same bytes are tried as each kind of sound, so a decoder also meets data that is not in
    // its format.
    for (auto [name, type] : {std::pair{"bgm/a.wav", engine::AudioType::WAV},
                              std::pair{"bgm/a.mp3", engine::AudioType::MPEG},
                              std::pair{"bgm/a.ogg", engine::AudioType::OGGVORBIS}}) {
        const std::string path = dir + "/" + name;
        fuzz::WriteFile(path, bytes);
        const std::string url = SongAssetCache::FileUrl(path);
        auto handler = std::make_shared<engine::DownloadHandlerAudioClip>(url, type);
        auto request = engine::WebRequest::Get(url, handler);
        Await(request);
        // Reads the clip before the request is disposed of.
        Sound(handler->audioClip());
        request->Dispose();
    }

    const std::string picture = dir + "/fm/a.png";
    fuzz::WriteFile(picture, bytes);
    auto handler = std::make_shared<engine::DownloadHandlerTexture>();
    auto request = engine::WebRequest::Get(SongAssetCache::FileUrl(picture), handler);
    Await(request);
    request->Dispose();
    std::string error;
    // Decodes the bytes directly as well, without the request; a refusal is fine, so neither the
    // result nor the error text is checked.
    engine::Texture2D::Decode(bytes, &error);
    return 0;
}
