/*
 * Keeps a keyed archive in Prefs as JSON text and answers reads through callbacks. StartServer
 * loads it into two copies, Cloud and Cache. With IsVornEditor set, SetData changes only Cache,
 * and a sync, started by Update's timer or by UploadSync, copies Cache over Cloud. Otherwise
 * SetData changes Cloud and saves at once. GetData and GetKeys read Cloud in both modes.
 */
#include "sdk/LocalHostCloudArchiveServer.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "foundation/TextBlank.h"
#include "sdk/PelmoSdk.h"

namespace Pelmo {
namespace {

engine::Ref<LocalHostCloudArchiveServer>& Cached() {
    static engine::Ref<LocalHostCloudArchiveServer> instance;
    // The static initializer registers the shutdown hook once, however often Cached is called.
    // Clearing the reference there makes the next Instance call find or create an object again.
    static const bool hooked = (engine::Engine::OnShutdown([] { instance.Reset(); }), true);
    (void)hooked;
    return instance;
}

} // namespace

LocalHostCloudArchiveServer* LocalHostCloudArchiveServer::Instance() {
    auto& cached = Cached();
    if (!cached) {
        if (auto* found = engine::FindObjectOfType<LocalHostCloudArchiveServer>(true)) {
            cached = found;
        } else {
            engine::GameObject* go = engine::GameObject::Create(kObjectName);
            engine::GameObject::DontDestroyOnLoad(go);
            cached = go->AddComponent<LocalHostCloudArchiveServer>();
        }
    }
    return cached.get();
}

void LocalHostCloudArchiveServer::StartServer(float autoSyncTime) {
    // The archive is the one value of the game kept in plain text.
    std::string text = engine::Prefs::GetString(kPrefsKey, "");
    auto loaded = LocalHostCloudArchive::FromJson(text);
    // A blank text just means nothing was stored yet, so it starts an empty archive without a log
    // line.
    if (!loaded && !IsBlankText(text))
        PelmoSdk::Log("cloud archive: the stored archive does not parse; starting an empty one");
    Cloud = loaded.value_or(LocalHostCloudArchive{});
    Cache = Cloud;
    // Intervals below one second are replaced, not clamped: 0.5 becomes 5, while 1 stays 1.
    AutoSyncTime = autoSyncTime < 1 ? 5 : autoSyncTime;
    CurrentTime = 0;
    IsRunning = true;
}

namespace {

// UTF-8 decoded as the platform's converters do: a broken sequence turns
// into one U+FFFD for its longest valid start. Gives the size in UTF-16 and
// whether every sequence was whole.
std::int64_t ScanUtf8(const std::string& s, bool& valid) {
    valid = true;
    std::int64_t bytes = 0;
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < s.size()) {
        unsigned char c = at(i);
        int need = 0;
        // Four lead bytes narrow this range: E0 and F0 to shut out overlong forms, ED to shut out
        // surrogates, F4 to stop at U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF; // range of the second byte
        if (c < 0x80) need = 0;
        else if (c >= 0xC2 && c <= 0xDF) need = 1;
        else if (c >= 0xE0 && c <= 0xEF) need = 2, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4) need = 3, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        else need = -1;
        ++i;
        if (need <= 0) {
            if (need < 0) valid = false;
            bytes += 2; // one unit, or U+FFFD for a byte that starts nothing
            continue;
        }
        int got = 0;
        // The narrowed range holds for the first continuation byte only. A byte that does not fit
        // is left for the next round as a new start: E4 B8 41 counts 2 for the broken pair and 2
        // for the "A", 4 in all.
        while (got < need && i < s.size() && at(i) >= (got == 0 ? lo : 0x80) && at(i) <= (got == 0 ? hi : 0xBF)) {
            ++i;
            ++got;
        }
        if (got < need) valid = false;
        bytes += got == need && need == 3 ? 4 : 2; // beyond the basic plane: a surrogate pair
    }
    return bytes;
}

} // namespace

std::int64_t LocalHostCloudArchiveServer::Utf16ByteCount(const std::string& s) {
    bool valid = true;
    return ScanUtf8(s, valid);
}

// Each check throws before either map is touched, so a refused entry leaves the one already kept
// under that key as it was.
void LocalHostCloudArchiveServer::SetData(const std::string& key, std::int64_t version, const std::string& content) {
    if (version < 1) throw std::invalid_argument("version 需要大于0，当前为：" + std::to_string(version));
    // The archive is stored as JSON text, which holds only whole UTF-8: an
    // entry that could not be written is refused before it is kept, or it
    // would fail every later save too.
    bool validKey = true, validContent = true;
    ScanUtf8(key, validKey);
    if (!validKey) throw std::invalid_argument("cloud archive: the key is not valid UTF-8");
    std::int64_t size = ScanUtf8(content, validContent);
    if (!validContent)
        throw std::invalid_argument("cloud archive: the content of key " + key + " is not valid UTF-8");
    // The size is in UTF-16 bytes, not in the string's own: 100 ASCII letters count as 200, and
    // 100 three-byte characters also as 200.
    if (size > kMaxContentBytes)
        throw std::invalid_argument("超出存储大小64k（size:" + std::to_string(size) + ">64512），请拆分成多个key，key:" +
                                    key + " version:" + std::to_string(version) + "   content:" + content);
    DataItem item{key, version, content};
    if (IsVornEditor) {
        Cache.Data[key] = std::move(item);
        Modify = true;
        return;
    }
    Cloud.Data[key] = std::move(item);
    // Cache is not updated on this path, so Modify has to stay false: a Sync from Update would
    // replace Cloud with the older Cache.
    Modify = false;
    Save();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key,
                                          const std::function<void(const CloudArchiveGetDateResult&)>& success,
                                          const std::function<void(const std::string&)>& fail) {
    // Only editor mode depends on StartServer having run; the other mode answers from whatever
    // Cloud holds.
    if (IsVornEditor && !IsRunning) {
        if (fail) fail("连接服务器失败！");
        return;
    }
    CloudArchiveGetDateResult result{key, 0, ""};
    // In editor mode a value set since the last sync is not seen here. A key that is not found
    // still goes to success, with version 0.
    if (auto it = Cloud.Data.find(key); it != Cloud.Data.end()) {
        result.Key = it->second.Key;
        result.Version = it->second.Version;
        result.Content = it->second.Content;
    }
    if (success) success(result);
}

void LocalHostCloudArchiveServer::GetKeys(const std::function<void(const CloudArchiveGetKeysResult&)>& success,
                                          const std::function<void(const std::string&)>& fail) {
    if (IsVornEditor && !IsRunning) {
        if (fail) fail("访问服务器失败！");
        return;
    }
    CloudArchiveGetKeysResult result;
    // The map is sorted, so the keys come out in byte order, not in the order they were set.
    for (const auto& [key, item] : Cloud.Data) result.KeyVersion.push_back({key, item.Version});
    if (success) success(result);
}

void LocalHostCloudArchiveServer::UploadSync() {
    if (!IsVornEditor) {
        Save();
        Modify = false;
        return;
    }
    if (IsRunning) Sync();
}

void LocalHostCloudArchiveServer::Update() {
    CurrentTime += engine::Time::deltaTime();
    if (CurrentTime > AutoSyncTime) {
        if (Modify) Sync();
        // The timer restarts even when nothing was synced, so a change waits for the rest of the
        // current interval, not for a full one of its own.
        CurrentTime = 0;
    }
}

void LocalHostCloudArchiveServer::Save() { engine::Prefs::SetString(kPrefsKey, Cloud.ToJson()); }

void LocalHostCloudArchiveServer::Sync() {
    PelmoSdk::InvokeOnCloudArchiveSyncBegin();
    // Copied between the two events: Begin listeners that read the archive still get the old
    // values, End listeners the new ones.
    Cloud = Cache;
    PelmoSdk::InvokeOnCloudArchiveSyncEnd();
    Modify = false;
}

} // namespace Pelmo
