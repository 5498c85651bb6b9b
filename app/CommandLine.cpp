/*
 * Turns the program's arguments into a CommandLine, reading them from left to right in one pass.
 * Options that take a value consume the argument after them, and the numeric ones go through a
 * shared range check. Parsing stops at the first mistake and returns what was read so far with
 * error filled in, so a caller has to look at error before relying on the other fields.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace {
// Accepts text only when strtoll consumes all of it and the result lies within min and max, both
// included. "12x" fails because end stops at the 'x'. On failure out keeps its old value.
bool ParseNumber(const std::string& text, long long min, long long max, long long& out) {
    // strtoll reads empty text as 0 with end on the terminator, which would pass whenever 0 is in
    // range.
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so a stale error would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}
} // namespace

const char* CommandLine::Usage() {
    return "usage: beatlane [options]\n"
           "  --help               show this help\n"
           "  --version            print the version\n"
           "  --headless           run without a window or sound, at a fixed frame time\n"
           "  --data-dir DIR       keep preferences, downloads and analytics in DIR\n"
           "  --package-dir DIR    read the application package from DIR\n"
           "  --seed N             seed the random generator\n"
           "  --frames N           stop after N frames\n"
           "  --until-scene NAME   exit 0 once scene NAME has loaded (3 if the frames run out first)\n"
           "  --autoplay           let the automatic player play the runs (prints each run's figures)\n"
           "  --autoplay-bombs     the same, running into every bomb it can reach\n"
           "  --fixed-step         step game time in the window as headless runs do, so a frame\n"
           "                       number always shows the same moment (for screenshots)\n"
           "  --window-size WxH    open the window this many points wide and high (540x960)\n"
           "  --screenshot FILE    save the window's last frame as a PNG when the game ends\n";
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advances the loop's own i, so the value is not parsed again as an option on the next
        // turn.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                c.error = "missing value after " + arg;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else if (arg == "--version") {
            c.version = true;
        } else if (arg == "--headless") {
            c.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(c.dataDir)) return c;
        } else if (arg == "--package-dir") {
            if (!value(c.packageDir)) return c;
        } else if (arg == "--seed") {
            if (!value(v)) return c;
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (!ParseNumber(v, 0, 0xFFFFFFFFll, n)) {
                c.error = "--seed needs a number from 0 to 4294967295";
                return c;
            }
            c.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--frames") {
            if (!value(v)) return c;
            if (!ParseNumber(v, 0, 1000000000ll, n)) {
                c.error = "--frames needs a number from 0 to 1000000000";
                return c;
            }
            // The bound above also fits a 32-bit long. "--frames 0" stores 0, which stays distinct
            // from the option not being given.
            c.frames = static_cast<long>(n);
        } else if (arg == "--autoplay") {
            c.autoplay = true;
        } else if (arg == "--autoplay-bombs") {
            c.autoplay = c.autoplayBombs = true;
        } else if (arg == "--fixed-step") {
            c.fixedStep = true;
        } else if (arg == "--until-scene") {
            if (!value(c.untilScene)) return c;
        } else if (arg == "--screenshot") {
            if (!value(c.screenshot)) return c;
        } else if (arg == "--window-size") {
            if (!value(v)) return c;
            std::size_t x = v.find('x');
            long long w = 0, h = 0;
            // For "540x960" x is 3, which gives "540" and "960". "540x" leaves an empty height,
            // which ParseNumber refuses. Neither side may exceed 16384.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), 90, 16384, w) ||
                !ParseNumber(v.substr(x + 1), 160, 16384, h)) {
                c.error = "--window-size needs WIDTHxHEIGHT, at least 90x160";
                return c;
            }
            c.windowWidth = static_cast<int>(w);
            c.windowHeight = static_cast<int>(h);
        } else {
            c.error = "unknown option " + arg;
            return c;
        }
    }
    return c;
}
