#pragma once
#include <memory>
#include <string>

// The desktop window: opens it, turns its events into input and quit
// requests, and draws the interface texts of the live scene.
class Window {
public:
    Window();
    ~Window();
    bool Open(std::string& error);
    void PollEvents();
    void Draw();
    double FrameSeconds();
    void WaitForNextFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
