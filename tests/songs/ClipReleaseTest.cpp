#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "foundation/SoundManager.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/songs/CatalogueFixture.h"

using songtest::CatalogueTest;

namespace {
class ClipReleaseTest : public CatalogueTest {
protected:
    // Puts the songs' audio into memory from their cache files.
    void LoadClips(MusicCenter* mc, const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            const MusicClipInfo& info = mc->_clipInfos.at(id);
            ASSERT_EQ(info.AddressType, AddressType::Http);
            ASSERT_TRUE(engine::Files::WriteAtomic(info.CachePath, testsupport::ToneMp3()));
            mc->SongLoader.LoadClipAsync(info, {});
        }
        ASSERT_TRUE(StepUntil([&] {
            for (const auto& id : ids)
                if (!mc->SongLoader.HasClip(id)) return false;
            return true;
        }));
    }
    float Now() { return engine::Time::realtimeSinceStartup(); }
};
} // namespace

TEST_F(ClipReleaseTest, FreesAudioUnusedForTenSecondsUnlessItIsInUse) {
    MusicCenter* mc = Build(); // applying the order starts the release routine
    LoadClips(mc, {"US001", "US002", "US003", "US004", "US006"});
    SoundManager* sound = SoundManager::Instance();
    sound->Init();
    mc->musicItem = mc->itemList["US001"];
    mc->nextItem = mc->itemList["US002"];
    sound->AudioPlay(mc->SongLoader.GetClip("US003"), true);

    const float t0 = Now();
    for (const char* id : {"US001", "US002", "US003", "US004", "US005"}) mc->_clipUseTimeDictionary[id] = t0;
    // US006 has no recorded use: it is never freed.

    // Nothing goes within ten seconds of the last use.
    ASSERT_TRUE(StepUntil([&] { return Now() - t0 >= 10.0f; }, 2000));
    EXPECT_TRUE(mc->SongLoader.HasClip("US004"));
    EXPECT_EQ(mc->_clipUseTimeDictionary.size(), 5u);

    // The next pass (passes run every 5 s) frees US004, and US005's record,
    // one per frame.
    int freedAt = -1, forgottenAt = -1;
    for (int frame = 0; frame < 6 * 60 && forgottenAt < 0; ++frame) {
        Step();
        if (freedAt < 0 && !mc->SongLoader.HasClip("US004")) freedAt = frame;
        if (!mc->_clipUseTimeDictionary.count("US005")) forgottenAt = frame;
    }
    ASSERT_GE(freedAt, 0);
    ASSERT_GE(forgottenAt, 0);
    EXPECT_GT(forgottenAt, freedAt);
    EXPECT_FALSE(mc->_clipUseTimeDictionary.count("US004"));

    // Current, next and the clip on the music source stay; so does a song
    // without a recorded use.
    Step(12 * 60);
    for (const char* id : {"US001", "US002", "US003", "US006"}) EXPECT_TRUE(mc->SongLoader.HasClip(id)) << id;

    // Once the music source lets go of US003 and ten more seconds pass, it goes too.
    sound->AudioStop(); // stamps US003 now
    sound->CloseAudio();
    const float t1 = mc->_clipUseTimeDictionary.at("US003");
    EXPECT_GE(t1, Now() - 0.001f);
    ASSERT_TRUE(StepUntil([&] { return !mc->SongLoader.HasClip("US003"); }, 20 * 60));
    EXPECT_GT(Now() - t1, 10.0f);
    EXPECT_LE(Now() - t1, 15.5f);
    EXPECT_TRUE(mc->SongLoader.HasClip("US001"));
}

TEST_F(ClipReleaseTest, ApplyingAnOrderRestartsTheRoutineWithoutDoublingIt) {
    MusicCenter* mc = Build();
    LoadClips(mc, {"US004", "US005"});
    mc->_clipUseTimeDictionary["US004"] = Now();
    mc->_clipUseTimeDictionary["US005"] = Now();
    for (int i = 0; i < 5; ++i) mc->ChangeOderAndPathStr("US004");
    // Both expire together; one routine frees them on consecutive frames,
    // never two in one frame.
    bool bothOnOneFrame = false;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        const bool had4 = mc->SongLoader.HasClip("US004"), had5 = mc->SongLoader.HasClip("US005");
        Step();
        if (had4 && had5 && !mc->SongLoader.HasClip("US004") && !mc->SongLoader.HasClip("US005"))
            bothOnOneFrame = true;
    }
    EXPECT_FALSE(bothOnOneFrame);
    EXPECT_FALSE(mc->SongLoader.HasClip("US004"));
    EXPECT_FALSE(mc->SongLoader.HasClip("US005"));
}
