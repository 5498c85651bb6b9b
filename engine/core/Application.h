#pragma once
#include <string>

namespace engine {

// Facts about the running program and where its files live.
class Application {
public:
    static constexpr const char* kVersion = "1.6.0";
    static std::string version() { return kVersion; }
    static std::string platform() { return "Android"; } // the game's platform rules apply on desktop too

    // The folder for preferences, downloads and analytics.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder that holds the settings files of the stand-in host.
    static const std::string& configPath();
    static void SetConfigPath(std::string path);

    static bool isPlaying();
    static void SetPlaying(bool playing);

    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();

    // XDG base folders for "beatlane", created when missing.
    static std::string DefaultDataPath();
    static std::string DefaultConfigPath();
};

} // namespace engine
