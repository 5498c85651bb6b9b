/*
 * Keeps handlers in a map by id so that a platform reply can find its own. Register numbers them
 * 1, 2, 3 and so on; a handler stays, and can run again, until Remove or Reset.
 */
#include "sdk/CallBackHandler.h"

#include <map>

#include "engine/core/Engine.h"

namespace Pelmo {
namespace {

struct Registry {
    std::int64_t lastId = 0;
    std::map<std::int64_t, std::shared_ptr<CallBackHandler>> handlers;
};

Registry& R() {
    static Registry registry;
    // A static initializer runs once, so the shutdown hook is added once.
    static const bool hooked = (engine::Engine::OnShutdown([] { CallBackHandler::Reset(); }), true);
    (void)hooked;
    return registry;
}

} // namespace

void CallBackHandler::Register(const std::shared_ptr<CallBackHandler>& handler) {
    Registry& r = R();
    handler->id_ = ++r.lastId;
    r.handlers[handler->id_] = handler;
}

bool CallBackHandler::Execute(std::int64_t id, const std::string& data) {
    Registry& r = R();
    auto it = r.handlers.find(id);
    if (it == r.handlers.end()) return false;
    // This copy keeps the handler alive if its own code calls Remove.
    std::shared_ptr<CallBackHandler> handler = it->second; // may remove itself
    handler->Execute(data);
    return true;
}

void CallBackHandler::Remove(std::int64_t id) { R().handlers.erase(id); }

void CallBackHandler::Reset() {
    Registry& r = R();
    r.handlers.clear();
    r.lastId = 0;
}

} // namespace Pelmo
