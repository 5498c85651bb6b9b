/*
 * Sends skill events to a character running on an empty track and steps frames to check when the
 * skill starts, blinks its tip, restarts and ends. The fixture collects each SkillTip event in
 * order, so a test can compare the whole blink sequence. The skill's state is read from the
 * character's flag and from the size and centre of its collision box. Further tests cover the key
 * shortcut, a saved weapon index that is out of range and the music fade near the end of a song.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/EventCenter.h"
#include "foundation/ShowFPS.h"
#include "foundation/SoundManager.h"
#include "tests/run/RunFixture.h"

using namespace engine;
using testsupport::RunFixture;

namespace {
class SkillTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // Listening starts before the run does, so tips also holds anything sent while it starts.
        EventCenter::AddListener(EventEnum::SkillTip, nullptr, 1,
                                 [this](const std::any& a) { tips.push_back(std::any_cast<bool>(a)); });
        SetPlayer(false);
        // No items, and a length of 2000 that leaves room for skills lasting many seconds.
        Load({}, 2000.0f);
        StartRun();
    }
    void Use(use_skill_scene kind) { EventCenter::Dispatch(EventEnum::UseSkill, std::any(kind)); }
    // Frames of `seconds` at the fixed frame time.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
    // True only if both size and centre match. A false result doesn't prove that the plain box is
    // back, so the first test also compares the plain size.
    bool SkillBox() {
        BoxCollider* box = Player().Mybox();
        return box->size() == glm::vec3(4.0f, 4.0f, 4.0f) && box->center() == glm::vec3(0.0f, 2.0f, -1.5f);
    }
    std::vector<bool> tips;
};
} // namespace

// 6 s plain, then seven tips 0.5 s apart (false first), the skill ends with
// the seventh: 9 s in all.
TEST_F(SkillTest, TheSkillRunsNineSecondsAndBlinksItsTipInTheLastThree) {
    Use(use_skill_scene::fill_cube);
    Step(1);
    EXPECT_TRUE(Player().isSkill);
    EXPECT_TRUE(SkillBox());
    EXPECT_TRUE(Player().anim->GetBool(Role::kAttack3));
    // 354 frames, which with the one above make about 5.92 s, just short of the first tip at 6 s.
    // Frames adds a half before truncating, so a product slightly below a whole number doesn't
    // lose a frame.
    Step(Frames(5.9));
    EXPECT_TRUE(tips.empty());
    Step(Frames(0.2));
    EXPECT_EQ(tips, std::vector<bool>({false}));
    Step(Frames(2.8));
    EXPECT_TRUE(Player().isSkill);
    Step(Frames(0.2));
    EXPECT_EQ(tips, std::vector<bool>({false, true, false, true, false, true, false}));
    EXPECT_FALSE(Player().isSkill);
    EXPECT_FALSE(SkillBox());
    EXPECT_EQ(Player().Mybox()->size(), glm::vec3(2.0f, 4.0f, 1.5f));
}

TEST_F(SkillTest, TheFinishSkillDuringASkillRestartsTheFullSpellAfterAFifthOfASecond) {
    Use(use_skill_scene::fill_cube);
    Step(Frames(7.0));
    // Drops the tips of the first spell, so the next check sees only the one that the restart
    // request sends at once.
    tips.clear();
    Use(use_skill_scene::level_complete);
    EXPECT_EQ(tips, std::vector<bool>({false}));
    Step(Frames(0.1));
    Use(use_skill_scene::level_complete); // a second restart replaces the first
    Step(Frames(0.3));
    EXPECT_TRUE(Player().isSkill);
    // Now 9.0 s after the second request. The restart came 0.2 s after that request, so 8.8 s of
    // the new spell have passed; the next half second takes it past its end.
    Step(Frames(8.7));
    EXPECT_TRUE(Player().isSkill); // 9 s from the last restart, not the first
    Step(Frames(0.5));
    EXPECT_FALSE(Player().isSkill);
    Step(Frames(2.0));
    EXPECT_FALSE(Player().isSkill); // no earlier restart left to fire
}

TEST_F(SkillTest, AnAbortEndsTheSkillAndCancelsAPendingRestart) {
    Use(use_skill_scene::fill_cube);
    Step(Frames(1.0));
    Use(use_skill_scene::level_complete);
    EventCenter::Dispatch(EventEnum::OnStopSkillCompolete);
    EXPECT_FALSE(Player().isSkill);
    EXPECT_FALSE(SkillBox());
    // Well beyond the 0.2 s after which the pending restart would have fired.
    Step(Frames(1.0));
    EXPECT_FALSE(Player().isSkill);
    // back() needs at least one entry: the level_complete request during a running skill has sent
    // one.
    EXPECT_EQ(tips.back(), false);
}

TEST_F(SkillTest, TheKeyShortcutWorksOnlyWithTheTestToolsOn) {
    Input::ScriptKey(KeyCode::K);
    Step(3);
    EXPECT_FALSE(Player().isSkill);
    ShowFPS::Instance()->isshow = true;
    Input::ScriptKey(KeyCode::K);
    Step(3);
    EXPECT_TRUE(Player().isSkill);
}

TEST_F(SkillTest, ASavedWeaponBeyondTheHolderIsLoggedAndIgnored) {
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](const LogEntry& e) {
        if (e.level == LogLevel::Warning) warnings.push_back(e.text);
    });
    GameObject* holder = GameScriptNodeManager::Instance()->roleWpPar.get();
    std::vector<bool> before;
    for (Transform* weapon : holder->transform()->children()) before.push_back(weapon->gameObject()->activeSelf());
    // An index far beyond the holder's children; InitData must leave the weapons shown as they
    // were.
    PlayerCenter::Instance()->SetWeaponIndex(999);
    Player().InitData();
    // The sink writes to a local vector by reference, so it has to go before the test returns.
    Log::RemoveSink(sink);
    bool logged = false;
    for (const auto& w : warnings) logged = logged || w.find("999") != std::string::npos;
    EXPECT_TRUE(logged);
    std::vector<bool> after;
    for (Transform* weapon : holder->transform()->children()) after.push_back(weapon->gameObject()->activeSelf());
    EXPECT_EQ(before, after);
}

// Near the end of a new player's shortened song (and of a song with a stop
// time) the music fades out over 3 s, once, even when both hold.
TEST_F(SkillTest, TheEndOfSongFadeRunsOnceWhenBothCasesHold) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound->_audioSource) sound->_audioSource = GameObject::Create("music")->AddComponent<AudioSource>();
    ConfigCenter::Instance()->SetIsNewPlayer(true);
    MusicCenter* music = MusicCenter::Instance();
    music->newMusicLen = 30000.0f;
    music->stopTime = 1.0f;
    // The character starts 31 units before Zlast and the fade begins at 30, so one unit of running
    // leads into it.
    music->Zlast = Player().transform()->position().z + 31.0f;
    sound->_audioSource->SetVolume(1.0f);
    StepToZ(music->Zlast - 30.0f);
    Step(1);
    EXPECT_TRUE(Player().isStopMusic);
    // 90 frames are 1.5 s, half of the fade, so the volume should be near 0.5.
    Step(90);
    const float halfway = sound->_audioSource->volume();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    Step(100);
    EXPECT_FLOAT_EQ(sound->_audioSource->volume(), 1.0f); // stopped and set back
    // Another second at full volume; a second fade would have lowered it by now.
    Step(60);
    EXPECT_FLOAT_EQ(sound->_audioSource->volume(), 1.0f); // no second fade
}
