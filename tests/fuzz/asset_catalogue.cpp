// The asset catalogue "AA/catalog.json" of a package folder of its own, and
// loads of what it names.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    // Written once per process; only the catalogue changes with each input. The clip and picture
    // are not real media, so loads also meet undecodable content, and outside.txt gives a path
    // such as "../outside.txt" a file that exists.
    static const std::string package = [] {
        std::string dir = fuzz::WorkDir() + "/package";
        fuzz::WriteFile(dir + "/AA/Clip/a.mp3", "ID3 not really a song");
        fuzz::WriteFile(dir + "/AA/Cover/b.png", "\x89PNG not really a picture");
        fuzz::WriteFile(dir + "/outside.txt", "outside the packs");
        return dir;
    }();
    const std::string text = fuzz::Text(data, size);
    fuzz::WriteFile(package + "/AA/catalog.json", text);
    engine::Resources::SetPackageDir(package);
    // Drops what the previous input left loaded, so that this catalogue is the one in use.
    engine::Addressables::Reset();

    engine::Addressables::HasKey("a");
    for (const char* label : {"Sound", "Cover", "a"}) engine::Addressables::KeysWithLabel(label);

    // Remote entries would go to the network: load only catalogues without.
    auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which is not an object, so broken text is skipped
    // here as well.
    if (doc.is_object() && !doc.contains("remote")) {
        engine::Addressables::Handle one = engine::Addressables::LoadAsset("a");
        engine::Addressables::Handle some =
            engine::Addressables::LoadAssets({"Sound", "Cover", "b"}, engine::MergeMode::Union);
        engine::Addressables::Handle both =
            engine::Addressables::LoadAssets({"Sound", "a"}, engine::MergeMode::Intersection);
        for (int i = 0; i < 10 && !(one.IsDone() && some.IsDone() && both.IsDone()); ++i) fuzz::Frames(1);
        // Asks only that the loads end within ten frames; a load that ends in failure is accepted.
        if (!one.IsDone() || !some.IsDone() || !both.IsDone()) fuzz::Fail("a local load did not complete");
        // Releases the result by asset as well as by handle, so both ways are run.
        if (auto asset = some.Result()) engine::Addressables::Release(asset);
        one.Release();
        some.Release();
        both.Release();
    }
    engine::Addressables::Reset();
    return 0;
}
