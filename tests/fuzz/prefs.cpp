// prefs.sqlite as found in the data folder: whatever bytes it holds.
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string dir = engine::Application::persistentDataPath();
    // Closes the store left open by other work before its file is replaced underneath it.
    engine::Prefs::Close();
    std::error_code ec;
    // SQLite would apply a leftover log or journal to the new bytes, making the outcome depend on
    // the previous input. The error code lets missing files pass.
    for (const char* extra : {"/prefs.sqlite-wal", "/prefs.sqlite-shm", "/prefs.sqlite.bad", "/prefs.sqlite-journal"})
        std::filesystem::remove(dir + extra, ec);
    fuzz::WriteFile(dir + "/prefs.sqlite", fuzz::Text(data, size));

    // The values read are ignored; these calls only have to survive a damaged file.
    engine::Prefs::HasKey("userLanguage");
    engine::Prefs::GetInt("coins", 0);
    engine::Prefs::GetFloat("volume", 1);
    engine::Prefs::GetString("old_win_id", "");
    engine::SecurePrefs::GetString("AALable", "");
    engine::SecurePrefs::GetInt("coins", 0);
    // Whatever was found, what is saved now reads back.
    engine::Prefs::SetString("fuzz", "saved");
    engine::Prefs::SetInt("fuzz_int", 7);
    if (engine::Prefs::GetString("fuzz", "") != "saved" || engine::Prefs::GetInt("fuzz_int", 0) != 7)
        fuzz::Fail("a saved preference does not read back");
    engine::Prefs::DeleteKey("fuzz");
    // Closed again so that the next input starts from its own file.
    engine::Prefs::Close();
    return 0;
}
