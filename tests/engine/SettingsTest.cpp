/*
 * Checks how typed settings are read from settings.json in the config folder, and what a caller
 * gets when the file or a value is unusable. The fixture writes the file, the getters read it on
 * demand and keep what they read, and LogCapture counts the warnings raised meanwhile. A rewritten
 * file is therefore seen only after Reload, a change of config folder or an engine restart.
 */
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Settings;

class SettingsTest : public testsupport::EngineTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // getter runs. Earlier content is replaced.
    void WriteSettings(const std::string& text) { std::ofstream(configDir + "/settings.json") << text; }
};

TEST_F(SettingsTest, AMissingFileMeansEveryDefault) {
    LogCapture log;
    EXPECT_EQ(Settings::GetString("prefs_key", "d"), "d");
    EXPECT_EQ(Settings::GetInt("n", 3), 3);
    EXPECT_EQ(Settings::GetDouble("x", 0.5), 0.5);
    EXPECT_TRUE(Settings::GetBool("b", true));
    // A missing file is normal and silent, unlike a malformed one.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsTest, ReadsTypedValuesAndAWrongTypeIsTheDefault) {
    WriteSettings(R"({"name": "lane", "count": 12, "negative": -4, "ratio": 0.25, "on": true,
                      "huge": 99999999999, "countText": "12", "flag": 1})");
    EXPECT_EQ(Settings::GetString("name", "d"), "lane");
    EXPECT_EQ(Settings::GetInt("count", 0), 12);
    EXPECT_EQ(Settings::GetInt("negative", 0), -4);
    EXPECT_EQ(Settings::GetDouble("ratio", 0), 0.25);
    // A whole number may be read as a double; the reverse, with 0.25 read as an int below, gives
    // the default rather than 0.
    EXPECT_EQ(Settings::GetDouble("count", 0), 12.0);
    EXPECT_TRUE(Settings::GetBool("on", false));

    EXPECT_EQ(Settings::GetString("count", "d"), "d");
    EXPECT_EQ(Settings::GetInt("ratio", -1), -1);
    EXPECT_EQ(Settings::GetInt("huge", -1), -1); // beyond int
    EXPECT_EQ(Settings::GetInt("countText", -1), -1);
    EXPECT_FALSE(Settings::GetBool("flag", false));
    EXPECT_EQ(Settings::GetDouble("name", -1), -1);
}

TEST_F(SettingsTest, AMalformedFileLogsOneWarningAndMeansEveryDefault) {
    // A cut-off object, two valid JSON texts whose root is not an object, and an empty file all
    // count as malformed.
    for (const char* text : {"{\"name\": ", "[1, 2]", "\"text\"", ""}) {
        SCOPED_TRACE(text);
        WriteSettings(text);
        // Drops what the previous round read, which would otherwise answer for the new text.
        Settings::Reload();
        LogCapture log;
        EXPECT_EQ(Settings::GetString("name", "d"), "d");
        EXPECT_EQ(Settings::GetInt("count", 3), 3);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("settings.json"));
    }
}

TEST_F(SettingsTest, ANumberOutsideTheCallersRangeIsTheDefaultWithOneWarning) {
    WriteSettings(R"({"cap": 1e19, "wait": 1e300, "low": -5, "ok": 2.5, "count": 7, "big": 99999999999})");
    LogCapture log;
    EXPECT_EQ(Settings::GetDouble("cap", 64, 1, 1e10), 64);
    EXPECT_EQ(Settings::GetDouble("cap", 64, 1, 1e10), 64);
    EXPECT_EQ(Settings::GetDouble("wait", 10, 0, 86400), 10);
    EXPECT_EQ(Settings::GetDouble("low", 1, 0, 5), 1);
    EXPECT_EQ(Settings::GetDouble("ok", 1, 0, 5), 2.5);
    // The range belongs to the call, not to the key: 7 is refused for 0 to 5 and accepted for 0 to
    // 10.
    EXPECT_EQ(Settings::GetInt("count", 1, 0, 5), 1);
    EXPECT_EQ(Settings::GetInt("count", 1, 0, 10), 7);
    EXPECT_EQ(Settings::GetInt("big", 1), 1);
    // These are cap, wait, low, count and big. The second read of cap adds none, and big counts
    // although its caller gave no range, because it does not fit an int.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5) << "one warning for each key out of range";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"cap\" is 1e+19, outside 1 to 1e+10"));
    // The edges themselves are in range.
    EXPECT_EQ(Settings::GetDouble("ok", 1, 2.5, 2.5), 2.5);
}

TEST_F(SettingsTest, TheFileIsReadOnceUntilReloadOrAnotherConfigFolder) {
    WriteSettings(R"({"count": 1})");
    EXPECT_EQ(Settings::GetInt("count", 0), 1);
    WriteSettings(R"({"count": 2})");
    EXPECT_EQ(Settings::GetInt("count", 0), 1);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("count", 0), 2);

    std::string other = testsupport::MakeTempDir("settings-other");
    std::ofstream(other + "/settings.json") << R"({"count": 3})";
    // Switching folders is enough to read the other file; no Reload is needed, here or on the way
    // back.
    engine::Application::SetConfigPath(other);
    EXPECT_EQ(Settings::GetInt("count", 0), 3);
    engine::Application::SetConfigPath(configDir);
    EXPECT_EQ(Settings::GetInt("count", 0), 2);
    testsupport::RemoveDir(other);
}

TEST_F(SettingsTest, OverridesWinUntilTheEngineShutsDown) {
    WriteSettings(R"({"count": 1, "name": "file"})");
    Settings::SetForTest("count", 5);
    Settings::SetForTest("fresh", "only here");
    EXPECT_EQ(Settings::GetInt("count", 0), 5);
    EXPECT_EQ(Settings::GetString("fresh", "d"), "only here");
    EXPECT_EQ(Settings::GetString("name", "d"), "file");
    Settings::Reload(); // re-reads the file, keeps the overrides
    EXPECT_EQ(Settings::GetInt("count", 0), 5);

    // The file is untouched, so count falls back to its 1, while fresh existed only as an override
    // and is gone.
    Restart();
    EXPECT_EQ(Settings::GetInt("count", 0), 1);
    EXPECT_EQ(Settings::GetString("fresh", "d"), "d");
}

} // namespace
