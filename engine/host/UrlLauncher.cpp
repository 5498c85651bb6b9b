/*
 * Checks that a link is an http or https one and passes it to a program as a separate argument.
 * Open validates first, then uses the installed spawner if there is one, and only otherwise looks
 * at headless mode and starts a process. The spawner is shared state behind a mutex.
 */
#include "engine/host/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ShutdownHook.h"

extern char** environ;

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    UrlLauncher::Spawner spawner;
};

State& S() {
    static State state;
    static const ShutdownHook hook([] { UrlLauncher::Reset(); });
    return state;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    // Only the text is lowered, so the prefix must be given in lower case.
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool UrlLauncher::IsWebLink(const std::string& url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (rest >= url.size() || url[rest] == '/') return false; // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlLauncher::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("host: refused to open \"" + url + "\": only http and https links are opened");
        return false;
    }
    Spawner spawner;
    {
        State& s = S();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Copied so that the lock is free during the call; a spawner that calls SetSpawner would
        // otherwise deadlock.
        spawner = s.spawner;
    }
    std::vector<std::string> argv{"xdg-open", url};
    if (spawner) return spawner(argv);
    if (Engine::Options().headless) {
        Log::Info("host: headless run; not opening " + url);
        return false;
    }
    return Spawn(argv);
}

void UrlLauncher::SetSpawner(Spawner spawner) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.spawner = std::move(spawner);
}

void UrlLauncher::Reset() { SetSpawner(nullptr); }

bool UrlLauncher::Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // These pointers borrow from argv, which must outlive the spawn call.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number itself instead of reporting through errno.
    if (rc != 0) {
        Log::Warning("host: could not start " + argv[0] + " (error " + std::to_string(rc) + ")");
        return false;
    }
    // Reaped in the background so that no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace engine
