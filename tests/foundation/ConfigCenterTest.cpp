/*
 * Checks how ConfigCenter keeps settings across a restart and how it settles on a region label,
 * either by asking a catalogue probe about the region rows or from what an earlier run saved.
 * ProbeWith swaps the catalogue for a fake that logs each key in asked and replies through the
 * main-thread queue, so a test has to pump frames with StepUntil before the callback arrives. A
 * callback that comes without any frame therefore shows that the saved answer was used. Instance()
 * is called again after each Restart.
 */
#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/prefs/Prefs.h"
#include "foundation/ConfigCenter.h"
#include "foundation/tables/TableHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedEnv.h"

using Norvane::Excel2Json::Export::TableHelper;

namespace {
// Three regions, with no row 2: the probe must stop there.
const char* kRegions = R"({
  "AAKey": {"Data": [{"Id": 1, "Name": "US", "UrlPath": "fenbao/US"},
                      {"Id": 3, "Name": "BR", "UrlPath": "fenbao/BR"}],
            "IntKeys": {"id": {"1": 0, "3": 1}}, "StringKeys": {"name": {"US": 0, "BR": 1}}}
})";

class ConfigCenterTest : public testsupport::EngineTest {
protected:
    // Answers the catalogue question later, on the main thread, as the real
    // catalogue does; records every key asked for.
    void ProbeWith(std::vector<std::string> existing) {
        // Emptied on each call, so that after a Restart the list speaks for the second run alone.
        asked.clear();
        // The list of existing keys is copied into the probe, which is still called after
        // ProbeWith has returned.
        ConfigCenter::SetAssetProbe([this, existing](const std::string& key, std::function<void(bool)> done) {
            asked.push_back(key);
            bool found = std::find(existing.begin(), existing.end(), key) != existing.end();
            // Both values are copied because the posted function runs after the probe call has
            // ended.
            engine::MainThread::Post([done, found] { done(found); });
        });
    }
    // The probe holds a pointer to this fixture, so it is taken out before the fixture goes away.
    void TearDown() override {
        ConfigCenter::SetAssetProbe(nullptr);
        EngineTest::TearDown();
    }
    std::vector<std::string> asked;
};
} // namespace

TEST_F(ConfigCenterTest, SwitchesAndCalibrationAreSavedAndReadBack) {
    ConfigCenter* c = ConfigCenter::Instance();
    c->Init();
    // On an empty store the switches start as on and the player counts as new.
    EXPECT_TRUE(c->isVibration);
    EXPECT_TRUE(c->isScreenVibration);
    EXPECT_TRUE(c->isEffict);
    EXPECT_TRUE(c->isHitEffict);
    EXPECT_TRUE(c->IsNewPlayer());
    // Only one of the two similarly named switches changes. That isHitEffict is still true after
    // the restart shows that they are saved apart.
    c->SetIsEffict(false);
    c->SetIsNewPlayer(false);
    c->SetAlignment_offset(-0.25f);
    c->SetRl_speed_offset(3.5f);
    c->SetPlay_num(4);
    Restart();
    c = ConfigCenter::Instance();
    c->Init();
    EXPECT_FALSE(c->isEffict);
    EXPECT_TRUE(c->isHitEffict);
    EXPECT_FALSE(c->isNewPlayer);
    EXPECT_FLOAT_EQ(c->Alignment_offset(), -0.25f);
    EXPECT_FLOAT_EQ(c->Rl_speed_offset(), 3.5f);
    EXPECT_EQ(c->Play_num(), 4);
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("isEffict", -1), 0); // booleans plainly as 1/0
}

TEST_F(ConfigCenterTest, PlayCountNeverGoesDownThroughARead) {
    ConfigCenter* c = ConfigCenter::Instance();
    c->SetPlay_num(7);
    // Writes to the store behind ConfigCenter's back. The read gives the larger of the two counts:
    // 7 in memory against 3 stored stays 7, while 7 against 9 becomes 9.
    engine::SecurePrefs::SetInt("play_num", 3);
    EXPECT_EQ(c->Play_num(), 7);
    engine::SecurePrefs::SetInt("play_num", 9);
    EXPECT_EQ(c->Play_num(), 9);
}

TEST_F(ConfigCenterTest, RegionProbeTriesEveryRowOnceThenRemembersUS) {
    ProbeWith({});
    int calls = 0;
    ConfigCenter::Instance()->GetAALable([&] { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 20));
    EXPECT_EQ(asked.size(), 9u); // one per region row of the package
    EXPECT_EQ(ConfigCenter::Instance()->AALable, "US");
    EXPECT_FALSE(ConfigCenter::Instance()->hasAA);
    // The finished search leaves a 1 under this key even though no pack was found.
    EXPECT_EQ(engine::Prefs::GetInt("fenbao150", 0), 1);

    Restart();
    ProbeWith({});
    ConfigCenter::Instance()->GetAALable([&] { ++calls; });
    // The counter goes on from 1 and reaches 2 inside GetAALable itself, with no Step in between.
    EXPECT_EQ(calls, 2); // at once, without the catalogue
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ConfigCenter::Instance()->AALable, "US");
}

TEST_F(ConfigCenterTest, RegionProbeSavesTheFirstPackFound) {
    ProbeWith({"fenbao/BR"});
    bool done = false;
    ConfigCenter::Instance()->GetAALable([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 20));
    // Rows are asked in table order and the first hit ends the search: US is missing, BR exists,
    // and the other seven of the nine packaged rows are not asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"fenbao/US", "fenbao/BR"}));
    EXPECT_EQ(ConfigCenter::Instance()->AALable, "BR");
    EXPECT_TRUE(ConfigCenter::Instance()->hasAA);

    Restart();
    // This probe would deny every pack, so BR and hasAA can only come from what the first run
    // saved.
    ProbeWith({});
    done = false;
    ConfigCenter::Instance()->GetAALable([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ConfigCenter::Instance()->AALable, "BR");
    EXPECT_TRUE(ConfigCenter::Instance()->hasAA);
}

TEST_F(ConfigCenterTest, AGapInTheRegionRowsEndsTheProbeAsNotFound) {
    // Replaces the packaged table before the search starts. The ids here are 1 and 3: row 1 asks
    // for US and misses, row 2 doesn't exist and ends the search, so BR in row 3 is not reached
    // although its pack is there.
    TableHelper::CreateAllTable(kRegions, false);
    ProbeWith({"fenbao/BR"});
    bool done = false;
    ConfigCenter::Instance()->GetAALable([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 20));
    EXPECT_EQ(asked, (std::vector<std::string>{"fenbao/US"}));
    EXPECT_EQ(ConfigCenter::Instance()->AALable, "US");
    EXPECT_FALSE(ConfigCenter::Instance()->hasAA);
}

TEST_F(ConfigCenterTest, CountryForTheRemoteOrder) {
    // The order of choice is a saved label, then the country part of the locale if a region row
    // has it, then US. So pt_BR.UTF-8 gives BR, while C names no country and falls back to US.
    struct Case {
        const char* saved;
        const char* locale;
        const char* label;
    } cases[] = {
        {"", "pt_BR.UTF-8", "BR"},
        {"", "de_DE.UTF-8", "US"}, // no region row for DE
        {"", "C", "US"},
        {"IN", "pt_BR.UTF-8", "IN"}, // a saved label wins, unchanged
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case runs under its own locale.
        testsupport::ScopedLocale locale(c.locale);
        engine::SecurePrefs::SetString("AALable", c.saved);
        ConfigCenter::Instance()->GetCountryID();
        EXPECT_EQ(ConfigCenter::Instance()->AALable, c.label) << c.locale << " saved=" << c.saved;
        // GetCountryID changes only the label in memory. Writing it to the store would make a
        // guess from the locale win over later locales as a saved label does.
        EXPECT_EQ(engine::SecurePrefs::GetString("AALable", "?"), c.saved); // never saved here
    }
}

TEST_F(ConfigCenterTest, PresetsMatchTheDifficultyTable) {
    // Init is not called here: the presets have to be filled in as soon as Instance() returns.
    ConfigCenter* c = ConfigCenter::Instance();
    EXPECT_EQ(c->superHardRule.name, "superhard");
    EXPECT_EQ(c->superHardRule.maxLine, 6);
    EXPECT_EQ(c->superHardRule.maxBoomNumHeavy, 3);
    EXPECT_EQ(c->superHardRule.boomCount, 80);
    EXPECT_FLOAT_EQ(c->superHardRule.small, 0.2f);
    EXPECT_FLOAT_EQ(c->superHardRule.lr_boomP, 0.24f);
    EXPECT_EQ(c->Rule3.maxLine, 9);
    EXPECT_FLOAT_EQ(c->Rule3.moreBig, 1.1f);
    EXPECT_FLOAT_EQ(c->Rule4.middleBoomP, 0.31f);
    // AbsLine is looked up by enum value and BlockStyles by plain position, so reordering their
    // entries can show up in these two checks.
    EXPECT_FLOAT_EQ(c->AbsLine[NanduEnum::AbsLine], 0.1f);
    EXPECT_EQ(c->BlockStyles[1][3], BlockStyle::purple_Block);
}

TEST_F(ConfigCenterTest, RegionProbeFindsThePackagedPackThroughTheCatalogue) {
    // No fake is installed, so the question goes to the real catalogue and the packaged region
    // table.
    bool done = false;
    ConfigCenter::Instance()->GetAALable([&] { done = true; });
    EXPECT_FALSE(done); // the catalogue answers on a later frame
    ASSERT_TRUE(StepUntil([&] { return done; }, 20));
    EXPECT_EQ(ConfigCenter::Instance()->AALable, "US");
    EXPECT_TRUE(ConfigCenter::Instance()->hasAA);
    EXPECT_EQ(engine::SecurePrefs::GetString("AALable", ""), "US");
}
