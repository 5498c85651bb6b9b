#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOp.h"
#include "engine/files/Files.h"
#include "engine/net/WebRequest.h"
#include "foundation/VornWebLoader.h"

// Fetches one song asset from its cache file when a usable one exists,
// otherwise from the web, and keeps what the web gave in the cache file.
// An empty cache file, or one that cannot be read as the asset (a load of it
// fails), counts as absent: it is deleted and the asset fetched again. The
// cache file is written whole to a temporary file and renamed into place,
// so a file under the final name is always complete.
class SongAssetCache {
public:
    // A loaded asset and, when asked for, the bytes it was made from.
    template <typename T>
    struct Fetched {
        std::shared_ptr<T> value;
        std::string bytes;
    };
    // Loads one address (web or local file) as the asset.
    template <typename T>
    using Load = std::function<engine::AsyncOp<Fetched<T>>(const std::string& url, bool keepBytes)>;

    template <typename T>
    static engine::AsyncOp<std::shared_ptr<T>> Fetch(const std::string& cachePath, const std::string& webUrl,
                                                      Load<T> load) {
        engine::AsyncOp<std::shared_ptr<T>> out;
        auto fromWeb = [cachePath, webUrl, load, out]() mutable {
            load(webUrl, true).Then([cachePath, out](const engine::AsyncOp<Fetched<T>>& got) mutable {
                if (!got.Succeeded()) {
                    out.Fail(got.Error());
                    return;
                }
                engine::AsyncOp<Fetched<T>> owned = got;
                Save(cachePath, std::move(owned.Value().bytes));
                out.Complete(owned.Value().value);
            });
        };
        if (HasUsableFile(cachePath)) {
            load(FileUrl(cachePath), false).Then([cachePath, out, fromWeb](const engine::AsyncOp<Fetched<T>>& got) mutable {
                if (got.Succeeded()) {
                    out.Complete(got.Value().value);
                    return;
                }
                Discard(cachePath, got.Error());
                fromWeb();
            });
        } else {
            if (engine::Files::Exists(cachePath)) Discard(cachePath, "empty file");
            fromWeb();
        }
        return out;
    }

    // A GET of the address into a fresh H; take turns the finished handler
    // into the asset (null with the reason when it is not one).
    template <typename H, typename T>
    static engine::AsyncOp<Fetched<T>> Download(const std::string& url, std::shared_ptr<H> handler, bool keepBytes,
                                                std::function<std::shared_ptr<T>(H&, std::string& error)> take) {
        engine::AsyncOp<Fetched<T>> op;
        auto why = std::make_shared<std::string>();
        auto task = VornWebLoader::LoadAsyncFromLoader<H>(
            url, std::move(handler),
            [op, keepBytes, take](H& h) mutable {
                std::string error;
                std::shared_ptr<T> value = take(h, error);
                if (!value) {
                    op.Fail(error.empty() ? "unusable content" : error);
                    return;
                }
                Fetched<T> fetched;
                fetched.value = std::move(value);
                if (keepBytes) fetched.bytes = h.data();
                op.Complete(std::move(fetched));
            },
            [op, why](RequestResultState) mutable { op.Fail(*why); },
            [why](engine::WebRequest& request) { *why = Describe(request); });
        // Also ends the load when a callback threw before it could.
        task.Then([op](const engine::AsyncOp<>& done) mutable {
            op.Fail(done.Succeeded() ? "load ended without a result" : done.Error());
        });
        return op;
    }

    // A cache file that exists and is not empty.
    static bool HasUsableFile(const std::string& path);
    // The address a cache file is read through.
    static std::string FileUrl(const std::string& path);
    // Writes the bytes to the cache file (atomically, in the background).
    static void Save(const std::string& path, std::string bytes);
    // Deletes a cache file that cannot be used.
    static void Discard(const std::string& path, const std::string& why);
    // What went wrong with a finished request, for the log.
    static std::string Describe(const engine::WebRequest& request);
};
