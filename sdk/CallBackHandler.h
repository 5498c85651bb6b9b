#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Pelmo {

// A callback of the mini-game channels, found again by its id when the
// platform replies. Create registers it; ids start at 1.
class CallBackHandler {
public:
    virtual ~CallBackHandler() = default;

    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto handler = std::make_shared<T>(std::forward<Args>(args)...);
        Register(handler);
        return handler;
    }

    std::int64_t Id() const { return id_; }
    void Execute(const std::string& data) { OnExecute(data); }
    // Runs the handler of that id; false when there is none.
    static bool Execute(std::int64_t id, const std::string& data);
    static void Remove(std::int64_t id);
    // Forgets every handler and starts the ids at 1 again (Engine::Shutdown).
    static void Reset();

protected:
    virtual void OnExecute(const std::string& data) = 0;

private:
    static void Register(const std::shared_ptr<CallBackHandler>& handler);
    std::int64_t id_ = 0;
};

} // namespace Pelmo
