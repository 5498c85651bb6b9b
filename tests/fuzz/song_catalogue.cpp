// The song catalogue of the package: its records, the address and cache
// file of every song asset, and the default play order.
#include "engine/assets/Resources.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SongFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& package = fuzz::SongPackage();
    fuzz::WriteFile(package + "/MusicData/allmusic.json", fuzz::Text(data, size));
    fuzz::BuildCatalogue("");
    return 0;
}
