/*
 * Reads, writes and tidies files, with blocking calls on the caller's thread and asynchronous
 * writes on one background thread. Submit wraps a write step in a job for the Writer; the step's
 * result, an empty string for success, travels through MainThread::Post and completes or fails the
 * AsyncOp there. The epoch counter ties a completion to the engine run that asked for it.
 * WriteAtomic shares its steps with WriteAtomicAsync but bypasses the queue, so it has no fixed
 * order relative to pending jobs.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// The steps below return "" or the reason they failed.
std::string MakeParentFolder(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    // A bare name such as "a.txt" has no parent part and needs no folder.
    if (parent.empty()) return "";
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return "cannot create folder " + parent.string() + ": " + ec.message();
    return "";
}

// Writes all of bytes; "" or the reason.
std::string WriteAllTo(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may accept fewer bytes than offered, so each round goes on from what is already
        // done.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal arrived before anything was written; the same range is tried again.
            if (errno == EINTR) continue;
            return ErrnoText(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return "";
}

std::string AppendNow(const std::string& path, const std::string& bytes) {
    if (std::string err = MakeParentFolder(path); !err.empty()) return err;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText(errno);
    struct stat before {};
    // When the size is unknown the rollback below must not run: st_size would still be 0 and
    // truncating to it would empty the file.
    bool sized = ::fstat(fd, &before) == 0;
    std::string err = WriteAllTo(fd, bytes);
    // A half-written record (a full disk) would spoil the file for every
    // reader; take it back so the file ends where it did.
    if (!err.empty() && sized) (void)::ftruncate(fd, before.st_size);
    // close can report a late write error, but an earlier error is kept because it came first.
    if (::close(fd) != 0 && err.empty()) err = ErrnoText(errno);
    return err;
}

// Each thread has its own generator, so no lock is needed. The lower-case hex digits must match
// what SweepStaleTemporaries accepts, or leftovers would no longer be recognised.
std::string TempSuffix() {
    thread_local std::mt19937_64 gen(std::random_device{}() ^
                                     std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::ostringstream s;
    s << std::hex << gen();
    return s.str();
}

// A rename changes the folder, not the file, so the folder itself is synced to make the new name
// last through a power loss.
void SyncFolder(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd); // best effort: the rename itself already happened
    ::close(fd);
}

std::string WriteAtomicNow(const std::string& path, const std::string& bytes) {
    if (std::string err = MakeParentFolder(path); !err.empty()) return err;
    std::string temp = path + ".tmp-" + TempSuffix();
    // O_EXCL fails if the name is already taken, so two writers cannot share a temporary file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create a temporary file: " + ErrnoText(errno);
    std::string err = WriteAllTo(fd, bytes);
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on incomplete data.
    if (err.empty() && ::fsync(fd) != 0) err = ErrnoText(errno);
    if (::close(fd) != 0 && err.empty()) err = ErrnoText(errno);
    // rename replaces the target in one step only within a file system, which is why the temporary
    // file lies beside it.
    if (err.empty() && ::rename(temp.c_str(), path.c_str()) != 0) err = ErrnoText(errno);
    if (!err.empty()) {
        ::unlink(temp.c_str());
        return err;
    }
    SyncFolder(path);
    return "";
}

// One background thread with a queue: writes run in the order they were
// asked for, so appends to one file keep their order.
class Writer {
public:
    struct Job {
        std::function<std::string()> work; // "" or the reason it failed
        std::function<void(const std::string&)> done; // posted to the main thread
    };

    ~Writer() { Stop(); } // at process exit: finish the queue and join

    void Enqueue(Job job) {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
        // The thread starts with the first job, and again after Stop has emptied thread_. Doing
        // this under the lock keeps two callers from starting two threads.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }

    void Flush() {
        std::unique_lock<std::mutex> lock(mutex_);
        // An empty queue is not enough: Run takes a job off the queue before working on it, and
        // busy_ covers that one.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

    // Finishes the queue and joins; the next Enqueue starts a new thread.
    void Stop() {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!thread_.joinable()) return;
            stopping_ = true;
            // Moved out so that the join happens without mutex_. Run needs that mutex to finish,
            // so joining while holding it would deadlock.
            thread.swap(thread_);
        }
        wake_.notify_all();
        thread.join();
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared only after the join; earlier, the old thread could miss the request and wait on.
        stopping_ = false;
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // Also passes when stopping with jobs left, so those still run before the thread
            // returns.
            wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
            if (queue_.empty()) return; // stopping, with nothing left to do
            Job job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Released during the work, so Enqueue does not wait for the disk.
            lock.unlock();
            std::string error;
            // An exception leaving a thread's function ends the process, so it is turned into the
            // job's error text.
            try {
                error = job.work();
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown failure";
            }
            // Posted before busy_ is cleared, so when Flush returns the completions of the
            // finished jobs are already posted.
            MainThread::Post([done = std::move(job.done), error = std::move(error)] { done(error); });
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// Completions posted by one engine run must not complete anything after a
// restart: the engine has already dropped that run's main-thread work.
std::atomic<unsigned> epoch{0};

Writer& TheWriter() {
    static Writer writer;
    static const ShutdownHook hook([] {
        TheWriter().Stop(); // runs the queue to its end
        // Raised after Stop, so completions of the jobs just drained carry the old number as well.
        ++epoch;
    });
    return writer;
}

// The completion keeps what as a bare pointer, so callers must pass text that outlives the job,
// such as a string literal.
AsyncOp<Unit> Submit(const char* what, const std::string& path, std::function<std::string()> work) {
    AsyncOp<Unit> op;
    unsigned started = epoch.load();
    TheWriter().Enqueue({std::move(work), [op, started, what, path](const std::string& error) mutable {
                             // A completion from an earlier run leaves its operation neither
                             // completed nor failed.
                             if (epoch.load() != started) return;
                             if (error.empty()) {
                                 op.Complete(Unit{});
                             } else {
                                 Log::Warning(std::string("files: ") + what + " " + path + " failed: " + error);
                                 op.Fail(error);
                             }
                         }});
    return op;
}

} // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::int64_t Files::Length(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) return false;
    // Looks at the path itself without following links, so a dangling link that is still there
    // does not count as deleted.
    return !fs::exists(fs::symlink_status(path, ec));
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already existed, so the answer comes from
    // looking at the path afterwards.
    return fs::is_directory(path, ec);
}

std::optional<std::string> Files::ReadAll(const std::string& path, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Checked first: opening a pipe or a device for reading could block.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(ErrnoText(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(ErrnoText(errno));
    std::string out;
    // Only a hint: the loop reads until end of file, so a file that grew, or one under /proc that
    // reports size 0, is still read whole.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may overwrite errno.
            int err = errno;
            ::close(fd);
            return fail(ErrnoText(err));
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

AsyncOp<Unit> Files::AppendAsync(const std::string& path, std::string bytes) {
    return Submit("append to", path, [path, bytes = std::move(bytes)] { return AppendNow(path, bytes); });
}

bool Files::WriteAtomic(const std::string& path, const std::string& bytes) {
    std::string error = WriteAtomicNow(path, bytes);
    if (!error.empty()) Log::Warning("files: write " + path + " failed: " + error);
    return error.empty();
}

AsyncOp<Unit> Files::WriteAtomicAsync(const std::string& path, std::string bytes) {
    return Submit("write", path, [path, bytes = std::move(bytes)] { return WriteAtomicNow(path, bytes); });
}

int Files::SweepStaleTemporaries(const std::string& folder, double olderThanSeconds) {
    auto isTemporary = [](const std::string& name) {
        std::size_t mark = name.rfind(".tmp-");
        // "save.json.tmp-1a2f" passes; ".tmp-1a" has no name before the mark, "save.tmp-" has
        // nothing after it, and "save.tmp-xyz" fails the hex test below.
        if (mark == std::string::npos || mark == 0 || mark + 5 == name.size()) return false;
        return name.find_first_not_of("0123456789abcdef", mark + 5) == std::string::npos;
    };
    const auto cutoff = fs::file_time_type::clock::now() -
                        std::chrono::duration_cast<fs::file_time_type::duration>(
                            std::chrono::duration<double>(olderThanSeconds));
    int removed = 0;
    std::error_code ec;
    // increment(ec) reports an error where ++ would throw. A folder that cannot be opened gives 0;
    // trouble with a single entry goes to entryError and does not end the sweep.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || !isTemporary(it->path().filename().string())) continue;
        auto written = it->last_write_time(entryError);
        if (entryError || written > cutoff) continue;
        if (fs::remove(it->path(), entryError)) ++removed;
        else Log::Warning("files: could not delete the stale temporary file " + it->path().string());
    }
    return removed;
}

void Files::Flush() { TheWriter().Flush(); }

} // namespace engine
