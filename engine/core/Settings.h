#pragma once
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The program's settings: the JSON object in "settings.json" of the config
// folder. It is read once, on first use (again after Reload or when the
// config folder changes). A missing file means every default; a malformed
// one logs a warning and means every default too. A value of the wrong type
// reads as the default. A number outside the range the caller gives reads
// as the default too, with a warning (once per key and reading of the file),
// so that no huge value reaches a conversion that would overflow.
class Settings {
public:
    static std::string GetString(const std::string& key, const std::string& def);
    static int GetInt(const std::string& key, int def, int low = std::numeric_limits<int>::min(),
                      int high = std::numeric_limits<int>::max());
    static double GetDouble(const std::string& key, double def, double low = std::numeric_limits<double>::lowest(),
                            double high = std::numeric_limits<double>::max());
    static bool GetBool(const std::string& key, bool def);

    // Overrides a value in memory until Reset (the file is not touched).
    static void SetForTest(const std::string& key, nlohmann::json value);

    // Reads the file again on next use; overrides stay.
    static void Reload();
    // Forgets the file and the overrides (run by Engine::Shutdown).
    static void Reset();
};

} // namespace engine
