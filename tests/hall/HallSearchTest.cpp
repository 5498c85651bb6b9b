/*
 * Checks that a song whose record lacks its name or singer matches no typed text in the hall's
 * search, yet shows again once the field is emptied. The catalogue entries are changed before the
 * hall is entered and its search opened.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/InputField.h"
#include "engine/ui/Press.h"
#include "hall/LittleItem.h"
#include "hall/MusicContent.h"
#include "hall/SeachPage.h"
#include "songs/MusicItem.h"
#include "tests/hall/HallFixture.h"

using namespace engine;

namespace {

class HallSearchTest : public halltest::HallFixture {};

TEST_F(HallSearchTest, ASongWithoutANameOrSingerIsSearchedAsEmpty) {
    MusicCenter* mc = BuildCatalogue();
    ASSERT_GE(mc->SongIDs.size(), 2u);
    // Two catalogue records as they read without those fields: one without a
    // singer, one with a null name and no singer.
    const std::string noSinger = mc->SongIDs[0], nameless = mc->SongIDs[1];
    // Kept before the overwrite below, as they serve as search texts later; an empty one would
    // show every row and prove nothing.
    const std::string title = mc->itemList.at(noSinger).musicName;
    const std::string formerSinger = mc->itemList.at(nameless).singerName;
    ASSERT_FALSE(title.empty());
    ASSERT_FALSE(formerSinger.empty());
    // Parsed rather than set by hand, so the entries hold what FromJson leaves for an absent key
    // and for a null.
    const MusicItem read1 = MusicItem::FromJson({{"musicId", noSinger}, {"musicName", title}});
    const MusicItem read2 = MusicItem::FromJson({{"musicId", nameless}, {"musicName", nullptr}});
    mc->itemList.at(noSinger).singerName = read1.singerName;
    mc->itemList.at(nameless).musicName = read2.musicName;
    mc->itemList.at(nameless).singerName = read2.singerName;

    EnterHall();
    Step(static_cast<int>(mc->SongIDs.size()) + 2);
    ui::Press("Canvas/UIMain/MusicPage/HallCBtn/LevelChoose/btnSeach");
    Step(static_cast<int>(mc->SongIDs.size()) + 1);
    auto* page = GameObject::Find("Canvas/SearchLayer/SeachPage")->GetComponent<SeachPage>();
    auto shown = [](const std::string& id) { return MusicContent::RowOf(id)->gameObject()->activeSelf(); };

    page->field->SetText(title);
    EXPECT_TRUE(shown(noSinger)) << "found by its name alone";
    EXPECT_FALSE(shown(nameless));
    // This singer belonged to the second song until the overwrite, so a leftover value would show
    // its row.
    page->field->SetText(formerSinger);
    EXPECT_FALSE(shown(nameless)) << "nothing of it holds any text";
    // Comes last, since the nameless row must be hidden first for its return to mean anything.
    page->field->SetText("");
    EXPECT_TRUE(shown(noSinger));
    EXPECT_TRUE(shown(nameless)) << "the empty text shows every row";
}

} // namespace
