/*
 * Exercises a key-value store kept in a SQLite file in the data folder, and the layer above it
 * that enciphers each value and stores it as Base64 text. Tests set values through static calls,
 * then either restart the engine to read them back from disk or look at the file over a second
 * connection. Other tests put a broken file or a blocked path in place before the store's next
 * use, and expect the obstacle moved aside or a session run from memory, with an error logged. The
 * store follows the application's current data path, so a test that changes the path sets it back
 * at the end.
 */
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SecurePrefs.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
using engine::SecurePrefs;

struct Row {
    // The store's own type mark for the row; 2 is a string, as WriteString writes it and the
    // format test expects it.
    int kind;
    std::string value; // as SQLite renders it as text
};

// A second, independent connection to the store's file, as another process
// (or the next start after a kill) would see it.
class RawDb {
public:
    explicit RawDb(const std::string& path) {
        // The flags leave out SQLITE_OPEN_CREATE, so a missing file is reported as a failure
        // instead of becoming a new, empty database. Tests therefore open this only once the store
        // has written something.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path;
        }
    }
    // Closing accepts a null handle as well as the one a failed open leaves behind, so no check is
    // needed here.
    ~RawDb() { sqlite3_close_v2(db_); }

    // Gives nothing when the key has no row, which is how the tests see a deletion. The value is
    // fetched as text whatever its kind, so an int 3 comes back as "3".
    std::optional<Row> Read(const std::string& key) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<Row> row;
        if (sqlite3_step(st) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            // The text belongs to the statement and dies with sqlite3_finalize, so it is copied
            // into the row first. A NULL column becomes an empty string.
            row = Row{sqlite3_column_int(st, 0), text ? text : ""};
        }
        // Ends the read as well as freeing the statement. A statement left open could hold this
        // connection to an old snapshot and hide later commits from the next Read.
        sqlite3_finalize(st);
        return row;
    }

    // Puts a row in behind the store's back, always with the string kind, so a test can plant text
    // that the encrypting layer would never have produced.
    void WriteString(const std::string& key, const std::string& value) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 2, ?2)", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }

private:
    sqlite3* db_ = nullptr;
};

class PrefsTest : public testsupport::EngineTest {
protected:
    // Built from the fixture's dataDir, not from the application's current path, so it goes on
    // naming the first store while a test points the engine elsewhere.
    std::string PrefsFile() const { return dataDir + "/prefs.sqlite"; }
};

TEST_F(PrefsTest, ValuesSurviveARestart) {
    Prefs::SetInt("low", INT_MIN);
    Prefs::SetInt("high", INT_MAX);
    Prefs::SetFloat("tenth", 0.1f);
    // This is below the smallest normal float, about 1.18e-38, so it survives only if subnormal
    // values are stored and parsed without being flushed to zero. The comparison after the restart
    // is exact.
    Prefs::SetFloat("tiny", 1e-38f);
    // An empty string is a value, not an absence: after the restart HasKey must be true and the
    // getter must not answer its default.
    Prefs::SetString("empty", "");
    Prefs::SetString("text", "{\"Key\":\"a\"}\n中文");
    // The quote in this key would end a string literal, so the key works only if it is bound as a
    // parameter and not pasted into the SQL.
    Prefs::SetString("it's'); DROP TABLE prefs;--", "quoted");
    Prefs::SetInt("rewritten", 1);
    Prefs::SetInt("rewritten", 2);

    Restart();

    EXPECT_EQ(Prefs::GetInt("low"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("high"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-38f);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_EQ(Prefs::GetString("text"), "{\"Key\":\"a\"}\n中文");
    EXPECT_EQ(Prefs::GetString("it's'); DROP TABLE prefs;--"), "quoted");
    EXPECT_EQ(Prefs::GetInt("rewritten"), 2);
    EXPECT_FALSE(Prefs::HasKey("never set"));
    EXPECT_EQ(Prefs::GetInt("never set", 7), 7);
}

// A killed game keeps what it set: each set is committed before it returns,
// so another connection sees it while the store is still open.
TEST_F(PrefsTest, EachSetIsCommittedAtOnce) {
    Prefs::SetInt("play_num", 3);
    Prefs::SetString("old_win_id", "s12");
    // Opened after the first sets because RawDb does not create the file. The store stays open
    // alongside it.
    RawDb raw(PrefsFile());
    // The assertion stops the test on a missing row, before the next line dereferences the
    // optional.
    ASSERT_TRUE(raw.Read("play_num"));
    EXPECT_EQ(raw.Read("play_num")->value, "3");
    ASSERT_TRUE(raw.Read("old_win_id"));
    EXPECT_EQ(raw.Read("old_win_id")->value, "s12");

    Prefs::DeleteKey("play_num");
    EXPECT_FALSE(raw.Read("play_num"));
}

TEST_F(PrefsTest, AKeyHasOneKindAndGettersOfAnotherAnswerTheDefault) {
    Prefs::SetInt("i", 5);
    Prefs::SetFloat("f", 2.5f);
    // The text would parse as the number 7, yet GetInt must answer its default of -1: the getters
    // compare kinds and do not convert.
    Prefs::SetString("s", "7");
    Prefs::SetInt("replaced", 9);
    Prefs::SetString("replaced", "now text");

    // One set of checks serves both passes. The restart at the end of the first pass makes the
    // second read from disk, so a kind remembered only in memory would fail there.
    for (bool afterRestart : {false, true}) {
        SCOPED_TRACE(afterRestart ? "after restart" : "before restart");
        EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(Prefs::GetString("i", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("f", -1), -1);
        EXPECT_EQ(Prefs::GetString("f", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("s", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(Prefs::GetInt("replaced", -1), -1);
        EXPECT_EQ(Prefs::GetString("replaced"), "now text");
        EXPECT_EQ(Prefs::GetInt("i"), 5);
        EXPECT_EQ(Prefs::GetFloat("f"), 2.5f);
        Restart();
    }
}

TEST_F(PrefsTest, DeletionsAreKept) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::DeleteAll();
    // A set that follows DeleteAll must outlive it, so the clearing has to reach the file before
    // this write and not after it.
    Prefs::SetInt("after", 3);
    Restart();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("after"), 3);
}

TEST_F(PrefsTest, FollowsTheDataFolder) {
    Prefs::SetInt("where", 1);
    std::string other = testsupport::MakeTempDir("prefs-other");
    // No restart here: the next call alone must notice the new path and turn to the store there,
    // where "where" has not been set.
    engine::Application::SetPersistentDataPath(other);
    EXPECT_FALSE(Prefs::HasKey("where"));
    Prefs::SetInt("where", 2);
    EXPECT_TRUE(fs::exists(other + "/prefs.sqlite"));

    engine::Application::SetPersistentDataPath(dataDir);
    // Still 1, so the 2 went only to the other folder's file and was not carried back.
    EXPECT_EQ(Prefs::GetInt("where"), 1);
    Prefs::Close();
    testsupport::RemoveDir(other);
}

// What stands where the database should be, and what must be kept of it.
struct BadFile {
    const char* name;
    // A plain function pointer, so the lambdas given below cannot capture anything and get the
    // path as their argument.
    void (*make)(const std::string& path);
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.name; }

class PrefsBadFileTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsBadFileTest, IsMovedAsideAndAFreshStoreWorks) {
    // The obstacle must be in place before the first Prefs call, since that call is what opens the
    // store and meets it.
    GetParam().make(PrefsFile());
    {
        // This capture takes the expected error and ends with the block, so the later one starts
        // empty and can demand no errors at all.
        LogCapture log;
        EXPECT_EQ(Prefs::GetInt("coinNum", 200), 200);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.sqlite"));
    }
    EXPECT_TRUE(fs::exists(PrefsFile() + ".bad"));
    Prefs::SetInt("coinNum", 350);

    LogCapture log;
    // The second start must find a healthy database at the usual path. The .bad file beside it
    // must not raise the error again.
    Restart();
    EXPECT_EQ(Prefs::GetInt("coinNum"), 350);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The truncated case writes only the 15 visible characters of SQLite's 16-byte signature, so it
// starts correctly but is far shorter than the 100-byte header. The folder case is not empty, so
// it cannot be cleared away by a simple remove.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsBadFileTest,
    ::testing::Values(BadFile{"Garbage",
                              [](const std::string& path) {
                                  // Over 5000 bytes, so the file is long enough to hold a header
                                  // and is refused for its content, not its size.
                                  std::ofstream(path) << std::string(5000, 'x') << "not a database";
                              }},
                      BadFile{"TruncatedHeader",
                              [](const std::string& path) { std::ofstream(path) << "SQLite format 3"; }},
                      BadFile{"Folder", [](const std::string& path) { fs::create_directories(path + "/inner"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A healthy store whose write-ahead log cannot be opened is not the store's
// fault: it stays where it is, untouched, and the session runs from memory.
TEST_F(PrefsTest, AStoreWhoseLogCannotBeOpenedIsLeftAloneAndTheSessionRunsFromMemory) {
    Prefs::SetInt("coinNum", 350);
    Restart();
    fs::remove(PrefsFile() + "-wal");
    // A folder in the log's place cannot be opened as a file, while the database itself stays
    // intact. The restart above comes first so that 350 is in the store before the log is taken
    // away.
    fs::create_directories(PrefsFile() + "-wal/inner");
    {
        LogCapture log;
        EXPECT_EQ(Prefs::GetInt("coinNum", 200), 200);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.sqlite"));
        Prefs::SetInt("coinNum", 1);
        EXPECT_EQ(Prefs::GetInt("coinNum"), 1);
    }
    EXPECT_FALSE(fs::exists(PrefsFile() + ".bad"));
    fs::remove_all(PrefsFile() + "-wal");
    Restart();
    // The answer is 350, not the 1 set in between: the session in memory must not be written over
    // the store once the obstacle is gone.
    EXPECT_EQ(Prefs::GetInt("coinNum"), 350);
}

TEST_F(PrefsTest, AFileMovedAsideKeepsItsContent) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store looks at the file.
    std::ofstream(PrefsFile()) << "saved by something else";
    Prefs::SetInt("k", 1);
    std::ifstream aside(PrefsFile() + ".bad");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string content((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "saved by something else");
}

// A data folder that cannot exist: the session still runs, from memory.
TEST_F(PrefsTest, AnUnusableFolderLogsAndKeepsValuesForTheSession) {
    // A regular file as the parent makes the folder impossible to create whatever rights the user
    // has, unlike a permission trick.
    std::ofstream(dataDir + "/plain-file") << "x";
    engine::Application::SetPersistentDataPath(dataDir + "/plain-file/data");
    LogCapture log;
    Prefs::SetInt("k", 4);
    EXPECT_EQ(Prefs::GetInt("k"), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs"));
    EXPECT_TRUE(fs::is_regular_file(dataDir + "/plain-file"));
    engine::Application::SetPersistentDataPath(dataDir);
}

// ---- the encrypting layer ----

class SecurePrefsTest : public PrefsTest {};

TEST_F(SecurePrefsTest, ValuesSurviveARestart) {
    // The largest finite float is here, and 16777217, which is 2^24 + 1 and rounds to 16777216 as
    // a float. Results are compared exactly, so the stored text needs enough digits.
    const float floats[] = {0.0f, 0.1f, -123.456f, 1e-30f, 3.4028235e38f, 16777217.0f};
    // The lengths probe the padding: an empty string still fills one 16-byte block, 16 bytes grow
    // to 32, and 100 grow to 112.
    const std::string strings[] = {"", "NoSet", "exactly16bytes!!", std::string(100, 'z'), "rc_musiclist_中文"};
    const int ints[] = {0, -1, 200, INT_MIN, INT_MAX};
    for (std::size_t i = 0; i < std::size(ints); ++i) SecurePrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i) SecurePrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) SecurePrefs::SetString("s" + std::to_string(i), strings[i]);

    Restart();

    LogCapture log;
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(SecurePrefs::GetInt("i" + std::to_string(i), 9), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(SecurePrefs::GetFloat("f" + std::to_string(i), 9.0f), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(SecurePrefs::GetString("s" + std::to_string(i), "d"), strings[i]);
    EXPECT_EQ(SecurePrefs::GetInt("missing", 42), 42);
    EXPECT_FALSE(SecurePrefs::HasKey("missing"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0); // a missing key is not a fault
}

// The stored form is fixed: AES-256-ECB, PKCS#7, Base64, as a plain string
// under the plain key. The built-in key must never change, so its ciphertext
// is pinned here.
TEST_F(SecurePrefsTest, StoresBase64CiphertextInTheFixedFormat) {
    SecurePrefs::SetInt("coinNum", 200);
    SecurePrefs::SetFloat("alignment", 0.1f);
    RawDb raw(PrefsFile());
    auto coins = raw.Read("coinNum");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->kind, 2); // a plain string
    // "200" is 3 bytes, padded with 13 more to one 16-byte block. Base64 turns 16 bytes into 22
    // characters and two padding signs.
    EXPECT_TRUE(std::regex_match(coins->value, std::regex("[A-Za-z0-9+/]{22}==")));
    EXPECT_EQ(coins->value, "PEHeUMJqI4hmf3B4ELPJuw==");
    EXPECT_EQ(raw.Read("alignment")->value, "9/ewjnjh/vHb00Seo7pTGw=="); // "0.100000001"

    // The setting is 32 characters, the 32 bytes AES-256 needs, so it is used as it stands. It
    // takes effect on the next set, without a restart.
    engine::Settings::SetForTest("prefs_key", "0123456789abcdef0123456789ABCDEF");
    SecurePrefs::SetInt("coinNum", 200);
    EXPECT_EQ(raw.Read("coinNum")->value, "2PFVKnLZVvFvEAhNWckIxQ==");
}

TEST_F(SecurePrefsTest, AnUnreadableValueReadsAsTheDefaultWithAWarningNamingTheKey) {
    const std::string otherKey = "0123456789abcdef0123456789ABCDEF";
    SecurePrefs::SetInt("good", 5);
    const std::string good = Prefs::GetString("good");
    std::string flipped = good;
    // The fourth Base64 character holds the low six bits of the third byte. Choosing B when it is
    // already A ensures a real change, which scrambles the whole deciphered block while the text
    // stays valid Base64.
    flipped[3] = flipped[3] == 'A' ? 'B' : 'A';

    struct Case {
        // Also used as the key the value is stored under, so the warning can be matched to its
        // case.
        const char* name;
        std::string stored;
    };
    // Each case fails for its own reason: "200" is not a whole group of four, '#' is outside the
    // alphabet, "AAAA" decodes to 3 bytes where a block needs 16, and an empty text cannot come
    // from this layer because even an empty string enciphers to a full block.
    const Case cases[] = {
        {"plain", "200"},
        {"notBase64", "PEHeUMJq#4hmf3B4ELPJuw=="},
        {"shortBlock", "AAAA"},
        {"flippedByte", flipped},
        {"empty", ""},
    };
    Restart();
    {
        RawDb raw(PrefsFile());
        for (const Case& c : cases) raw.WriteString(c.name, c.stored);
    }
    Prefs::SetInt("plainInt", 200); // written by the plain layer
    // This one deciphers correctly and fails only as a number, so the string getter below still
    // returns "abc".
    SecurePrefs::SetString("notANumber", "abc");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so a warning from an earlier key cannot satisfy this one.
        LogCapture log;
        EXPECT_EQ(SecurePrefs::GetInt(c.name, -7), -7);
        EXPECT_EQ(SecurePrefs::GetString(c.name, "d"), "d");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("'") + c.name + "'"));
    }
    for (const char* key : {"plainInt", "notANumber"}) {
        SCOPED_TRACE(key);
        LogCapture log;
        EXPECT_EQ(SecurePrefs::GetInt(key, -7), -7);
        EXPECT_EQ(SecurePrefs::GetFloat(key, -7.0f), -7.0f);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, key));
    }
    EXPECT_EQ(SecurePrefs::GetString("notANumber"), "abc");

    // Under another key the good value does not decipher either, and the
    // key itself never reaches the log.
    engine::Settings::SetForTest("prefs_key", otherKey);
    LogCapture log;
    EXPECT_EQ(SecurePrefs::GetInt("good", -7), -7);
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find(otherKey), std::string::npos) << e.text;
}

TEST_F(SecurePrefsTest, AKeySettingThatCannotKeyTheCipherFallsBackToTheBuiltInKey) {
    engine::Settings::SetForTest("prefs_key", "too short");
    SecurePrefs::SetInt("coinNum", 200);
    // Nine characters cannot key AES-256. The ciphertext equals the one pinned above for the
    // built-in key, which shows that the short setting was neither padded nor stretched into a
    // key.
    EXPECT_EQ(Prefs::GetString("coinNum"), "PEHeUMJqI4hmf3B4ELPJuw==");
    EXPECT_EQ(SecurePrefs::GetInt("coinNum"), 200);
}

} // namespace
