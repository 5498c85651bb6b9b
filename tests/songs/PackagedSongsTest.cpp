#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "foundation/tables/TableHelper.h"
#include "sdk/AppConfig.h"
#include "songs/FreeMidiInfo.h"
#include "songs/JsonLoad.h"
#include "songs/MusicCenter.h"
#include "tests/support/EngineTest.h"

using Norvane::Excel2Json::Export::TableHelper;

// The application package's own catalogue, tables and built-in song agree
// with the code that reads them.
class PackagedSongsTest : public testsupport::EngineTest {};

TEST_F(PackagedSongsTest, TheCatalogueBuildsAndEveryDefaultOrderNamesItsSongs) {
    Pelmo::AppConfig::SDK_ON = false; // the default order, at once
    engine::LogCapture log;
    MusicCenter* mc = MusicCenter::Instance();
    mc->Init();
    mc->CreateMusicInfos();
    ASSERT_TRUE(mc->musicInitSuccess);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_FALSE(mc->itemList.empty());
    EXPECT_EQ(mc->SongIDs.size(), mc->itemList.size());

    const auto& aaKey = *TableHelper::AllTables().AAKey;
    for (const auto& row : aaKey.Data) {
        SCOPED_TRACE(row.Name);
        mc->ChangeOderAndPathStr(row.DefOrder);
        // Every id of the default order is a catalogue song, so the applied
        // order begins with exactly the table's list.
        std::string applied;
        std::size_t listed = 1 + std::count(row.DefOrder.begin(), row.DefOrder.end(), ',');
        for (std::size_t i = 0; i < listed && i < mc->SongIDs.size(); ++i)
            applied += (i ? "," : "") + mc->SongIDs[i];
        EXPECT_EQ(applied, row.DefOrder);
    }
}

TEST_F(PackagedSongsTest, TheBuiltInSongsBeatMapReads) {
    FreeMidiInfo::InitInfo("001");
    auto text = engine::Resources::LoadText(FreeMidiInfo::tuijInfo.json_qbtr);
    ASSERT_TRUE(text.has_value()) << FreeMidiInfo::tuijInfo.json_qbtr;
    engine::LogCapture log;
    auto list = JsonLoad::ParseENJsonToObj(*text);
    EXPECT_GT(list.size(), 20u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0); // no chain left open
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].time, list[i].time) << i;
}
