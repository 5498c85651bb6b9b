/*
 * Owns the process-wide table set and controls when it is built, replaced and dropped. The first
 * access while the game runs loads the text resource, decodes it if configured, and builds the set
 * with the registered checks. A new set is installed only after building succeeds, so checks must
 * be added before the load they are to guard.
 */
#include "foundation/tables/TableHelper.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Base64.h"
#include "engine/core/Engine.h"

namespace Norvane::Excel2Json::Export {

using Sheetlo::Config;

void TableHelper::HookShutdown() {
    // The static initializer registers the shutdown hook once, however many entry points call
    // this.
    static const bool hooked = (engine::Engine::OnShutdown([] { TableHelper::Reset(); }), true);
    (void)hooked;
}

const AllTablesSet& TableHelper::AllTables() {
    HookShutdown();
    if (!_allTables && engine::Application::isPlaying()) Build();
    if (!_allTables) throw std::runtime_error("Sheetlo未构建,请先构建！");
    return *_allTables;
}

void TableHelper::Build() {
    HookShutdown();
    if (_allTables) return;
    switch (Config::LoadMode) {
    case Sheetlo::LoadMode::Resource: {
        std::string error;
        auto text = engine::Resources::LoadText(kResourcePath, &error);
        // No text and no error means the resource is absent; an error text means it was found but
        // unreadable.
        if (!text && error.empty())
            throw std::runtime_error(std::string("the table file \"") + kResourcePath +
                                     "\" is missing from the application package");
        if (!text)
            throw std::runtime_error(std::string("the table file \"") + kResourcePath + "\" cannot be read: " + error);
        CreateAllTable(*text, Config::FileType == Sheetlo::JsonFileType::Base64);
        return;
    }
    case Sheetlo::LoadMode::Addressable:
        throw std::runtime_error("Addressable模式下请调用异步方法：BuildAsync()主动构建");
    }
    // Reached only when the mode holds a value outside the enum, for example a cast 2.
    throw std::out_of_range("Sheetlo::Config::LoadMode has no such mode: " +
                            std::to_string(static_cast<int>(Config::LoadMode)));
}

void TableHelper::CreateAllTable(const std::string& text, bool base64) {
    HookShutdown();
    auto checks = [](const AllTablesSet& set) {
        for (const auto& [name, check] : _checks) check(set);
    };
    std::shared_ptr<const AllTablesSet> built;
    if (base64) {
        auto decoded = engine::Base64::Decode(text);
        if (!decoded) throw std::runtime_error("the table file is not valid Base64");
        built = AllTablesSet::Build(*decoded, checks);
    } else {
        built = AllTablesSet::Build(text, checks);
    }
    // Nothing above this line touches the current set, so an exception there leaves it in use.
    if (_allTables) _replaced.push_back(std::move(_allTables));
    _allTables = std::move(built);
}

void TableHelper::AddCheck(const std::string& name, Check check) {
    HookShutdown();
    for (auto& [have, old] : _checks)
        if (have == name) {
            // The replacement keeps the old check's place in the running order.
            old = std::move(check);
            return;
        }
    _checks.emplace_back(name, std::move(check));
}

void TableHelper::Reset() {
    // Releases the current and replaced sets, so row references obtained earlier must not be used
    // afterwards.
    _allTables.reset();
    _replaced.clear();
    _checks.clear();
    Config::Reset();
}

} // namespace Norvane::Excel2Json::Export
