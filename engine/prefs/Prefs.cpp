#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite";

// The stored kind; the numbers are on disk, so they never change.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// The variant index is the kind.
using Value = std::variant<int, float, std::string>;
// Another alternative needs its own Kind number and a case in both Put and Load.
static_assert(std::variant_size_v<Value> == 3);

class Store {
public:
    ~Store() { CloseLocked(); }

    // Taken by WithStore and Prefs::Close, not by the methods here, which expect the caller to
    // hold it.
    std::mutex mutex;

    // Opens the file of the current data folder unless it is already open.
    void EnsureOpenLocked() {
        std::string path = Application::persistentDataPath() + "/" + kFileName;
        // A failed open also counts as open, so it is not tried again on every call, only after
        // Close or when the data folder changes.
        if (open_ && path == path_) return;
        CloseLocked();
        OpenLocked(path);
    }

    // The pointer leads into the cache and is good only until the key is changed or removed, so it
    // must not leave the lock.
    const Value* Find(const std::string& key) const {
        auto it = cache_.find(key);
        return it == cache_.end() ? nullptr : &it->second;
    }

    void Put(const std::string& key, Value value) {
        // Without a database, in a memory-only session, just the cache is changed.
        if (db_) {
            sqlite3_stmt* st = upsert_;
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            // The variant index is written as the kind column, which Load uses to choose the type
            // again.
            sqlite3_bind_int(st, 2, static_cast<int>(value.index()));
            switch (value.index()) {
            case kInt: sqlite3_bind_int(st, 3, std::get<kInt>(value)); break;
            case kFloat: sqlite3_bind_double(st, 3, std::get<kFloat>(value)); break;
            case kString: {
                const std::string& s = std::get<kString>(value);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
                break;
            }
            }
            Run(st, "save", key);
        }
        // The cache takes the value even when the write failed, so that the
        // rest of this session sees what the game set.
        cache_[key] = std::move(value);
    }

    void Remove(const std::string& key) {
        if (db_) {
            sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            Run(delete_, "delete", key);
        }
        cache_.erase(key);
    }

    void RemoveAll() {
        if (db_) Run(deleteAll_, "delete", "every key");
        cache_.clear();
    }

    void CloseLocked() {
        CloseDb();
        open_ = false;
        path_.clear();
    }

private:
    void Run(sqlite3_stmt* st, const char* what, const std::string& key) {
        int rc = sqlite3_step(st);
        // None of the three statements returns rows, so SQLITE_DONE is the one success. The
        // message is fetched before the reset, while it still belongs to this step.
        if (rc != SQLITE_DONE)
            Log::Error(std::string("prefs: could not ") + what + " '" + key + "': " + sqlite3_errmsg(db_));
        // The statements are reused: without the reset the next bind would fail, and clearing the
        // bindings releases the copied text.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }

    // Whether the store file itself is unusable, as opposed to a busy, full
    // or read-only disk, a companion file (-wal, -shm) that cannot be opened
    // or no descriptor left, where moving it aside would throw the player's
    // data away. A failure to open says nothing on its own about which file
    // was at fault, so then the file is looked at: something other than a
    // file at the path, or a file that does not start as a database.
    static bool StoreIsBad(int rc, const std::string& path) {
        int primary = rc & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT) return true;
        if (primary != SQLITE_CANTOPEN && primary != SQLITE_ERROR) return false;
        std::error_code ec;
        fs::file_status status = fs::symlink_status(path, ec);
        if (ec || !fs::exists(status)) return false;
        if (!fs::is_regular_file(status)) return true;
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false; // cannot be looked at: no proof it is bad
        static const char kHeader[] = "SQLite format 3"; // with its NUL: 16 bytes
        char header[sizeof kHeader] = {};
        ssize_t n = ::read(fd, header, sizeof header);
        ::close(fd);
        if (n == 0) return false; // an empty file is a new database
        return n != static_cast<ssize_t>(sizeof header) || std::memcmp(header, kHeader, sizeof header) != 0;
    }

    void OpenLocked(const std::string& path) {
        open_ = true; // even when it fails: a memory-only store for this session
        path_ = path;
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);

        std::string error;
        int rc = TryOpen(path, error);
        if (rc != SQLITE_OK && StoreIsBad(rc, path)) {
            Log::Error("prefs: " + path + " cannot be read (" + error + "); moving it aside and starting afresh");
            CloseDb();
            MoveAside(path);
            rc = TryOpen(path, error);
        }
        if (rc != SQLITE_OK) {
            Log::Error("prefs: cannot open " + path + " (" + error +
                       "); it is left as it is and preferences are kept in memory for this session");
            CloseDb();
        }
    }

    // Moves the file and its companions out of the way; a stale write-ahead
    // log must not be replayed into the fresh database.
    static void MoveAside(const std::string& path) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::string from = path + suffix;
            std::error_code ec;
            if (!fs::exists(fs::symlink_status(from, ec))) continue;
            std::string to = from + ".bad";
            // An earlier ".bad" copy gives way to the new one; only the latest is kept.
            fs::remove_all(to, ec);
            fs::rename(from, to, ec);
            // Left in place when it cannot be moved: the reopen then fails
            // and the session runs from memory, but nothing is deleted.
            if (ec) Log::Error("prefs: cannot move " + from + " aside: " + ec.message());
        }
    }

    int Exec(const char* sql, std::string& error) {
        char* msg = nullptr;
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
        // SQLite may fail without giving a message, so the text for the code stands in.
        // sqlite3_free accepts null.
        if (rc != SQLITE_OK) error = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return rc;
    }

    int Prepare(const char* sql, sqlite3_stmt** st, std::string& error) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
        if (rc != SQLITE_OK) error = sqlite3_errmsg(db_);
        return rc;
    }

    // Returns the first failing code and leaves cleanup to the caller: the handle and any
    // statements prepared so far stay set until CloseDb.
    int TryOpen(const std::string& path, std::string& error) {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open usually still yields a handle carrying the message; db_ is null only
            // when SQLite could not allocate one.
            error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            return rc;
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
        // The write-ahead log makes each commit one append; FULL syncs it, so
        // a set survives a power cut as well as a killed process.
        if ((rc = Exec("PRAGMA journal_mode=WAL", error)) != SQLITE_OK) return rc;
        if ((rc = Exec("PRAGMA synchronous=FULL", error)) != SQLITE_OK) return rc;
        // The table must exist before the statements below are prepared, since preparing resolves
        // table and column names.
        if ((rc = Exec("CREATE TABLE IF NOT EXISTS prefs ("
                       "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                       error)) != SQLITE_OK)
            return rc;
        if ((rc = Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_, error)) !=
                SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs WHERE key = ?1", &delete_, error)) != SQLITE_OK ||
            (rc = Prepare("DELETE FROM prefs", &deleteAll_, error)) != SQLITE_OK)
            return rc;
        return Load(error);
    }

    int Load(std::string& error) {
        sqlite3_stmt* st = nullptr;
        int rc = Prepare("SELECT key, kind, value FROM prefs", &st, error);
        if (rc != SQLITE_OK) return rc;
        // Rows are gathered aside and moved into the cache only after the last one, so a read
        // error halfway leaves no partial table.
        std::unordered_map<std::string, Value> loaded;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            auto text = [&](int col) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                // The text is fetched before its length, because the fetch may convert the value
                // and so change the byte count. Using the length keeps zero bytes inside a string.
                return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
            };
            std::string key = text(0);
            switch (sqlite3_column_int(st, 1)) {
            case kInt: {
                sqlite3_int64 v = sqlite3_column_int64(st, 2);
                // SQLite integers have 64 bits. A value such as 3000000000 does not fit a 32-bit
                // int, so the row is skipped and its key reads as absent.
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                    loaded[key] = Value(std::in_place_index<kInt>, static_cast<int>(v));
                break;
            }
            case kFloat:
                loaded[key] = Value(std::in_place_index<kFloat>, static_cast<float>(sqlite3_column_double(st, 2)));
                break;
            case kString: loaded[key] = Value(std::in_place_index<kString>, text(2)); break;
            default: break; // a kind this version does not know: skipped, not fatal
            }
        }
        // The message is copied before sqlite3_finalize, a further call on the same connection
        // that may replace it.
        if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return rc;
        cache_ = std::move(loaded);
        return SQLITE_OK;
    }

    void CloseDb() {
        // Statements go before the connection they belong to. Finalizing null does nothing, so
        // this also works after a TryOpen that stopped early, and calling it twice is harmless.
        for (sqlite3_stmt** st : {&upsert_, &delete_, &deleteAll_}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        cache_.clear();
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::unordered_map<std::string, Value> cache_;
    bool open_ = false;
    std::string path_;
};

Store& TheStore() {
    static Store store;
    static const ShutdownHook hook([] { Prefs::Close(); });
    return store;
}

// Runs fn on the open store, under its lock.
template <typename F>
auto WithStore(F&& fn) {
    // The lock is held while fn runs and is not recursive, so fn must not call back into Prefs.
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.EnsureOpenLocked();
    return fn(store);
}

template <int K, typename T>
T Get(const std::string& key, T defaultValue) {
    return WithStore([&](Store& s) -> T {
        const Value* v = s.Find(key);
        // The kind must match exactly: a key set as the int 3 gives GetFloat its default, not 3.0.
        // The result is returned by value, so nothing refers to the cache once the lock is
        // released.
        return v && v->index() == K ? std::get<K>(*v) : defaultValue;
    });
}

} // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<kInt>(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get<kFloat>(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<kString>(key, defaultValue);
}

void Prefs::SetInt(const std::string& key, int value) {
    WithStore([&](Store& s) { s.Put(key, Value(std::in_place_index<kInt>, value)); });
}
void Prefs::SetFloat(const std::string& key, float value) {
    WithStore([&](Store& s) { s.Put(key, Value(std::in_place_index<kFloat>, value)); });
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    WithStore([&](Store& s) { s.Put(key, Value(std::in_place_index<kString>, value)); });
}

bool Prefs::HasKey(const std::string& key) {
    return WithStore([&](Store& s) { return s.Find(key) != nullptr; });
}
void Prefs::DeleteKey(const std::string& key) {
    WithStore([&](Store& s) { s.Remove(key); });
}
void Prefs::DeleteAll() {
    WithStore([](Store& s) { s.RemoveAll(); });
}

void Prefs::Close() {
    // Bypasses WithStore, which would open the file merely to close it again.
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.CloseLocked();
}

} // namespace engine
