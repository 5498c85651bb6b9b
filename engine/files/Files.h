#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/AsyncOp.h"

namespace engine {

// File chores in the persistent data folder (or any path).
class Files {
public:
    static bool Exists(const std::string& path);
    // -1 when there is no such file.
    static std::int64_t Length(const std::string& path);
    // Removes a file (or an empty folder); true when nothing is left at the
    // path, so deleting a missing file is not a failure.
    static bool Delete(const std::string& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path);
    // The whole file, or nothing with the system's reason in `error` (when
    // given): a missing file, no permission, no descriptor left.
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);

    // Appends on the writer thread; the operation completes on the main thread
    // (failed with the reason when the write did not happen). Creates the
    // folder when missing; never truncates. Writes queued by this class run
    // one at a time in the order they were asked for.
    static AsyncOp<Unit> AppendAsync(const std::string& path, std::string bytes);

    // Writes "<path>.tmp-<random>" beside the target, syncs it and renames it
    // into place, so a reader sees either the old or the whole new content.
    // Creates the folder when missing. On failure the old file stays, the
    // temporary file is removed and the result is false (a warning is logged).
    static bool WriteAtomic(const std::string& path, const std::string& bytes);
    static AsyncOp<Unit> WriteAtomicAsync(const std::string& path, std::string bytes);

    // Deletes the temporary files of atomic writes ("<name>.tmp-<hex>") in
    // the folder (not below it) not written for the given seconds: what a
    // killed process left. A younger one may be another writer's, in flight.
    // The number deleted.
    static int SweepStaleTemporaries(const std::string& folder, double olderThanSeconds);

    // Waits for every pending asynchronous write (tests and exit). Their
    // operations complete at the next main-thread drain (the next frame).
    static void Flush();
};

} // namespace engine
