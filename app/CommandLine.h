#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The options of the beatlane program.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    bool autoplayBombs = false; // the automatic player runs into the bombs
    bool fixedStep = false;     // the window steps game time as headless runs do
    std::string dataDir;
    std::string packageDir;
    std::uint32_t seed = 0;
    std::optional<long> frames;
    std::string untilScene;
    std::string screenshot; // a PNG of the window's last frame, written at exit
    int windowWidth = 540, windowHeight = 960;
    std::string error; // set when the arguments were not understood

    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};
