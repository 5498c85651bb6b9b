/*
 * Exercises file queries, appends, atomic writes and the clean-up of temporary files against real
 * files in the fixture's data folder. Asynchronous writes are done by a writer in the background,
 * but their operations complete on the main thread during a frame. A test therefore flushes first
 * and steps second, which Settle does in one call, before it looks at an operation's result. Files
 * are often prepared with plain streams, so the starting state does not depend on the code under
 * test.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::AsyncOp;
using engine::Files;
using engine::Unit;

class FilesTest : public testsupport::EngineTest {
protected:
    std::string Path(const std::string& name) const { return dataDir + "/" + name; }

    // Waits for the writer, then lets the main thread complete the ops.
    void Settle() {
        // The order matters: a Step taken before the writer has finished could find nothing to
        // complete and leave the operations pending.
        Files::Flush();
        Step();
    }

    // Everything in the folder, to catch stray temporary files.
    static std::vector<std::string> Names(const std::string& dir) {
        // Lists one level only, with folders included. The iterator throws if the folder does not
        // exist.
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(FilesTest, QueriesOnFilesFoldersAndMissingPaths) {
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the first query.
    std::ofstream(Path("ten.bin"), std::ios::binary) << std::string("0123456789");
    EXPECT_TRUE(Files::Exists(Path("ten.bin")));
    EXPECT_EQ(Files::Length(Path("ten.bin")), 10);
    EXPECT_EQ(Files::ReadAll(Path("ten.bin")), std::optional<std::string>("0123456789"));

    EXPECT_FALSE(Files::Exists(Path("missing")));
    EXPECT_EQ(Files::Length(Path("missing")), -1);
    EXPECT_EQ(Files::ReadAll(Path("missing")), std::nullopt);
    // Deleting what is not there counts as success: the result tells whether the path is gone, not
    // whether something was removed.
    EXPECT_TRUE(Files::Delete(Path("missing")));

    EXPECT_TRUE(Files::CreateDirectory(Path("Download/bgm")));
    EXPECT_TRUE(Files::CreateDirectory(Path("Download/bgm"))); // already there
    // A folder has no length and no content, so it answers the same way as a missing path.
    EXPECT_EQ(Files::Length(Path("Download")), -1);
    EXPECT_EQ(Files::ReadAll(Path("Download")), std::nullopt);
    EXPECT_FALSE(Files::Delete(Path("Download"))); // not empty: left alone
    // A regular file stands where the parent folder would have to be.
    EXPECT_FALSE(Files::CreateDirectory(Path("ten.bin/sub")));

    EXPECT_TRUE(Files::Delete(Path("ten.bin")));
    EXPECT_FALSE(Files::Exists(Path("ten.bin")));
}

TEST_F(FilesTest, AppendAddsToTheEndAndCreatesMissingFolders) {
    std::ofstream(Path("ten.bin"), std::ios::binary) << std::string("0123456789");
    AsyncOp<Unit> toExisting = Files::AppendAsync(Path("ten.bin"), "abcde");
    // None of the three folders exists yet, so the append has to create them.
    AsyncOp<Unit> toNew = Files::AppendAsync(Path("a/b/c/events.jsonl"), "{}\n");
    Settle();

    ASSERT_TRUE(toExisting.Succeeded()) << toExisting.Error();
    ASSERT_TRUE(toNew.Succeeded()) << toNew.Error();
    // 10 bytes already there plus 5 appended.
    EXPECT_EQ(Files::Length(Path("ten.bin")), 15);
    EXPECT_EQ(Files::ReadAll(Path("ten.bin")), std::optional<std::string>("0123456789abcde"));
    EXPECT_EQ(Files::ReadAll(Path("a/b/c/events.jsonl")), std::optional<std::string>("{}\n"));
}

TEST_F(FilesTest, AppendsKeepTheirOrderAndCompleteOnTheMainThread) {
    std::string expected;
    std::vector<int> completed;
    for (int i = 0; i < 300; ++i) {
        std::string line = "line " + std::to_string(i) + "\n";
        expected += line;
        // The index is captured by value because the loop variable has moved on by the time the
        // callback runs. The vector is captured by reference and outlives the Step that fills it.
        Files::AppendAsync(Path("log.txt"), line).Then([&completed, i](const AsyncOp<Unit>& op) {
            if (op.Succeeded()) completed.push_back(i);
        });
    }
    // Afterwards the lines are written, yet no callback has run, which separates finishing a write
    // from completing its operation.
    Files::Flush();
    EXPECT_TRUE(completed.empty()); // nothing completes off the main thread
    Step();

    EXPECT_EQ(Files::ReadAll(Path("log.txt")), expected);
    // Stops here on a wrong count, since the loop below indexes 300 entries.
    ASSERT_EQ(completed.size(), 300u);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(completed[i], i);
}

TEST_F(FilesTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    Files::CreateDirectory(Path("json"));
    // Longer than the new content, so a write that merely overwrote the start would leave a
    // visible tail.
    std::ofstream(Path("json/map.json")) << "old content that is longer";
    EXPECT_TRUE(Files::WriteAtomic(Path("json/map.json"), "new"));
    EXPECT_EQ(Files::ReadAll(Path("json/map.json")), std::optional<std::string>("new"));

    AsyncOp<Unit> op = Files::WriteAtomicAsync(Path("json/map.json"), "newer");
    // Empty content must still create the file: the length below is 0, not the -1 of a missing
    // path.
    AsyncOp<Unit> fresh = Files::WriteAtomicAsync(Path("json/sub/fresh.json"), "");
    Settle();
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    ASSERT_TRUE(fresh.Succeeded()) << fresh.Error();
    EXPECT_EQ(Files::ReadAll(Path("json/map.json")), std::optional<std::string>("newer"));
    EXPECT_EQ(Files::Length(Path("json/sub/fresh.json")), 0);
    EXPECT_EQ(Names(Path("json")), (std::vector<std::string>{"map.json", "sub"}));
}

// What a killed writer left goes; what a live one writes now, and every
// other file, stays.
TEST_F(FilesTest, SweepDeletesOnlyStaleTemporaryFilesOfAtomicWrites) {
    // One file name and age, and whether the sweep should delete it.
    struct Case {
        const char* name;
        bool old;
        bool swept;
    };
    // Just the first row is swept. The same name stays when new, and an old file stays when it
    // lacks the marker, has nothing after it or has nothing before it.
    const Case cases[] = {
        {"US004.mp3.tmp-3fa9c0", true, true}, {"US004.mp3.tmp-3fa9c0", false, false},
        {"US004.mp3", true, false},          {"US004.mp3.tmp-", true, false},
        {"notes.tmp-old", true, false},       {".tmp-3fa9", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.old ? " (old)" : " (new)"));
        const std::string path = Path("bgm/") + c.name;
        // Also creates the bgm folder on the first round.
        ASSERT_TRUE(Files::WriteAtomic(path, "x"));
        // Setting the time back an hour puts the file past the age limit given to the sweep,
        // without waiting.
        if (c.old) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
        EXPECT_EQ(Files::SweepStaleTemporaries(Path("bgm"), 300), c.swept ? 1 : 0);
        EXPECT_EQ(Files::Exists(path), !c.swept);
        // Empties the folder so the next count is again 0 or 1. Removing a file already swept is
        // not an error.
        fs::remove(path);
    }
    // A missing folder means nothing to sweep, not a failure.
    EXPECT_EQ(Files::SweepStaleTemporaries(Path("no such folder"), 300), 0);
}

// Failures are reported as failures, with a reason, and leave what was there.
TEST_F(FilesTest, FailedWritesAreReportedAndKeepTheOldState) {
    std::ofstream(Path("plain")) << "a regular file";
    // The inner folder keeps "folder" from being empty, so replacing or losing it would show.
    Files::CreateDirectory(Path("folder/inside"));
    engine::LogCapture log;

    AsyncOp<Unit> underFile = Files::AppendAsync(Path("plain/child.txt"), "x");
    AsyncOp<Unit> ontoFolder = Files::AppendAsync(Path("folder"), "x");
    AsyncOp<Unit> atomicUnderFile = Files::WriteAtomicAsync(Path("plain/child.txt"), "x");
    Settle();
    // Pointers avoid copying the operations. Being done and having succeeded are separate: a
    // failed write is done too.
    for (const AsyncOp<Unit>* op : {&underFile, &ontoFolder, &atomicUnderFile}) {
        EXPECT_TRUE(op->IsDone());
        EXPECT_FALSE(op->Succeeded());
        EXPECT_FALSE(op->Error().empty());
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "child.txt"));

    EXPECT_FALSE(Files::WriteAtomic(Path("plain/child.txt"), "x"));
    EXPECT_FALSE(Files::WriteAtomic(Path("folder"), "x")); // rename onto a folder fails
    EXPECT_TRUE(fs::is_directory(Path("folder/inside")));
    EXPECT_EQ(Files::ReadAll(Path("plain")), std::optional<std::string>("a regular file"));
    // A failed atomic write must also remove its temporary file, both beside "plain" and inside
    // "folder".
    for (const std::string& name : Names(dataDir)) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    for (const std::string& name : Names(Path("folder"))) EXPECT_EQ(name, "inside");
}

// Shutdown finishes queued writes; their completions belong to the engine run
// that ended and do not fire in the next one.
TEST_F(FilesTest, ShutdownFinishesPendingWritesWithoutCompletingThemLater) {
    // Declared outside the engine run, so a late callback would still have a valid flag to set.
    bool called = false;
    AsyncOp<Unit> op = Files::AppendAsync(Path("late.txt"), "kept");
    op.Then([&called](const AsyncOp<Unit>&) { called = true; });
    Restart();
    EXPECT_EQ(Files::ReadAll(Path("late.txt")), std::optional<std::string>("kept"));
    // Two frames give a leftover completion the chance to fire.
    Step(2);
    EXPECT_FALSE(called);

    // The writer must accept work again after the restart, and the new text lands behind the old.
    AsyncOp<Unit> next = Files::AppendAsync(Path("late.txt"), "!");
    Settle();
    EXPECT_TRUE(next.Succeeded());
    EXPECT_EQ(Files::ReadAll(Path("late.txt")), std::optional<std::string>("kept!"));
}

} // namespace
