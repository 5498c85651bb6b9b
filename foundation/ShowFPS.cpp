/*
 * Counts frames on real time, dispatches a rounded rate at the end of each sample, and runs a
 * hidden debug overlay. Update measures on every frame, then either draws the overlay or watches
 * for the presses that open it. Both branches maintain wasPressed_, so a held press is counted as
 * one.
 */
#include "foundation/ShowFPS.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Pointer.h"
#include "foundation/ConfigCenter.h"
#include "foundation/EventCenter.h"
#include "foundation/MusicData.h"
#include "foundation/ObjectPool.h"

namespace {
// The number as a tester reads it: up to six significant digits, no
// trailing zeros ("59.9", "60").
std::string Short(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}
} // namespace

void ShowFPS::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    fpslevel = "性能等级(Vorn):" + engine::QualitySettings::CurrentLevelName();
    // The press area is the left quarter and the top fifth of the screen: at 1000 by 2000, x below
    // 250 and y above 1600.
    click_x = engine::SystemInfo::screenWidth() * 0.25f;
    click_y = engine::SystemInfo::screenHeight() * 0.8f;
}

void ShowFPS::Update() {
    // Real frame time: the meter measures frames, not game time, so a
    // changed time scale neither speeds it up nor stops it.
    const float dt = engine::Time::unscaledDeltaTime();
    Measure(dt);
    if (isshow) {
        // A press held while the overlay closes must not count afterwards.
        wasPressed_ = engine::ui::Pointer::IsPressed(0);
        DrawOverlay();
    } else {
        WatchPresses(dt);
    }
}

void ShowFPS::Measure(float frameSeconds) {
    frameCount += 1;
    passedTime += frameSeconds;
    if (passedTime < fpsByDeltatime) return;
    // Divides by the time really passed, which may overshoot the sample length, and rounds to a
    // tenth: 59 frames in 1.004 s give 58.8.
    const float sample = std::round(frameCount / passedTime * 10.0f) / 10.0f;
    realtimeFPS = sample;
    passedTime = 0;
    frameCount = 0;
    EventCenter::Dispatch(EventEnum::FpsCalculate, std::any(sample));
}

void ShowFPS::WatchPresses(float frameSeconds) {
    timecount += frameSeconds;
    const engine::ui::PointerEventData* press = engine::ui::Pointer::Data(0);
    const bool pressedNow = press != nullptr;
    const bool newPress = pressedNow && !wasPressed_;
    wasPressed_ = pressedNow;
    if (!newPress) return;

    pos = press->pressPosition;
    clickTime = timecount;
    timeGap = clickTime - lastTime;
    const bool counts = pos.x < click_x && pos.y > click_y && timeGap > 0 && timeGap < waittime;
    if (counts) {
        // The test comes before the increment, so the tenth counting press opens the overlay. A
        // press after a long pause only resets count and sets lastTime, so a fresh burst takes
        // eleven presses.
        if (count == 9) isshow = true;
        count += 1;
    } else {
        count = 0;
    }
    lastTime = timecount;
}

void ShowFPS::DrawOverlay() {
    const std::string labels[] = {"常时统计" + Short(realtimeFPS), count_ID, fpslevel, remote_time, use_order, order_head};
    float y = 100;
    for (const std::string& text : labels) {
        engine::DebugOverlay::Label({140, y, 100, 100}, text, sty);
        y += 50;
    }

    if (engine::DebugOverlay::Button(BtnRect, BtnText)) {
        isshow = false;
        count = 0;
    }

    ConfigCenter* config = ConfigCenter::Instance();
    // Button draws and reports a press in one call, so testing IsNewPlayer first keeps it off the
    // screen for other players.
    if (config && config->IsNewPlayer() && engine::DebugOverlay::Button({140, 510, 300, 50}, "返回大厅(跳过新手引导)")) {
        config->SetIsNewPlayer(false);
        // Lifts the number above 1: 0 becomes 2 and 1 becomes 3.
        if (config->Play_num() <= 1) config->SetPlay_num(config->Play_num() + 2);
        if (ObjectPool* pool = ObjectPool::Instance()) pool->ClearPool();
        engine::SceneManager::LoadScene("Hall");
    }

    if (addIdToMusicName && engine::DebugOverlay::Button({140, 690, 300, 50}, "添加ID到Name")) {
        MusicData::AppendIdsToNames();
        // Removes the button after one use, so it cannot append the ids a second time.
        addIdToMusicName = false;
    }
}
