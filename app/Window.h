#pragma once
#include <memory>
#include <string>

namespace engine {
class GlWindow;
}

// The desktop window: opens it, turns its events into input, focus and quit
// requests, draws each frame through the OpenGL renderer and paces frames.
class Window {
public:
    Window();
    ~Window();
    bool Open(int width, int height, std::string& error);
    void PollEvents();
    void Draw();
    double FrameSeconds();
    void WaitForNextFrame();
    // Draws the current frame once more and saves it as a PNG.
    bool SaveScreenshot(const std::string& path, std::string& error);
    engine::GlWindow& gl();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
