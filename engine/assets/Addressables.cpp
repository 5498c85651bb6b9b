/*
 * Turns catalogue entries into shared load states that fill as files and downloads arrive. A load
 * call gets the catalogue through Current, picks the matching entries and passes them to Start,
 * which gives each a slot. StartEntry fetches an entry, Arrive stores it and counts it off, and
 * FinishIfDone completes or fails the load once the count is zero. The catalogue refers to loads
 * weakly, for Reset and for handing back a single asset; handles and pending work are what keep a
 * load alive.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SafeCall.h"
#include "engine/core/ShutdownHook.h"
#include "engine/files/Files.h"
#include "engine/net/Http.h"

namespace engine {

struct Addressables::Handle::State {
    AsyncOp<std::vector<AssetPtr>> op;
    std::vector<AssetPtr> slots; // catalogue order; filled as assets arrive
    EachAsset each;
    // Arrivals still outstanding, plus one while Start is running; the op can end only at zero.
    int pending = 0;
    bool failed = false;
    bool released = false;
    // Set by LoadAsset: handing back the one asset releases the whole load.
    bool single = false;
    std::string error;
};

namespace {

struct Entry {
    std::string key;
    std::string location; // path relative to AA, or the URL
    std::vector<std::string> labels;
    bool remote = false;
};

struct Catalogue {
    bool loaded = false;
    std::string dir; // the package folder it was read from
    std::vector<Entry> entries;
    // Weak, so that this list does not keep the bytes of a load whose handles are gone.
    std::vector<std::weak_ptr<Addressables::Handle::State>> live;
};

Catalogue& C() {
    static Catalogue catalogue;
    // Made on the first call, after the catalogue, so static destruction takes the hook down
    // before the catalogue it resets.
    static const ShutdownHook hook([] { Addressables::Reset(); });
    return catalogue;
}

// Compares whole path components: "sfx/../a.ogg" is refused, while "sfx/a..b.ogg" passes because
// no component equals "..".
bool SafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    for (auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// A missing or non-array "labels" gives an empty list, and items that are not strings are skipped.
std::vector<std::string> Labels(const nlohmann::json& item) {
    std::vector<std::string> out;
    auto it = item.find("labels");
    if (it == item.end() || !it->is_array()) return out;
    for (auto& l : *it)
        if (l.is_string()) out.push_back(l.get<std::string>());
    return out;
}

void Read(Catalogue& c) {
    // Cleared before anything can fail, so a failed read leaves an empty catalogue and not the
    // entries of the previous folder.
    c.entries.clear();
    std::string path = (std::filesystem::path(c.dir) / "AA" / "catalog.json").string();
    std::string error;
    std::optional<std::string> text = Files::ReadAll(path, &error);
    if (!text) {
        // No file means no content packs; one that is there must be read.
        if (Files::Exists(path)) Log::Error("asset catalogue " + path + " cannot be read: " + error);
        return;
    }
    std::optional<nlohmann::json> parsed = JsonReader::Parse(*text, &error);
    if (!parsed || !parsed->is_object()) {
        Log::Error("asset catalogue " + path + " is not a JSON object" + (parsed ? "" : " (" + error + ")"));
        return;
    }
    const nlohmann::json& doc = *parsed;
    // A missing section adds nothing, and a malformed entry costs only itself; the rest of the
    // list is still taken.
    auto take = [&](const char* section, const char* where, bool remote) {
        auto list = doc.find(section);
        if (list == doc.end() || !list->is_array()) return;
        for (auto& item : *list) {
            if (!item.is_object()) continue;
            auto key = item.find("key");
            auto loc = item.find(where);
            if (key == item.end() || !key->is_string() || loc == item.end() || !loc->is_string()) {
                Log::Warning("asset catalogue: an entry without \"key\" or \"" + std::string(where) + "\" is skipped");
                continue;
            }
            c.entries.push_back(Entry{key->get<std::string>(), loc->get<std::string>(), Labels(item), remote});
        }
    };
    // Local entries go in first. This fixes the catalogue order of results, and lets the local
    // entry win in LoadAsset when both sections use the same key.
    take("assets", "file", false);
    take("remote", "url", true);
}

Catalogue& Current() {
    Catalogue& c = C();
    const std::string& dir = Resources::PackageDir();
    if (!c.loaded || c.dir != dir) {
        // Set even if Read fails, so a missing or broken catalogue is not read and logged again on
        // every call. Read replaces the entries, so pointers to them must not be kept across a
        // call to Current.
        c.loaded = true;
        c.dir = dir;
        Read(c);
    }
    return c;
}

bool Names(const Entry& e, const std::string& key) {
    return e.key == key || std::find(e.labels.begin(), e.labels.end(), key) != e.labels.end();
}

// "sfx/hit.v2.ogg?x=1" becomes "hit.v2": the folder goes first, then the query, then the last
// extension. Without a slash, npos + 1 wraps to 0 and the whole string is kept. A name that starts
// with its only dot stays whole.
std::string NameOf(const std::string& location) {
    std::string last = location.substr(location.find_last_of('/') + 1);
    last = last.substr(0, last.find_first_of("?#"));
    size_t dot = last.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? last : last.substr(0, dot);
}

using StatePtr = std::shared_ptr<Addressables::Handle::State>;

void FinishIfDone(const StatePtr& s) {
    if (s->pending > 0 || s->op.IsDone()) return;
    s->each = nullptr; // no more assets come; let go of what the callback holds
    // Release is tested before failure, so a released load reports the release even if an entry
    // had failed earlier.
    if (s->released) {
        s->op.Fail("load released before it completed");
    } else if (s->failed) {
        s->slots.clear();
        s->op.Fail(s->error);
    } else {
        s->op.Complete(s->slots);
        // The op holds the results from here on. Dropping the second set of references lets a
        // later release of the op's list free the assets.
        s->slots.clear();
    }
}

// Takes the outcome of one entry; a null asset means failure. It counts down even for a released
// or failed load, because the op cannot end before every entry has reported.
void Arrive(const StatePtr& s, size_t slot, std::shared_ptr<AddressableAsset> asset, const std::string& error) {
    --s->pending;
    if (!s->released) {
        if (!asset) {
            // The first error is the one reported. Assets that arrive after it are dropped without
            // a callback.
            if (!s->failed) s->error = error;
            s->failed = true;
        } else if (!s->failed) {
            s->slots[slot] = asset;
            if (s->each) {
                AssetPtr a = asset;
                SafeCall("asset callback", [&] { s->each(a); });
            }
        }
    }
    FinishIfDone(s);
}

std::shared_ptr<AddressableAsset> Make(const Entry& e, const std::string& location) {
    auto a = std::make_shared<AddressableAsset>();
    a->key = e.key;
    a->name = NameOf(e.location);
    a->location = location;
    a->labels = e.labels;
    a->remote = e.remote;
    return a;
}

void StartEntry(const StatePtr& s, size_t slot, const Entry& e, const std::string& packageDir) {
    if (e.remote) {
        // A copy, because the continuation may run after the catalogue was read again and e is
        // gone.
        Entry entry = e;
        Http::Get(e.location).Then([s, slot, entry](const AsyncOp<HttpResponse>& done) {
            if (!done.Succeeded()) {
                Arrive(s, slot, nullptr, "cannot download asset \"" + entry.key + "\": " + done.Error());
                return;
            }
            auto a = Make(entry, entry.location);
            // done is const, so the body is moved out through a non-const copy.
            AsyncOp<HttpResponse> owned = done;
            a->bytes = std::move(owned.Value().body);
            Arrive(s, slot, a, "");
        });
        return;
    }
    // Local files are read at the frame boundary: never inside the caller.
    Entry entry = e;
    // The folder is captured by value: the load reads from the folder that was current when it
    // started, even if the package folder changes before this runs.
    MainThread::Post([s, slot, entry, packageDir] {
        // A load released in the meantime skips the disk read. The error text can be empty because
        // Arrive ignores it for a released load.
        if (s->released) {
            Arrive(s, slot, nullptr, "");
            return;
        }
        if (!SafeRelative(entry.location)) {
            Arrive(s, slot, nullptr, "asset \"" + entry.key + "\" has an unsafe file path");
            return;
        }
        std::string path = (std::filesystem::path(packageDir) / "AA" / entry.location).string();
        std::optional<std::string> bytes = Files::ReadAll(path);
        if (!bytes) {
            Arrive(s, slot, nullptr, "cannot read asset \"" + entry.key + "\" (" + path + ")");
            return;
        }
        auto a = Make(entry, path);
        a->bytes = std::move(*bytes);
        Arrive(s, slot, a, "");
    });
}

// The entries must point into the current catalogue and are used only during this call. With two
// entries pending starts at 3, is 2 after the loop if none has arrived yet, and reaches 0 with the
// second arrival.
StatePtr Start(const std::vector<const Entry*>& entries, Addressables::EachAsset each, bool single,
               const std::string& missing) {
    Catalogue& c = C();
    auto s = std::make_shared<Addressables::Handle::State>();
    s->each = std::move(each);
    s->single = single;
    s->slots.resize(entries.size());
    // One count more than there are entries, taken away after they all
    // started, so that the load cannot complete half way.
    s->pending = static_cast<int>(entries.size()) + 1;
    for (size_t i = 0; i < entries.size(); ++i) StartEntry(s, i, *entries[i], c.dir);
    // With no entries only the extra count is left, and the posted step takes it away to fail the
    // load.
    if (entries.empty()) {
        s->failed = true;
        s->error = missing;
        // A miss, too, is told at the frame boundary.
        MainThread::Post([s] {
            --s->pending;
            FinishIfDone(s);
        });
    } else {
        --s->pending;
    }
    // Each new load sweeps out the expired ones, so the list does not grow with every load ever
    // made.
    c.live.erase(std::remove_if(c.live.begin(), c.live.end(), [](auto& w) { return w.expired(); }), c.live.end());
    c.live.push_back(s);
    return s;
}

std::string Quote(const std::vector<std::string>& keys) {
    std::string out;
    for (auto& k : keys) out += (out.empty() ? "\"" : ", \"") + k + "\"";
    return out;
}

} // namespace

// --- Handle ---
bool Addressables::Handle::IsDone() const { return state_ && state_->op.IsDone(); }
// Turns false again after Release, although the op itself stays completed; Result and Results rely
// on this to return nothing.
bool Addressables::Handle::Succeeded() const { return state_ && state_->op.Succeeded() && !state_->released; }

const std::string& Addressables::Handle::Error() const {
    static const std::string none;
    return state_ ? state_->op.Error() : none;
}

AssetPtr Addressables::Handle::Result() const {
    const auto& all = Results();
    return all.empty() ? nullptr : all.front();
}

// The reference points into the shared state: releasing any copy of the handle empties the list,
// and the load must stay alive while the reference is used.
const std::vector<AssetPtr>& Addressables::Handle::Results() const {
    static const std::vector<AssetPtr> none;
    if (!Succeeded()) return none;
    return state_->op.Value();
}

// The captured copy keeps the load alive until the continuation is dropped, even if the caller
// discards its handle. Without a load fn is never called.
void Addressables::Handle::Then(std::function<void(const Handle&)> fn) const {
    if (!state_) return;
    Handle copy = *this;
    state_->op.Then([copy, fn = std::move(fn)](const AsyncOp<std::vector<AssetPtr>>&) { fn(copy); });
}

// While the load runs, this only marks it and drops what it holds; the remaining arrivals count
// down and FinishIfDone then fails the op. On a finished load the result list is emptied. Assets
// that others still point to live on, since they are shared.
void Addressables::Handle::Release() {
    if (!state_ || state_->released) return;
    state_->released = true;
    state_->each = nullptr;
    state_->slots.clear();
    if (state_->op.IsDone()) {
        state_->op.Value().clear();
        state_->op.Value().shrink_to_fit();
    }
}

bool Addressables::Handle::IsReleased() const { return state_ && state_->released; }

// --- Loads ---

Addressables::Handle Addressables::LoadAsset(const std::string& key) {
    // Only keys are compared, not labels, and the first entry with the key wins over duplicates.
    Catalogue& c = Current();
    std::vector<const Entry*> match;
    for (auto& e : c.entries)
        if (e.key == key) {
            match.push_back(&e);
            break;
        }
    return Handle(Start(match, {}, true, "no asset with the key \"" + key + "\" in the catalogue"));
}

Addressables::Handle Addressables::LoadAssets(const std::string& label, EachAsset each) {
    return LoadAssets(std::vector<std::string>{label}, MergeMode::Union, std::move(each));
}

Addressables::Handle Addressables::LoadAssets(const std::vector<std::string>& keys, MergeMode mode, EachAsset each) {
    Catalogue& c = Current();
    std::vector<const Entry*> match;
    // Union and Intersection walk the catalogue, so an asset is taken once however many keys name
    // it. UseFirst walks the keys and stops at the first with a match. For x labelled A, y
    // labelled A and B, z labelled B and the keys A, B: Union gives x, y, z, Intersection y,
    // UseFirst x, y.
    if (mode == MergeMode::Union || mode == MergeMode::Intersection) {
        for (auto& e : c.entries) {
            auto named = [&](const std::string& k) { return Names(e, k); };
            // all_of is true for an empty list, so without the emptiness test an Intersection of
            // no keys would match the whole catalogue.
            bool take = mode == MergeMode::Union ? std::any_of(keys.begin(), keys.end(), named)
                                                 : !keys.empty() && std::all_of(keys.begin(), keys.end(), named);
            if (take) match.push_back(&e);
        }
    } else {
        for (auto& k : keys) {
            for (auto& e : c.entries)
                if (Names(e, k)) match.push_back(&e);
            if (!match.empty()) break;
        }
    }
    return Handle(Start(match, std::move(each), false, "no asset in the catalogue matches " + Quote(keys)));
}

bool Addressables::Release(const AssetPtr& asset) {
    if (!asset) return false;
    for (auto& w : C().live) {
        auto s = w.lock();
        // Loads still running are passed over, as their result list does not exist yet.
        if (!s || s->released || !s->op.IsDone()) continue;
        auto& list = s->op.Value();
        auto it = std::find(list.begin(), list.end(), asset);
        if (it == list.end()) continue;
        // A load of several assets loses just this one; its other results stay available.
        if (s->single) Handle(s).Release();
        else list.erase(it);
        return true;
    }
    return false;
}

bool Addressables::HasKey(const std::string& key) {
    for (auto& e : Current().entries)
        if (e.key == key) return true;
    return false;
}

std::vector<std::string> Addressables::KeysWithLabel(const std::string& label) {
    std::vector<std::string> out;
    for (auto& e : Current().entries)
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(e.key);
    return out;
}

void Addressables::Reset() {
    Catalogue& c = C();
    // A load still running holds its own handle through its continuations;
    // failing it breaks that cycle, and its waiters learn it will not come.
    auto live = std::move(c.live);
    c.live.clear();
    for (auto& weak : live)
        if (StatePtr s = weak.lock(); s && !s->op.IsDone()) {
            s->each = nullptr;
            s->slots.clear();
            s->op.Fail("the engine stopped before the load completed");
        }
    c.loaded = false;
    c.dir.clear();
    c.entries.clear();
    c.live.clear();
}

} // namespace engine
