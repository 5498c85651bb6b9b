/*
 * Tests, writes and deletes the cache files for the fetching templates in the header, and words a
 * request's outcome for the log. Failed writes and deletes are only logged, so a caller still gets
 * the asset it fetched.
 */
#include "songs/SongAssetCache.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

bool SongAssetCache::HasUsableFile(const std::string& path) { return engine::Files::Length(path) > 0; }

std::string SongAssetCache::FileUrl(const std::string& path) { return "file://" + path; }

void SongAssetCache::Save(const std::string& path, std::string bytes) {
    if (bytes.empty()) return; // an empty file would only be thrown away again
    // The lambda keeps its own copy of path, since the write may end after the caller's string is
    // gone.
    engine::Files::WriteAtomicAsync(path, std::move(bytes)).Then([path](const engine::AsyncOp<engine::Unit>& done) {
        if (!done.Succeeded()) engine::Log::Warning("song cache: could not write " + path + ": " + done.Error());
    });
}

void SongAssetCache::Discard(const std::string& path, const std::string& why) {
    engine::Log::Warning("song cache: " + path + " is unusable (" + why + "), fetching it again");
    if (!engine::Files::Delete(path)) engine::Log::Warning("song cache: could not delete " + path);
}

std::string SongAssetCache::Describe(const engine::WebRequest& request) {
    std::string what;
    switch (request.result()) {
    case engine::WebRequest::Result::ProtocolError: what = "HTTP " + std::to_string(request.responseCode()); break;
    case engine::WebRequest::Result::Success: what = "ok"; break;
    // A failure without an error text still gets a word, so the reason is not left blank.
    default: what = request.error().empty() ? "failed" : request.error(); break;
    }
    return request.url() + ": " + what;
}
