#pragma once
#include <string>

namespace engine {

// The encrypting layer in front of Prefs: numbers and strings are stored as
// AES-256-ECB ciphertext (PKCS#7 padding) of their text form, in Base64, as a
// plain Prefs string under the plain key. Floats are written with nine
// significant digits, so they read back exactly.
// The key is the setting "prefs_key" of the config file, whose default never
// changes between versions so that saved values stay readable. A value that
// does not decipher or parse reads as the default (with a warning).
class SecurePrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
};

} // namespace engine
