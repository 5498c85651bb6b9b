/*
 * Feeds malformed, oversized and deeply nested JSON to the parser directly, then through the
 * settings, the host file and the asset catalogue. Direct calls must give back no document and a
 * short reason. The file readers must put that same reason in the log and carry on with a default
 * value or a failed load.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::JsonReader;
using engine::LogCapture;
using engine::LogLevel;

// n arrays, one inside the other.
std::string Nested(int n) { return std::string(n, '[') + std::string(n, ']'); }

TEST(JsonReaderTest, RefusesNestingBeyondTheLimitWithAReasonNotAnException) {
    struct Case {
        std::string text;
        bool reads;
        const char* reason;
    };
    // Depth counts objects as well as arrays: 64 arrays are accepted alone, but inside an object
    // they make 65 levels and are refused.
    const Case cases[] = {
        {Nested(JsonReader::kMaxDepth), true, ""},
        {Nested(JsonReader::kMaxDepth + 1), false, "nested deeper than 64 levels"},
        {"{\"a\": " + Nested(JsonReader::kMaxDepth) + "}", false, "nested deeper"},
        {Nested(100000), false, "nested deeper"},
        {"[1e400]", false, "number overflow"},
        {"{\"a\": ", false, "parse error"},
        {"", false, "parse error"},
        {"\"" + std::string(100000, 'x'), false, "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        auto doc = JsonReader::Parse(c.text, &error);
        EXPECT_EQ(doc.has_value(), c.reads);
        // An empty reason is found in any string, so the accepted case checks nothing about the
        // message here.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The message must stay short even when the input is a 100000-character string.
        EXPECT_LE(error.size(), 200u);
        EXPECT_EQ(JsonReader::ParseOrdered(c.text).has_value(), c.reads);
    }
}

TEST(JsonReaderTest, MessagesShowACutValue) {
    EXPECT_EQ(JsonReader::Cut(nlohmann::json{{"a", 1}}), R"({"a":1})");
    // The limit includes the dots: one quote, 16 letters and three dots make 20.
    std::string shown = JsonReader::Cut(nlohmann::json(std::string(1000, 'x')), 20);
    EXPECT_EQ(shown, "\"" + std::string(16, 'x') + "...");
    // A cut never splits a character: "é" is two bytes.
    std::string accents;
    for (int i = 0; i < 10; ++i) accents += "é";
    // Of 8 bytes the dots take 3, leaving 5. Two characters fill 4 and a third would need 6, so
    // the cut falls back to 4.
    EXPECT_EQ(JsonReader::CutText(accents, 8), "éé...");
    EXPECT_EQ(JsonReader::CutText("short", 8), "short");
}

// The engine's readers of outside files take a hostile file as a bad one.
class HostileFileTest : public testsupport::EngineTest {};

TEST_F(HostileFileTest, DeeplyNestedSettingsAndHostFilesMeanTheirDefaults) {
    const std::string deep = Nested(100000);
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Reload reads it.
        std::ofstream(configDir + "/settings.json") << "{\"song_cdn\": " << deep << "}";
        LogCapture log;
        engine::Settings::Reload();
        EXPECT_EQ(engine::Settings::GetString("song_cdn", "default"), "default");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested deeper"));
    }
    {
        std::ofstream(configDir + "/host.json") << "{\"remoteConfig\": {\"order\": " << deep << "}}";
        LogCapture log;
        engine::Host::Reload();
        EXPECT_EQ(engine::Host::Behaviour().remoteConfigText, "{}");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested deeper"));
    }
}

TEST_F(HostileFileTest, ADeeplyNestedAssetCatalogueIsRefused) {
    std::string package = testsupport::MakeTempDir("hostile-pkg");
    std::filesystem::create_directories(package + "/AA");
    std::ofstream(package + "/AA/catalog.json")
        << R"({"assets": [{"key": "k", "file": "f", "labels": )" << Nested(100000) << "}]}";
    std::string old = engine::Resources::PackageDir();
    engine::Resources::SetPackageDir(package);
    LogCapture log;
    auto load = engine::Addressables::LoadAsset("k");
    EXPECT_TRUE(StepUntil([&] { return load.IsDone(); }));
    EXPECT_FALSE(load.Succeeded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper"));
    // The package directory is global state, so it is put back before the temporary one is
    // removed.
    engine::Resources::SetPackageDir(old);
    testsupport::RemoveDir(package);
}

} // namespace
