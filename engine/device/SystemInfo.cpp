/*
 * Answers hardware questions from one State: memory and processor clock are probed on the first
 * request and then cached, while the screen starts from fixed defaults. The setters write the same
 * fields the getters read, so a value set before the first request takes the place of the probe.
 * Reset puts back a fresh State, and the next request probes again.
 */
#include "engine/device/SystemInfo.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {
constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;

int MachineMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell; 0 then means the memory size is unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, so a 32-bit long cannot overflow: 2097152 pages of 4096 bytes
    // give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// The top clock the kernel's frequency driver reports (kHz), else the
// highest current clock of /proc/cpuinfo (MHz, virtual machines often have
// no frequency driver).
int MachineProcessorMHz() {
    namespace fs = std::filesystem;
    long bestKHz = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/sys/devices/system/cpu", ec)) {
        std::ifstream in(entry.path() / "cpufreq" / "cpuinfo_max_freq");
        long khz = 0;
        // Entries without this file fail to open and leave the maximum alone.
        if (in >> khz) bestKHz = std::max(bestKHz, khz);
    }
    if (bestKHz > 0) return static_cast<int>(bestKHz / 1000);

    std::ifstream info("/proc/cpuinfo");
    double bestMHz = 0;
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        try {
            bestMHz = std::max(bestMHz, std::stod(line.substr(colon + 1)));
        } catch (...) {
        }
    }
    return static_cast<int>(bestMHz);
}

struct State {
    // Empty means not asked yet. A probe that found nothing is cached as 0 and not repeated.
    std::optional<int> memory, processor;
    int width = kReferenceWidth, height = kReferenceHeight, refresh = SystemInfo::kDefaultRefreshRate;
};
State& state() {
    static State s;
    static const ShutdownHook hook([] { SystemInfo::Reset(); });
    return s;
}
} // namespace

int SystemInfo::systemMemorySize() {
    State& s = state();
    if (!s.memory) s.memory = MachineMemoryMB();
    return *s.memory;
}

int SystemInfo::processorFrequency() {
    State& s = state();
    if (!s.processor) s.processor = MachineProcessorMHz();
    return *s.processor;
}

int SystemInfo::screenWidth() { return state().width; }
int SystemInfo::screenHeight() { return state().height; }
int SystemInfo::screenRefreshRate() { return state().refresh; }

void SystemInfo::SetSystemMemorySize(int megabytes) { state().memory = megabytes; }
void SystemInfo::SetProcessorFrequency(int megahertz) { state().processor = megahertz; }
void SystemInfo::SetScreen(int width, int height, int refreshRate) {
    State& s = state();
    s.width = width;
    s.height = height;
    s.refresh = refreshRate;
}

void SystemInfo::Reset() { state() = State{}; }

} // namespace engine
