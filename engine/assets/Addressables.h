#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOp.h"

namespace engine {

// One entry of the asset catalogue with its loaded bytes.
struct AddressableAsset {
    std::string key;
    std::string name;     // the file name without folder and extension
    std::string location; // the file path in the package, or the URL
    std::vector<std::string> labels;
    std::string bytes;
    bool remote = false;
};
using AssetPtr = std::shared_ptr<const AddressableAsset>;

// How the keys of a list combine. A key names an asset by its key or by one
// of its labels. UseFirst: the assets of the first key that names any;
// Union: assets named by any key; Intersection: assets named by every key.
enum class MergeMode { None = 0, UseFirst = 0, Union = 1, Intersection = 2 };

// The asset catalogue: content packs of the application package described by
// "AA/catalog.json" under the package folder:
//   {"assets": [{"key": "...", "file": "path under AA", "labels": ["Sound"]}],
//    "remote": [{"key": "...", "url": "https://...", "labels": [...]}]}
// Local files are read, and remote entries downloaded with Http; every load
// completes on the main thread at a frame boundary, never inside the call.
// The catalogue is read on first use and again when the package folder
// changes or after Reset.
class Addressables {
public:
    // A load of one or more assets. Copies share the load. Results come in
    // catalogue order; a load fails as a whole when no asset matches or any
    // of them cannot be read.
    class Handle {
    public:
        Handle() = default; // no load

        bool IsValid() const { return state_ != nullptr; }
        bool IsDone() const;
        bool Succeeded() const;
        const std::string& Error() const;
        // The first asset, or null (not done, failed, released).
        AssetPtr Result() const;
        const std::vector<AssetPtr>& Results() const;
        // Runs on completion, or at once when already complete.
        void Then(std::function<void(const Handle&)> fn) const;

        // Drops the loaded data. A load released before it completes calls
        // no more per-asset callbacks and completes failed. Releasing again,
        // or releasing a handle without a load, does nothing.
        void Release();
        bool IsReleased() const;

        struct State; // opaque: the shared state of the load

    private:
        friend class Addressables;
        explicit Handle(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    using EachAsset = std::function<void(const AssetPtr&)>;

    // One asset by its key; fails when the key is not in the catalogue or its
    // file is missing or unreadable.
    static Handle LoadAsset(const std::string& key);
    // Every asset carrying the label (or with that key); `each` runs for every
    // asset as it arrives, before the handle completes.
    static Handle LoadAssets(const std::string& label, EachAsset each = {});
    static Handle LoadAssets(const std::vector<std::string>& keys, MergeMode mode, EachAsset each = {});

    static void Release(Handle& handle) { handle.Release(); }
    // Hands back one asset: the load it came from drops it (a one-asset load
    // is released). False when no live load holds it.
    static bool Release(const AssetPtr& asset);

    // Catalogue facts, for probes and tests.
    static bool HasKey(const std::string& key);
    static std::vector<std::string> KeysWithLabel(const std::string& label);

    // Forgets the catalogue and the live loads (run by Engine::Shutdown).
    static void Reset();
};

} // namespace engine
