/*
 * Checks that labels in the hall and on the run's role page show the right words in Chinese and in
 * English. Each test builds its scene once and hands tables of label paths and expected words to a
 * shared check, or walks the levels itself. The language is then switched with the scene still up,
 * so a label that reads its text at creation and never again would fail. Labels are looked up by
 * path, and a missing one yields a readable marker in place of a crash.
 */
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "hall/LevelChoose.h"
#include "hall/LittleItem.h"
#include "run/GameCanvas.h"
#include "run/GameScriptNodeManager.h"
#include "run/Role.h"
#include "tests/hall/HallFixture.h"

using engine::GameObject;
using Norvane::Excel2Json::Export::EnumLanguageType;

namespace {

// One label and its expected text. An empty path means the root itself, as with the favourites'
// header and note.
struct Words {
    std::string path; // from the root given with the table
    const char* english;
    const char* chinese;
};

// The hall's words in the player's language: every label shows the language
// table's text and changes with the language at once.
class HallLanguageTest : public halltest::HallFixture {
protected:
    // The base SetUp does not start the language manager, so it is started here, before a test
    // enters a scene.
    void SetUp() override {
        HallFixture::SetUp();
        LanguageManager::Instance()->Init();
    }
    static void Speak(EnumLanguageType language) { LanguageManager::Instance()->SetLanguageType(language); }
    // The label as the player sees it: a button hidden now (the pop-up's
    // pause, a free row's advert) is shown first.
    static std::string TextAt(engine::Transform* root, const std::string& path) {
        // A null root or an unknown path ends in a "<no ...>" string, which fails the comparison
        // and names the path at fault.
        engine::Transform* t = !root ? nullptr : path.empty() ? root : root->Find(path);
        if (!t) return "<no " + path + ">";
        // Walks up from the label and activates each object below the root. The root is left as it
        // is, and what was activated stays so for the checks that follow.
        for (engine::Transform* p = t; p != root; p = p->parent()) p->gameObject()->SetActive(true);
        auto* text = t->gameObject()->GetComponent<engine::ui::Text>();
        return text ? text->text : "<no text at " + path + ">";
    }
    static std::string CanvasText(const std::string& path) {
        // Without a canvas the null root is passed on, so the result is again the marker string.
        GameObject* canvas = GameObject::Find("Canvas");
        return TextAt(canvas ? canvas->transform() : nullptr, path);
    }
    // The hall with its song list built.
    void EnterHallWithList() {
        MusicCenter* mc = BuildCatalogue();
        EnterHall();
        // The list places one row a frame, so the wait grows with the catalogue, with 2 frames to
        // spare.
        Step(static_cast<int>(mc->SongIDs.size()) + 2);
    }
    // Each table's labels under its root (none: the canvas), in Chinese
    // and then in English.
    static void ExpectInBothLanguages(std::initializer_list<std::pair<engine::Transform*, std::vector<Words>>> tables) {
        // Going through two languages makes at least one of them a real change while the labels
        // exist, whichever was set before.
        for (EnumLanguageType language : {EnumLanguageType::Chinese, EnumLanguageType::English}) {
            const bool english = language == EnumLanguageType::English;
            SCOPED_TRACE(english ? "English" : "Chinese");
            // No frame is stepped between this and the checks: the labels must have changed by the
            // time the call returns.
            Speak(language);
            for (const auto& [root, words] : tables)
                for (const Words& w : words)
                    EXPECT_EQ(root ? TextAt(root, w.path) : CanvasText(w.path), english ? w.english : w.chinese)
                        << w.path;
        }
    }
    static LittleItem* RowOf(const std::string& id) {
        // Entries can be empty references, so each is tested before its song is read.
        for (const auto& row : MusicCenter::Instance()->littleItems)
            if (row && row->item.musicId == id) return row.get();
        return nullptr;
    }
};

TEST_F(HallLanguageTest, TheHallsLabelsFollowTheLanguage) {
    EnterHallWithList();
    LittleItem* row = RowOf(MusicCenter::Instance()->SongIDs.at(0));
    ASSERT_NE(row, nullptr);
    const std::string tabs = "UIMain/MusicPage/HallCBtn/LevelChoose/";
    // The favourites' header and note are made the first time they show.
    Hall()->levelChoose->OnBtnClick4(true);
    // Fetched after OnBtnClick4, since neither object exists until the favourites have been shown
    // once.
    engine::Transform* love = Hall()->levelChoose->love->transform();
    engine::Transform* loveTip = Hall()->levelChoose->loveTip->transform();
    // Three kinds of root: null for paths from the canvas, the header and note as their own roots,
    // and the first song's row. The row's Begin and AD labels are both read, whichever of them its
    // song shows, because TextAt activates them.
    ExpectInBothLanguages({
        {nullptr,
         {
             {"NavigationBtn/MusicBtn/Text", "Music", "音乐"},
             {"NavigationBtn/ShopBtn/Text", "Shop", "商店"},
             {"NavigationBtn/SetBtn/Text", "Settings", "设置"},
             {tabs + "All/Text", "All", "全部"},
             {tabs + "Favourites/Text", "Favourites", "收藏"},
             {"CoinLess/Panel/fm/playClip/Text", "Play", "开始"},
             {"CoinLess/Panel/fm/pauseClip/Text", "Pause", "暂停"},
             {"UIMain/MusicPage/HallChoose/roleBtn/Text", "Face", "表情"},
             {"UIMain/MusicPage/HallChoose/clothBtn/Text", "Cloth", "服装"},
             {"UIMain/MusicPage/HallChoose/weaponBtn/Text", "Weapon", "武器"},
             {tabs + "btnSeach/Text", "Search", "搜索"},
             {"UIMain/MusicPage/ti/Text", "A new day: new songs to play!", "新的一天：新歌等你来玩！"},
             {"SearchLayer/SeachPage/InputField/Placeholder", "Song or singer", "歌名或歌手"},
             {"SearchLayer/SeachPage/clear/Text", "Clear", "清除"},
             {"SearchLayer/SeachPage/btnClose/Text", "Close", "关闭"},
         }},
        {love, {{"", "My favourites", "我的收藏"}}},
        {loveTip, {{"", "Tap a song's heart to keep it here", "点一下歌曲的爱心，就能收藏在这里"}}},
        {row->transform(),
         {
             {"PlayBtn/Begin/Text", "Play", "开始"},
             {"PlayBtn/AD/Label", "Watch Ad", "看视频解锁"},
         }},
    });
}

// One name per level, the same on the song's row and on the level's filter
// tab, in either language.
TEST_F(HallLanguageTest, EachLevelHasOneNameInEachLanguage) {
    EnterHallWithList();
    // ex_level is empty for an easy song. The shown name can differ from the key: "superhard"
    // reads "Hell" in English.
    struct Level {
        const char* exLevel;
        const char* tab; // the filter tab of the level, none for easy
        const char* english;
        const char* chinese;
    };
    const Level levels[] = {
        {"", nullptr, "Easy", "简单"},
        {"hard", "Hard", "Hard", "困难"},
        {"superhard", "Superhard", "Hell", "极难"},
    };
    for (EnumLanguageType language : {EnumLanguageType::Chinese, EnumLanguageType::English}) {
        const bool english = language == EnumLanguageType::English;
        Speak(language);
        for (const Level& l : levels) {
            SCOPED_TRACE(std::string(english ? "English " : "Chinese ") + l.exLevel);
            const std::string name = english ? l.english : l.chinese;
            LittleItem* row = nullptr;
            // Keeps the last row of the level; one is enough, as the name depends on the level and
            // not on the song.
            for (const auto& r : MusicCenter::Instance()->littleItems)
                if (r && r->item.ex_level == l.exLevel) row = r.get();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(TextAt(row->transform(), "StarAndLevel/nandu/nanduText"), name);
            // Easy has no filter tab, so its name is checked on the row alone.
            if (l.tab) EXPECT_EQ(CanvasText(std::string("UIMain/MusicPage/HallCBtn/LevelChoose/") + l.tab + "/Text"), name);
        }
    }
}

// The run's role page, with its bonus panel and back button.
TEST_F(HallLanguageTest, TheRolePageLabelsFollowTheLanguage) {
    // A cut-down "Game" scene: the registry gets its role before BuildGameCanvas receives it, and
    // the canvas is what the label paths start from.
    engine::SceneManager::Register("Game", [] {
        auto* registry = GameObject::Create("GameScriptNodeManager")->AddComponent<GameScriptNodeManager>();
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<engine::Animator>();
        registry->role = player->AddComponent<Role>();
        BuildGameCanvas(*registry);
    });
    // No run was started from the hall here, so the song is named by hand before the scene loads.
    MusicCenter::Instance()->musicItem.musicId = "US001";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
    Step();
    ExpectInBothLanguages({{nullptr,
                            {
                                {"RolePage/buffs/Hearts/label", "Hearts", "生命"},
                                {"RolePage/buffs/Score/label", "Score", "分数"},
                                {"RolePage/buffs/Coins/label", "Coins", "金币"},
                                {"RolePage/back/Text", "Back", "返回"},
                            }}});
}

} // namespace
