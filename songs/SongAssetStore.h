#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/AsyncOp.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "foundation/AddressableHelper.h"
#include "songs/SongAddress.h"
#include "songs/MusicInfoExtension.h"
#include "songs/SongAssetCache.h"

// The shared machinery of the three song-asset loaders: the assets in memory
// by song id, the downloads in flight (every request for a song while its
// download runs waits for that same download) and the content-pack loads.
//
// A download or content-pack load that fails is forgotten at once, so the
// next request starts afresh; every request that waited for it gets its
// fail callback. A failed content-pack load caches nothing. Main thread only.
template <typename T>
class SongAssetStore {
public:
    using Ptr = std::shared_ptr<T>;
    using Deliver = std::function<void(const Ptr&)>;
    using Failed = std::function<void(const std::string& why)>;
    using Handle = Quillet::AddressableHelper::Handle<T>;

    using Address = SongAddress;

    // kind names the asset in the log; webLoad loads one address (web or
    // cache file); usable is the memory-cache test; handOut runs on an asset
    // each time it enters memory or is handed to a caller.
    SongAssetStore(std::string kind, typename SongAssetCache::Load<T> webLoad, std::function<bool(const T&)> usable,
                   std::function<void(T&, const std::string& id)> handOut)
        : kind_(std::move(kind)), webLoad_(std::move(webLoad)), usable_(std::move(usable)),
          handOut_(std::move(handOut)) {}

    SongAssetStore(const SongAssetStore&) = delete;
    SongAssetStore& operator=(const SongAssetStore&) = delete;

    // Calls deliver with the song's asset, or fail with the reason; a memory
    // hit or a refused address answers inside the call. The task ends with
    // the request, failed when the asset could not be had.
    engine::AsyncOp<> Request(const std::string& id, const Address& address, Deliver deliver, Failed fail) {
        engine::AsyncOp<> task;
        if (Ptr hit = Get(id)) {
            HandOut(id, hit, deliver, task);
            return task;
        }
        switch (address.type) {
        case ::AddressType::Http:
            if (MusicInfoExtension::IsBlank(address.httpPath) || MusicInfoExtension::IsBlank(address.cachePath))
                Refuse(id, "it has no web address", fail, task);
            else
                JoinDownload(id, address, deliver, fail, task);
            break;
        case ::AddressType::Local:
            if (MusicInfoExtension::IsBlank(address.contentKey))
                Refuse(id, "it has no content key", fail, task);
            else
                JoinLocal(id, address, deliver, fail, task);
            break;
        default:
            throw std::out_of_range(kind_ + " of song " + id + ": unknown address kind " +
                                    std::to_string(static_cast<int>(address.type)));
        }
        return task;
    }

    bool Has(const std::string& id) const {
        auto it = memory_.find(id);
        return it != memory_.end() && it->second && (!usable_ || usable_(*it->second));
    }
    Ptr Get(const std::string& id) const { return Has(id) ? memory_.at(id) : nullptr; }
    bool IsDownloading(const std::string& id) const { return http_.count(id) > 0; }

    // Forgets the song's download in flight and drops its asset; a
    // content-pack load is handed back.
    void Release(const std::string& id) {
        http_.erase(id);
        if (auto it = local_.find(id); it != local_.end()) {
            it->second.handle.Release();
            local_.erase(it);
        }
        memory_.erase(id);
    }
    void ReleaseAll() {
        http_.clear();
        for (auto& [id, load] : local_) load.handle.Release();
        local_.clear();
        memory_.clear();
    }

private:
    struct Flight {
        std::uint64_t serial = 0;
        engine::AsyncOp<Ptr> op;
    };
    struct LocalLoad {
        std::uint64_t serial = 0;
        Handle handle;
    };

    void HandOut(const std::string& id, const Ptr& asset, const Deliver& deliver, engine::AsyncOp<>& task) {
        if (handOut_) handOut_(*asset, id);
        if (deliver) engine::SafeCall("song asset callback", [&] { deliver(asset); });
        task.Complete({});
    }

    void Fail(const std::string& why, const Failed& fail, engine::AsyncOp<>& task) {
        if (fail) engine::SafeCall("song asset fail callback", [&] { fail(why); });
        task.Fail(why);
    }

    void Refuse(const std::string& id, const std::string& reason, const Failed& fail, engine::AsyncOp<>& task) {
        std::string why = kind_ + " of song " + id + " cannot be fetched: " + reason;
        engine::Log::Warning(why);
        Fail(why, fail, task);
    }

    // Memory keeps the first asset a song got.
    void Keep(const std::string& id, const Ptr& asset) {
        if (Has(id)) return;
        if (handOut_) handOut_(*asset, id);
        memory_[id] = asset;
    }

    void JoinDownload(const std::string& id, const Address& address, Deliver deliver, Failed fail,
                      engine::AsyncOp<> task) {
        engine::AsyncOp<Ptr> op;
        if (auto it = http_.find(id); it != http_.end()) op = it->second.op;
        else op = StartDownload(id, address);
        std::weak_ptr<int> alive = alive_;
        op.Then([this, alive, id, deliver, fail, task](const engine::AsyncOp<Ptr>& done) mutable {
            if (alive.expired()) return;
            if (done.Succeeded() && done.Value()) {
                Ptr kept = Get(id);
                HandOut(id, kept ? kept : done.Value(), deliver, task);
            } else {
                Fail(kind_ + " of song " + id + ": " + done.Error(), fail, task);
            }
        });
    }

    engine::AsyncOp<Ptr> StartDownload(const std::string& id, const Address& address) {
        Flight flight;
        flight.serial = ++serial_;
        flight.op = SongAssetCache::Fetch<T>(address.cachePath, address.httpPath, webLoad_);
        http_[id] = flight;
        std::weak_ptr<int> alive = alive_;
        std::uint64_t serial = flight.serial;
        // Runs before the waiters: the asset is in memory when they are called.
        flight.op.Then([this, alive, id, serial](const engine::AsyncOp<Ptr>& done) {
            if (alive.expired()) return;
            if (!done.Succeeded() || !done.Value())
                engine::Log::Warning(kind_ + " of song " + id + ": download failed: " + done.Error());
            auto current = http_.find(id);
            // Released meanwhile: the waiters still get what arrived, memory does not.
            if (current == http_.end() || current->second.serial != serial) return;
            http_.erase(current);
            if (done.Succeeded() && done.Value()) Keep(id, done.Value());
        });
        return flight.op;
    }

    void JoinLocal(const std::string& id, const Address& address, Deliver deliver, Failed fail,
                   engine::AsyncOp<> task) {
        std::weak_ptr<int> alive = alive_;
        Handle handle;
        if (auto it = local_.find(id); it != local_.end()) {
            handle = it->second.handle;
        } else {
            LocalLoad load;
            load.serial = ++serial_;
            load.handle = Quillet::AddressableHelper::LoadAssetAsync<T>(address.contentKey);
            local_[id] = load;
            handle = load.handle;
            std::uint64_t serial = load.serial;
            std::string key = address.contentKey;
            handle.Then([this, alive, id, serial, key](const Handle& done) {
                if (alive.expired()) return;
                auto current = local_.find(id);
                bool isCurrent = current != local_.end() && current->second.serial == serial;
                if (done.Succeeded() && done.Result()) {
                    if (isCurrent) Keep(id, done.Result());
                    return;
                }
                engine::Log::Warning(kind_ + " of song " + id + ": content \"" + key + "\" failed to load: " +
                                     done.Error());
                if (isCurrent) {
                    current->second.handle.Release();
                    local_.erase(current);
                }
            });
        }
        handle.Then([this, alive, id, deliver, fail, task](const Handle& done) mutable {
            if (alive.expired()) return;
            if (done.Succeeded() && done.Result()) {
                Ptr kept = Get(id);
                HandOut(id, kept ? kept : done.Result(), deliver, task);
            } else {
                Fail(kind_ + " of song " + id + ": content load failed: " + done.Error(), fail, task);
            }
        });
    }

    std::string kind_;
    typename SongAssetCache::Load<T> webLoad_;
    std::function<bool(const T&)> usable_;
    std::function<void(T&, const std::string& id)> handOut_;

    std::map<std::string, Ptr> memory_;
    std::map<std::string, Flight> http_;
    std::map<std::string, LocalLoad> local_;
    std::uint64_t serial_ = 0;
    // Continuations that outlive the store see it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
