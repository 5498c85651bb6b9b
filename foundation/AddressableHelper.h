#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"

namespace Quillet {

// How a catalogue asset becomes a T: the raw asset, its text, a picture or a
// sound. Null (with the reason) when the asset is not of that kind.
template <typename T>
struct AddressableAssetAs;

template <>
struct AddressableAssetAs<engine::AddressableAsset> {
    static std::shared_ptr<engine::AddressableAsset> From(const engine::AddressableAsset& a, std::string&) {
        return std::make_shared<engine::AddressableAsset>(a);
    }
};

template <>
struct AddressableAssetAs<std::string> {
    static std::shared_ptr<std::string> From(const engine::AddressableAsset& a, std::string&) {
        return std::make_shared<std::string>(a.bytes);
    }
};

template <>
struct AddressableAssetAs<engine::Texture2D> {
    static std::shared_ptr<engine::Texture2D> From(const engine::AddressableAsset& a, std::string& error) {
        auto t = engine::Texture2D::Decode(a.bytes, &error);
        if (t) t->name = a.name;
        else error = "asset \"" + a.key + "\": " + error;
        return t;
    }
};

template <>
struct AddressableAssetAs<engine::AudioClip> {
    static std::shared_ptr<engine::AudioClip> From(const engine::AddressableAsset& a, std::string&) {
        return std::make_shared<engine::AudioClip>(a.name, a.bytes, engine::AudioClip::TypeFromPath(a.location));
    }
};

// The game's face of the asset catalogue. Every load completes on the main
// thread at a later frame boundary; per-asset callbacks run before it.
class AddressableHelper {
public:
    // A typed load. Copies share it; results are in catalogue order.
    template <typename T>
    class Handle {
    public:
        Handle() = default;

        bool IsValid() const { return s_ != nullptr; }
        bool IsDone() const { return s_ && s_->done; }
        bool Succeeded() const { return s_ && s_->done && s_->ok && !s_->released; }
        const std::string& Error() const {
            static const std::string none;
            return s_ ? s_->error : none;
        }
        std::shared_ptr<T> Result() const {
            const auto& all = Results();
            return all.empty() ? nullptr : all.front();
        }
        const std::vector<std::shared_ptr<T>>& Results() const {
            static const std::vector<std::shared_ptr<T>> none;
            return Succeeded() ? s_->results : none;
        }
        // Runs on completion (after the results are ready), or at once.
        void Then(std::function<void(const Handle&)> fn) const {
            if (!s_) return;
            auto s = s_;
            s_->raw.Then([s, fn = std::move(fn)](const engine::Addressables::Handle&) { fn(Handle(s)); });
        }
        // Hands the load back: its results are dropped; a load still running
        // completes failed. Harmless when repeated.
        void Release() {
            if (!s_ || s_->released) return;
            s_->released = true;
            s_->each = nullptr;
            s_->results.clear();
            s_->converted.clear();
            s_->raw.Release();
        }

    private:
        friend class AddressableHelper;
        struct Shared {
            engine::Addressables::Handle raw;
            std::function<void(const std::shared_ptr<T>&)> each;
            // Assets converted as they arrived, so that completion does not
            // convert them again.
            std::vector<std::pair<const engine::AddressableAsset*, std::shared_ptr<T>>> converted;
            std::vector<std::shared_ptr<T>> results;
            bool single = false;
            bool done = false;
            bool ok = false;
            bool released = false;
            std::string error;
        };
        explicit Handle(std::shared_ptr<Shared> s) : s_(std::move(s)) {}
        std::shared_ptr<Shared> s_;

        static std::vector<std::weak_ptr<Shared>>& Live() {
            static std::vector<std::weak_ptr<Shared>> live;
            return live;
        }

        // Converts one arrived asset, once; null when it is not a T.
        static std::shared_ptr<T> Convert(Shared& s, const engine::AssetPtr& a) {
            for (auto& [raw, typed] : s.converted)
                if (raw == a.get()) return typed;
            std::string error;
            auto typed = AddressableAssetAs<T>::From(*a, error);
            if (!typed && s.error.empty()) s.error = error.empty() ? "asset \"" + a->key + "\" is of another kind" : error;
            s.converted.emplace_back(a.get(), typed);
            return typed;
        }

        template <typename StartRaw>
        static Handle Start(bool single, std::function<void(const std::shared_ptr<T>&)> each, StartRaw&& startRaw) {
            auto s = std::make_shared<Shared>();
            s->single = single;
            s->each = std::move(each);
            engine::Addressables::EachAsset rawEach;
            if (s->each)
                rawEach = [s](const engine::AssetPtr& a) {
                    if (s->released) return;
                    if (auto typed = Convert(*s, a); typed && s->each) s->each(typed);
                };
            s->raw = startRaw(std::move(rawEach));
            // Registered first, so the typed results are ready before any
            // continuation of the caller runs.
            s->raw.Then([s](const engine::Addressables::Handle& h) {
                s->done = true;
                s->each = nullptr;
                if (s->released) {
                    s->error = "load released before it completed";
                    return;
                }
                if (!h.Succeeded()) {
                    s->error = h.Error();
                    s->converted.clear();
                    return;
                }
                std::vector<std::shared_ptr<T>> out;
                bool all = true;
                for (auto& a : h.Results()) {
                    auto typed = Convert(*s, a);
                    if (!typed) all = false;
                    out.push_back(std::move(typed));
                }
                s->converted.clear();
                s->ok = all;
                if (all) s->results = std::move(out);
                // The typed results are all the game keeps; the raw bytes go.
                s->raw.Release();
            });
            auto& live = Live();
            live.erase(std::remove_if(live.begin(), live.end(), [](auto& w) { return w.expired(); }), live.end());
            live.push_back(s);
            return Handle(s);
        }

        static bool ReleaseAsset(const std::shared_ptr<T>& asset) {
            for (auto& w : Live()) {
                auto s = w.lock();
                if (!s || s->released) continue;
                auto it = std::find(s->results.begin(), s->results.end(), asset);
                if (it == s->results.end()) continue;
                if (s->single) Handle(s).Release();
                else s->results.erase(it);
                return true;
            }
            return false;
        }
    };

    template <typename T>
    using Each = std::function<void(const std::shared_ptr<T>&)>;
    template <typename T>
    using Success = std::function<void(const std::shared_ptr<T>&)>;
    template <typename T>
    using SuccessList = std::function<void(const std::vector<std::shared_ptr<T>>&)>;

    // One asset by key.
    template <typename T>
    static Handle<T> LoadAssetAsync(const std::string& key) {
        return Handle<T>::Start(true, {}, [&](engine::Addressables::EachAsset) { return engine::Addressables::LoadAsset(key); });
    }
    // Calls success with the asset if the load succeeded, then releases the
    // load in every case.
    template <typename T>
    static void LoadAssetAsyncAutoRelease(const std::string& key, Success<T> success) {
        LoadAssetAsync<T>(key).Then([success](const Handle<T>& done) {
            ReleaseAtEnd<T> release{done};
            if (done.Succeeded() && success) success(done.Result());
        });
    }

    // Every asset with the label; each runs per asset as it arrives.
    template <typename T>
    static Handle<T> LoadAssetsAsync(const std::string& label, Each<T> each) {
        return Handle<T>::Start(false, std::move(each), [&](engine::Addressables::EachAsset rawEach) {
            return engine::Addressables::LoadAssets(label, std::move(rawEach));
        });
    }
    template <typename T>
    static Handle<T> LoadAssetsAsync(const std::vector<std::string>& keys, engine::MergeMode mode, Each<T> each) {
        return Handle<T>::Start(false, std::move(each), [&](engine::Addressables::EachAsset rawEach) {
            return engine::Addressables::LoadAssets(keys, mode, std::move(rawEach));
        });
    }
    template <typename T>
    static void LoadAssetsAsyncAutoRelease(const std::string& label, SuccessList<T> success, Each<T> each) {
        AutoRelease<T>(LoadAssetsAsync<T>(label, std::move(each)), std::move(success));
    }
    template <typename T>
    static void LoadAssetsAsyncAutoRelease(const std::vector<std::string>& keys, engine::MergeMode mode,
                                           SuccessList<T> success, Each<T> each) {
        AutoRelease<T>(LoadAssetsAsync<T>(keys, mode, std::move(each)), std::move(success));
    }

    template <typename T>
    static Handle<T> LoadAssetsAsyncUnion(const std::vector<std::string>& keys, Each<T> each) {
        return LoadAssetsAsync<T>(keys, engine::MergeMode::Union, std::move(each));
    }
    template <typename T>
    static Handle<T> LoadAssetsAsyncIntersection(const std::vector<std::string>& keys, Each<T> each) {
        return LoadAssetsAsync<T>(keys, engine::MergeMode::Intersection, std::move(each));
    }
    template <typename T>
    static void LoadAssetsAsyncUnionAutoRelease(const std::vector<std::string>& keys, SuccessList<T> success, Each<T> each) {
        LoadAssetsAsyncAutoRelease<T>(keys, engine::MergeMode::Union, std::move(success), std::move(each));
    }
    template <typename T>
    static void LoadAssetsAsyncIntersectionAutoRelease(const std::vector<std::string>& keys, SuccessList<T> success,
                                                       Each<T> each) {
        LoadAssetsAsyncAutoRelease<T>(keys, engine::MergeMode::Intersection, std::move(success), std::move(each));
    }

    // Hands an asset back: a one-asset load that gave it is released, a
    // list load drops it from its results.
    template <typename T>
    static void Release(const std::shared_ptr<T>& asset) {
        Handle<T>::ReleaseAsset(asset);
    }
    template <typename T>
    static void Release(Handle<T>& handle) {
        handle.Release();
    }
    static void Release(engine::Addressables::Handle& handle);

private:
    // Releases the load when the completion callback ends, also by a throw.
    template <typename T>
    struct ReleaseAtEnd {
        Handle<T> handle;
        ~ReleaseAtEnd() { handle.Release(); }
    };

    template <typename T>
    static void AutoRelease(Handle<T> handle, SuccessList<T> success) {
        handle.Then([success](const Handle<T>& done) {
            ReleaseAtEnd<T> release{done};
            if (done.Succeeded() && success) success(done.Results());
        });
    }
};

} // namespace Quillet
