#pragma once
#include <string>

namespace engine {

// Key-value preferences kept in an SQLite file ("prefs.sqlite") in the data
// folder. Every set is written at once in its own transaction, so a killed
// game loses nothing it had saved. An in-memory cache of the whole table sits
// in front of the file; the file is opened on first use.
//
// The store is typed: a key holds an int, a float or a string, and a getter
// of another kind answers its default. A set of another kind replaces the
// value. A file that is not a database is moved aside as "prefs.sqlite.bad"
// and a fresh one is started.
// Values are stored plainly; SecurePrefs enciphers them.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Closes the file and forgets the cache (the next call opens the file
    // of the current data folder again). Engine::Shutdown calls it.
    static void Close();
};

} // namespace engine

// Kept here so that code including only Prefs.h also sees the encrypting layer.
#include "engine/prefs/SecurePrefs.h"
