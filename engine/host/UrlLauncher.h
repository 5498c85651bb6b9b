#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Opens web links in the desktop's browser: "xdg-open <url>" started from an
// argument vector, never through a shell. Only http:// and https:// links
// are opened; any other scheme (file:, javascript:, market: ...) is refused
// and logged. Headless runs open nothing unless a spawner was set.
class UrlLauncher {
public:
    // Starts a program from its argument vector; true when it started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // An http(s) link with a host and no white space or control characters.
    static bool IsWebLink(const std::string& url);
    static bool Open(const std::string& url);

    // Tests put a recorder here so that no browser starts.
    static void SetSpawner(Spawner spawner);
    // Back to the real spawner (run by Engine::Shutdown).
    static void Reset();

private:
    static bool Spawn(const std::vector<std::string>& argv);
};

} // namespace engine
