#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/debug/DebugOverlay.h"
#include "foundation/MonoSingleton.h"

// The persistent frame-rate meter: publishes the frames per second of each
// second through EventEnum::FpsCalculate. It also carries the testers'
// hidden overlay, opened by quick presses in the top-left corner.
class ShowFPS : public MonoSingleton<ShowFPS> {
public:
    void Awake() override;
    void Update() override;

    // The meter.
    float fpsByDeltatime = 1; // seconds per sample
    float passedTime = 0;
    int frameCount = 0;
    float realtimeFPS = 0; // the last sample

    // The tap detector: a press counts when it lies left of click_x, above
    // click_y (from the bottom) and within waittime of the previous press.
    int count = 0;
    float waittime = 0.5f;
    float timecount = 0;
    float lastTime = 0;
    float clickTime = 0;
    float timeGap = 0;
    float click_x = 0;
    float click_y = 0;
    glm::vec2 pos{0.0f};
    bool isshow = false;

    // The overlay's texts.
    std::string fpslevel, count_ID, remote_time, use_order, order_head;
    engine::GuiStyle sty{30, {1.0f, 1.0f, 1.0f, 1.0f}, false};
    std::string BtnText = "隐藏检测界面(按钮)";
    engine::GuiRect BtnRect{140, 420, 300, 50};
    bool addIdToMusicName = true;

    // Write-only texts of the overlay, set by the loading and song code.
    void SetCountId(const std::string& value) { count_ID = "当前地区" + value; }
    void SetRemoteTime(const std::string& value) { remote_time = "云控加载时间" + value; }
    void SetUseOrder(const std::string& value) { use_order = "使用顺序" + value; }
    void SetOrderHead(const std::string& value) { order_head = "云控开头两字母" + value; }

private:
    void Measure(float frameSeconds);
    void WatchPresses(float frameSeconds);
    void DrawOverlay();

    bool wasPressed_ = false;
};
