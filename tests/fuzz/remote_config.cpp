// The remote configuration's text and the song order in it, applied to the
// built-in catalogue.
#include "engine/prefs/SecurePrefs.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SongFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SongPackage();
    // Each input starts as a first start: no region label saved yet.
    engine::SecurePrefs::DeleteKey("AALable");
    fuzz::BuildCatalogue(fuzz::Text(data, size));
    // A second start reads the remote order against the label it saved.
    fuzz::BuildCatalogue(fuzz::Text(data, size));
    return 0;
}
