#pragma once

namespace engine {

// Hardware facts for choosing a quality level: physical memory, processor
// clock and the screen. Read from the machine on first use; tests and the
// window front end (which knows the display) can set them.
class SystemInfo {
public:
    static constexpr int kDefaultRefreshRate = 60; // Hz, when nothing tells
    // Megabytes of physical memory.
    static int systemMemorySize();
    // The fastest core's top clock in MHz, 0 when the system does not say.
    static int processorFrequency();
    // The screen the game draws on, in screen units, and its refresh rate in
    // Hz. Without a window: the interface's reference screen at 60 Hz.
    static int screenWidth();
    static int screenHeight();
    static int screenRefreshRate();

    static void SetSystemMemorySize(int megabytes);
    static void SetProcessorFrequency(int megahertz);
    static void SetScreen(int width, int height, int refreshRate);

    // Back to the machine's own values (also on engine shutdown).
    static void Reset();
};

} // namespace engine
