/*
 * Exercises the cloud archive through the PelmoSdk calls and checks what ends up in the stored
 * preferences. A save passes checks on version, size and text encoding, and a refused one throws
 * std::invalid_argument and leaves no entry behind. Accepted entries form one JSON object under a
 * single preferences key, from which they are read again after a restart. The tests read back
 * through Get, where version 0 stands for a key that has no entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "sdk/LocalHostCloudArchiveServer.h"
#include "sdk/PelmoSdk.h"
#include "tests/support/EngineTest.h"

namespace {

using Pelmo::CloudArchiveGetDateResult;
using Pelmo::LocalHostCloudArchiveServer;

class CloudArchiveTest : public testsupport::EngineTest {
protected:
    CloudArchiveGetDateResult Get(const std::string& key) {
        // These starting values differ from the answer for a missing key, which is version 0 with
        // empty content, so a callback that did not run is noticeable. The callback writes to this
        // local variable and therefore has to run before CloudArchive_GetData returns.
        CloudArchiveGetDateResult out{"unset", -1, "unset"};
        PelmoSdk::CloudArchive_GetData(key, [&](const CloudArchiveGetDateResult& r) { out = r; }, nullptr);
        return out;
    }
    std::string Repeat(const std::string& piece, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += piece;
        return s;
    }
};

// The limit is counted in UTF-16, not in the bytes of the string passed in. An ASCII or Chinese
// character takes 2 bytes, so 32256 of them make 64512; the emoji is a surrogate pair of 4 bytes,
// so 16128 reach the same size. One more "a" gives 64514 and is refused.
TEST_F(CloudArchiveTest, ContentIsLimitedTo64512BytesOfUtf16) {
    struct Case {
        const char* name;
        std::string content;
        bool stored;
    };
    const Case cases[] = {
        {"ascii at the limit", Repeat("a", 32256), true},
        {"ascii one over", Repeat("a", 32257), false},
        {"chinese at the limit", Repeat("中", 32256), true},
        {"surrogate pairs at the limit", Repeat("🎵", 16128), true},
        {"surrogate pairs one over", Repeat("🎵", 16128) + "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            PelmoSdk::CloudArchive_SetData(c.name, 1, c.content);
            EXPECT_EQ(Get(c.name).Content, c.content);
        } else {
            try {
                PelmoSdk::CloudArchive_SetData(c.name, 1, c.content);
                FAIL() << "no exception";
            } catch (const std::invalid_argument& e) {
                std::string expected = "超出存储大小64k（size:" +
                                       std::to_string(LocalHostCloudArchiveServer::Utf16ByteCount(c.content)) +
                                       ">64512），请拆分成多个key，key:" + c.name + " version:1   content:";
                // The comparison stops after "content:", so whatever the message adds after that
                // label is not fixed here.
                EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
            }
            // Each case saves under its own name, so version 0 here cannot be hidden by an entry
            // from an earlier case.
            EXPECT_EQ(Get(c.name).Version, 0);
        }
    }
    // An invalid byte counts as one replacement character.
    EXPECT_EQ(LocalHostCloudArchiveServer::Utf16ByteCount("a\xff\xe4\xb8"), 6);
}

TEST_F(CloudArchiveTest, VersionMustBeAtLeastOne) {
    for (long long version : {0LL, -5LL}) {
        try {
            PelmoSdk::CloudArchive_SetData("k", version, "x");
            FAIL() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "version 需要大于0，当前为：" + std::to_string(version));
        }
    }
    PelmoSdk::CloudArchive_SetData("k", 1, "x");
    EXPECT_EQ(Get("k").Version, 1);
}

// A text the stored JSON cannot hold is refused and kept nowhere, so the
// saves after it still work.
TEST_F(CloudArchiveTest, TextThatIsNotUtf8IsRefusedAndLaterSavesStillWork) {
    for (bool simulated : {false, true}) {
        SCOPED_TRACE(simulated ? "simulated server" : "device");
        LocalHostCloudArchiveServer::Instance()->IsVornEditor = simulated;
        // A stray byte, a three-byte character missing its last byte, and a key whose lead byte is
        // followed by "(" instead of a continuation byte. The key is checked as well as the
        // content.
        for (auto [key, content] : {std::pair<std::string, std::string>{"bad", "a\xff"}, {"bad", "\xe4\xb8"},
                                    {"\xc3(", "x"}}) {
            try {
                PelmoSdk::CloudArchive_SetData(key, 1, content);
                ADD_FAILURE() << "no exception";
            } catch (const std::invalid_argument& e) {
                EXPECT_NE(std::string(e.what()).find("not valid UTF-8"), std::string::npos) << e.what();
            }
        }
        PelmoSdk::CloudArchive_SetData("good", 1, "é");
        PelmoSdk::CloudArchive_UploadSync();
        EXPECT_EQ(Get("good").Content, "é");
        EXPECT_EQ(Get("bad").Version, 0);
    }
    // The flag sits on the shared instance, so it is put back before the restart.
    LocalHostCloudArchiveServer::Instance()->IsVornEditor = false;
    Restart();
    EXPECT_EQ(Get("good").Content, "é");
}

TEST_F(CloudArchiveTest, EntriesSurviveARestartAsPlainJsonUnderTheirKey) {
    PelmoSdk::CloudArchive_SetData("save", 2, "first");
    PelmoSdk::CloudArchive_SetData("save", 3, R"({"coins":12})");
    PelmoSdk::CloudArchive_SetData("other", 1, "");
    Restart();

    CloudArchiveGetDateResult save = Get("save");
    EXPECT_EQ(save.Key, "save");
    EXPECT_EQ(save.Version, 3);
    EXPECT_EQ(save.Content, R"({"coins":12})");
    Pelmo::CloudArchiveGetKeysResult keys;
    PelmoSdk::CloudArchive_GetKeys([&](const Pelmo::CloudArchiveGetKeysResult& r) { keys = r; }, nullptr);
    // The keys are expected in key order, not in the order of writing: "other" was saved last but
    // comes first. The second save replaced the first, so "save" appears once, with version 3.
    EXPECT_EQ(keys.KeyVersion, (std::vector<Pelmo::ArchiveKeyInfo>{{"other", 1}, {"save", 3}}));

    auto stored = nlohmann::json::parse(engine::Prefs::GetString(LocalHostCloudArchiveServer::kPrefsKey));
    // Content that is itself JSON stays a string inside the entry and is not nested as an object.
    EXPECT_EQ(stored["save"], (nlohmann::json{{"Key", "save"}, {"Version", 3}, {"Content", R"({"coins":12})"}}));

    CloudArchiveGetDateResult missing = Get("never written");
    EXPECT_EQ(missing.Key, "never written");
    EXPECT_EQ(missing.Version, 0);
    EXPECT_EQ(missing.Content, "");
}

TEST_F(CloudArchiveTest, StoredTextThatDoesNotParseStartsAnEmptyArchive) {
    // The texts fail at different depths: the first is not JSON, the second is JSON but not an
    // object, and the third holds an entry whose Version is a string. Even that single bad entry
    // is given up.
    for (const char* bad : {"{not json", "[1,2]", R"({"k":{"Key":"k","Version":"1","Content":"x"}})"}) {
        SCOPED_TRACE(bad);
        engine::Prefs::SetString(LocalHostCloudArchiveServer::kPrefsKey, bad);
        Restart();
        EXPECT_EQ(Get("k").Version, 0);
        PelmoSdk::CloudArchive_SetData("fresh", 1, "y");
        auto stored = nlohmann::json::parse(engine::Prefs::GetString(LocalHostCloudArchiveServer::kPrefsKey));
        // The new save replaces the unusable text instead of being merged into it.
        EXPECT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored["fresh"]["Content"], "y");
    }
}

} // namespace
