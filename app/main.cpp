/*
 * Runs the program from command line to exit code: it opens a window unless headless, starts the
 * engine, loads the first scene and runs frames until a stop condition holds. With a window, the
 * engine's hooks call back into it for input, drawing and, unless the step is fixed, frame time,
 * and the window also paces the loop; headless runs use HeadlessPace instead. The window opens
 * before Engine::Init, so a failed open can return without an engine shutdown.
 */
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/HeadlessPace.h"
#include "app/MusicFrameClock.h"
#include "app/Window.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "foundation/PlayerCenter.h"
#include "run/AutoPlayer.h"
#include "run/ScoreManager.h"

namespace {
constexpr int kExitOk = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitFramesRanOut = 3;
// The figures of the run that just ended, for the automatic player's runs.
void PrintRun() {
    const ScoreManager* s = ScoreManager::Instance();
    const PlayerCenter* p = PlayerCenter::Instance();
    if (!s || !p) return;
    std::printf("run: result %d score %d hits %d/%d combo %d comboMax %d coins %d stars %d\n", p->gameResult,
                s->score, s->hit, s->hitMax, s->combo, s->comboMax, s->getCoinNum, s->starNum);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        std::cerr << "beatlane: " << cl.error << "\n" << CommandLine::Usage();
        return kExitUsage;
    }
    if (cl.help) {
        std::cout << CommandLine::Usage();
        return kExitOk;
    }
    if (cl.version) {
        std::cout << engine::Application::kVersion << "\n";
        return kExitOk;
    }

    engine::Log::AddSink([](const engine::LogEntry& e) {
        std::fprintf(stderr, "[%s] %s\n", engine::Log::LevelName(e.level), e.text.c_str());
    });

    // Declared at this level so that it outlives the loop: the hooks hold its raw pointer, and it
    // is destroyed only when main returns, after Shutdown.
    std::unique_ptr<Window> window;
    if (!cl.headless) {
        window = std::make_unique<Window>();
        std::string error;
        if (!window->Open(cl.windowWidth, cl.windowHeight, error)) {
            std::cerr << "beatlane: " << error << "\n(run with --headless where there is no display)\n";
            return kExitError;
        }
    }

    engine::EngineOptions options;
    options.headless = cl.headless;
    options.seed = cl.seed;
    options.dataDir = cl.dataDir;
    if (!cl.packageDir.empty()) engine::Resources::SetPackageDir(cl.packageDir);
    engine::Engine::Init(options);
    if (window) {
        // Headless runs keep the null sound back-end (its clock is game
        // time); a window run plays sound, or stays silent with a warning.
        engine::AudioSystem::UseDevice();
        Window* w = window.get();
        engine::Engine::hooks().pollInput = [w] {
            w->PollEvents();
            engine::Input::BeginFrame();
        };
        engine::Engine::hooks().draw = [w] { w->Draw(); };
        // While the song plays, game time follows its position, so blocks
        // stay on the beat whatever the frame rate does; with --fixed-step
        // it keeps the fixed frame time.
        if (!cl.fixedStep) engine::Engine::hooks().realDelta = [w, clock = MusicFrameClock()]() mutable {
            // The clock lives inside the lambda, so the same one serves from frame to frame, with
            // the measured time as its input.
            return clock.Next(w->FrameSeconds());
        };
    }

    RegisterGameContent();
    if (cl.autoplay) AutoPlayer::Launch({.touchAllBombs = cl.autoplayBombs});
    int code = kExitOk;
    bool reached = false;
    // An empty name never matches, so without a wanted scene only a quit or the frame limit ends
    // the loop.
    auto checkScene = [&] { return !cl.untilScene.empty() && engine::SceneManager::ActiveSceneName() == cl.untilScene; };
    if (!engine::SceneManager::LoadSceneNow("Gameroot")) {
        code = kExitError;
    } else {
        // Checked before the first frame: if Gameroot itself is the wanted scene, no frame runs.
        reached = checkScene();
        HeadlessPace pace(options.frameTime);
        for (long frame = 0; !reached && !engine::Application::QuitRequested(); ++frame) {
            // A limit of 3 runs frames 0, 1 and 2, and a limit of 0 runs none.
            if (cl.frames && frame >= *cl.frames) break;
            // Copied before the frame, which may change the active scene; the figures then print
            // just on a frame that leaves "Game".
            const std::string before = engine::SceneManager::ActiveSceneName();
            engine::Engine::Frame();
            if (cl.autoplay && before == "Game" && engine::SceneManager::ActiveSceneName() != "Game") PrintRun();
            reached = checkScene();
            if (window) window->WaitForNextFrame();
            else pace.AfterFrame();
        }
        // A quit before the scene loads ends up here as well as the frame limit, so both give exit
        // code 3.
        if (!cl.untilScene.empty() && !reached) {
            std::cerr << "beatlane: scene " << cl.untilScene << " did not load\n";
            code = kExitFramesRanOut;
        }
    }
    // Taken before Shutdown, since it draws the frame again, and also when the wanted scene did
    // not load; a failed save then turns code 3 into 1.
    if (window && !cl.screenshot.empty()) {
        std::string error;
        if (!window->SaveScreenshot(cl.screenshot, error)) {
            std::cerr << "beatlane: cannot save " << cl.screenshot << ": " << error << "\n";
            code = kExitError;
        }
    }
    engine::Engine::Shutdown();
    engine::AudioSystem::Close();
    return code;
}
