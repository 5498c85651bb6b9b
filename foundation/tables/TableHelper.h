#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/AllTables.h"
#include "foundation/tables/Config.h"

namespace Norvane::Excel2Json::Export {

// The type's own name is taken by TableHelper::AllTables below.
using AllTablesSet = AllTables;

// The one table set of the process, built from the text resource
// "Sheetlo/allInOne" on first use. Main thread only.
class TableHelper {
public:
    static constexpr const char* kResourcePath = "Sheetlo/allInOne";

    // The built set; builds it first when none is built and the game is
    // running. Throws std::runtime_error "Sheetlo未构建,请先构建！" when there
    // still is none, and whatever the build throws.
    static const AllTablesSet& AllTables();

    // Nothing when a set exists. Otherwise loads the resource as
    // Sheetlo::Config says and builds the set. Throws std::runtime_error when
    // the resource is missing, is not valid Base64 (Base64 mode) or holds bad
    // data; "Addressable模式下请调用异步方法：BuildAsync()主动构建" in Addressable
    // mode; std::out_of_range for an unknown load mode.
    static void Build();

    // Builds a set from the text (decoded first when base64), runs the
    // registered checks on it and makes it the set of the process. An earlier
    // set is replaced but kept alive until Reset, so rows already handed out
    // stay valid. A failed build or check leaves the earlier set in place.
    static void CreateAllTable(const std::string& text, bool base64);

    // A rule of a later layer on the set (rows its screens address by
    // position, say). It runs on every set before that set becomes the set of
    // the process, so a bad table fails the load that brought it, with the
    // check's error, and no reader ever sees it. Registering a name again
    // replaces its check. Like the set, the checks belong to the running
    // engine: Reset forgets them, and the game registers them with its content.
    using Check = std::function<void(const AllTablesSet&)>;
    static void AddCheck(const std::string& name, Check check);

    static bool IsBuilt() { return _allTables != nullptr; }

    // Forgets the built set and the checks and restores the default
    // Sheetlo::Config, so that the next use builds again. Run by engine::Engine::Shutdown.
    static void Reset();

private:
    static void HookShutdown();

    static inline std::shared_ptr<const AllTablesSet> _allTables;
    static inline std::vector<std::shared_ptr<const AllTablesSet>> _replaced;
    static inline std::vector<std::pair<std::string, Check>> _checks;
};

} // namespace Norvane::Excel2Json::Export
