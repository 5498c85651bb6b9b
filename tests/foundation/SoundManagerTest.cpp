#include "engine/ui/RectTransform.h"
#include "foundation/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/AudioVisualization2D.h"
#include "foundation/SoundButtonTool.h"
#include "foundation/SoundToggleTool.h"
#include "songs/MusicCenter.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioMixer;
using testsupport::LevelClip;

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string LevelWav(float level, double seconds) {
    return testsupport::MakeWav(std::vector<float>(static_cast<size_t>(seconds * 44100), level), 44100);
}

// A package of three effects at a constant level 0.1, so that what the mixer
// puts out shows the gain each call applied, and one piece of music by path.
class SoundManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldPackage = engine::Resources::PackageDir();
        package = testsupport::MakeTempDir("sound-package");
        fs::path aa = fs::path(package) / "AA";
        WriteFile(aa / "Sound/attack.wav", LevelWav(0.1f, 0.5));
        WriteFile(aa / "Sound/normalBtn.wav", LevelWav(0.1f, 0.2));
        WriteFile(aa / "Sound/win.wav", LevelWav(0.1f, 0.3));
        WriteFile(aa / "catalog.json", R"({"assets": [
            {"key": "Sound/attack", "file": "Sound/attack.wav", "labels": ["Sound"]},
            {"key": "Sound/normalBtn", "file": "Sound/normalBtn.wav", "labels": ["Sound"]},
            {"key": "Sound/win", "file": "Sound/win.wav", "labels": ["Sound"]}
        ], "remote": []})");
        WriteFile(fs::path(package) / "Music/loop.wav", LevelWav(0.1f, 1.0));
        engine::Resources::SetPackageDir(package);
        sound = SoundManager::Instance();
        sound->Init();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::SetPackageDir(oldPackage);
        testsupport::RemoveDir(package);
    }

    bool EffectsLoaded() {
        return StepUntil([&] { return sound->audioSources.size() == 3; }, 10);
    }
    engine::AudioSource* Effect(EnumSound s) { return sound->audioSources.at(EnumName(s)).get(); }
    int Shots(EnumSound s) { return AudioMixer::Get().OneShotCount(Effect(s)->channelId()); }
    engine::AudioSource* Music() { return sound->_audioSource.get(); }

    // The left channel of one mixed frame.
    float Mixed() {
        std::int16_t out[2 * 2] = {};
        AudioMixer::Get().Render(out, 2, 2, 44100);
        return out[0] / 32767.0f;
    }

    std::string oldPackage, package;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, InitBuildsTheListenerTheMusicSourceAndOneSourcePerEffect) {
    // Asked for before the clips have arrived: nothing plays, nothing fails.
    sound->PlayOneShot(EnumSound::attack, 1.0f, false, 0.0f);
    EXPECT_EQ(Mixed(), 0.0f);

    ASSERT_TRUE(EffectsLoaded());
    EXPECT_NE(sound->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->gameObject(), sound->gameObject());
    ASSERT_TRUE(sound->effSoucesPar);
    EXPECT_EQ(sound->effSoucesPar->name(), "effSouce");
    EXPECT_EQ(sound->effSoucesPar->transform()->parent(), sound->transform());
    for (const char* name : {"attack", "normalBtn", "win"}) {
        engine::AudioSource* s = sound->audioSources.at(name).get();
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->gameObject(), sound->effSoucesPar.get());
        EXPECT_EQ(s->clip()->name, name);
        EXPECT_FALSE(s->isPlaying()) << name;
    }
}

TEST_F(SoundManagerTest, EffectsPlayOnTheirOwnSourcesAndCutNothing) {
    ASSERT_TRUE(EffectsLoaded());
    sound->AudioPlay(LevelClip("US001", 0.1f, 2.0), true);
    sound->PlayOneShot(EnumSound::attack, 0.5f, true, 0.0f);
    Step(5);
    sound->PlayOneShot(EnumSound::attack, 0.5f, true, 0.0f);
    sound->PlayOneShot(EnumSound::normalBtn, 0.5f, true, 0.0f);

    EXPECT_EQ(Shots(EnumSound::attack), 2);
    EXPECT_EQ(Shots(EnumSound::normalBtn), 1);
    EXPECT_EQ(Shots(EnumSound::win), 0);
    EXPECT_TRUE(sound->CheckNowPlay());
    // music 0.1 + three shots at 0.05 each
    EXPECT_NEAR(Mixed(), 0.25f, 2e-3f);

    // A name with no clip, and a value outside the names, do nothing.
    sound->PlayOneShot(EnumSound::boom);
    sound->PlayOneShot(static_cast<EnumSound>(99));
    EXPECT_NEAR(Mixed(), 0.25f, 2e-3f);
}

struct ScaleCase {
    float value;
    bool isLevel;
    float scale;
};

TEST_F(SoundManagerTest, InterfaceSoundsBelowTwoPlayAtTwoAndLevelSoundsAtTheirValue) {
    ASSERT_TRUE(EffectsLoaded());
    const ScaleCase cases[] = {{0.5f, false, 2.0f}, {0.5f, true, 0.5f}, {3.0f, false, 3.0f}, {3.0f, true, 3.0f},
                               {1.99f, false, 2.0f}, {2.0f, false, 2.0f}, {0.0f, false, 2.0f}};
    for (const ScaleCase& c : cases) {
        Effect(EnumSound::attack)->Stop();
        sound->PlayOneShot(EnumSound::attack, c.value, c.isLevel, 0.0f);
        EXPECT_NEAR(Mixed(), 0.1f * c.scale, 2e-3f) << c.value << " level " << c.isLevel;
    }
}

TEST_F(SoundManagerTest, MusicPlaysOnOneSourceOneClipAtATime) {
    auto a = LevelClip("US001", 0.1f, 2.0);
    auto b = LevelClip("EN002", 0.1f, 2.0);
    sound->AudioPlay(a, true);
    EXPECT_TRUE(sound->CheckNowPlay());
    EXPECT_TRUE(Music()->loop());
    Step(30);
    sound->AudioPlay(b, false);
    EXPECT_EQ(Music()->clip(), b);
    EXPECT_FALSE(Music()->loop());
    EXPECT_FLOAT_EQ(Music()->time(), 0.0f);
    EXPECT_NEAR(Mixed(), 0.1f, 2e-3f); // a is gone, not mixed under b

    sound->AudioPause();
    EXPECT_FALSE(sound->CheckNowPlay());
    Step(10);
    sound->AudioUnPause();
    EXPECT_TRUE(sound->CheckNowPlay());

    sound->AudioClipBenginTime(a, 1500.0f, true);
    EXPECT_EQ(Music()->clip(), a);
    EXPECT_NEAR(Music()->time(), 1.5f, 1e-4f);
    Step(60); // loops round
    EXPECT_NEAR(Music()->time(), 0.5f, 1e-3f);

    // Playing the same clip again starts it over.
    sound->AudioPlay(a, true);
    EXPECT_FLOAT_EQ(Music()->time(), 0.0f);

    sound->AudioStop();
    EXPECT_FALSE(sound->CheckNowPlay());
}

TEST_F(SoundManagerTest, LastUseIsStampedForTheClipBeingReplacedOrStopped) {
    auto& uses = MusicCenter::Instance()->_clipUseTimeDictionary;
    uses.clear();
    sound->GetUseTime(); // no clip on the music source
    EXPECT_TRUE(uses.empty());

    sound->AudioPlay(LevelClip("US001-preview", 0.1f, 2.0), true);
    EXPECT_TRUE(uses.empty()); // nothing was replaced

    Step(30);
    const float t1 = engine::Time::realtimeSinceStartup();
    sound->AudioPlay(LevelClip("EN002", 0.1f, 2.0), true);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_FLOAT_EQ(uses.at("US001"), t1); // the first five characters: the song id

    Step(30);
    const float t2 = engine::Time::realtimeSinceStartup();
    sound->AudioClipBenginTime(LevelClip("ab", 0.1f, 2.0), 500.0f, false);
    EXPECT_FLOAT_EQ(uses.at("EN002"), t2);
    EXPECT_EQ(uses.count("ab"), 0u);

    Step(30);
    const float t3 = engine::Time::realtimeSinceStartup();
    sound->AudioStop();
    EXPECT_FLOAT_EQ(uses.at("ab"), t3); // a short name is used whole
    EXPECT_FLOAT_EQ(uses.at("US001"), t1);

    // Stamping again replaces the earlier time.
    Step(30);
    sound->AudioStop();
    EXPECT_FLOAT_EQ(uses.at("ab"), engine::Time::realtimeSinceStartup());
}

TEST_F(SoundManagerTest, PackageMusicByPathWithDelaysAndCallbacks) {
    int called = 0;
    sound->AudioPlayer("Music/loop", [&] { ++called; }, 0.5f);
    EXPECT_TRUE(sound->CheckNowPlay());
    EXPECT_FALSE(Music()->loop());
    EXPECT_EQ(Music()->clip()->name, "loop");
    Step(88);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(sound->CheckNowPlay()); // the clip ended at 1 s
    Step(3);
    EXPECT_EQ(called, 1);

    sound->AudioDelayPlay("Music/loop", 0.5f);
    EXPECT_FALSE(sound->CheckNowPlay());
    Step(29);
    EXPECT_FALSE(sound->CheckNowPlay());
    Step(2);
    EXPECT_TRUE(sound->CheckNowPlay());

    // CloseAudio drops a pending delayed play and the clip.
    sound->AudioDelayPlay("Music/loop", 0.5f);
    sound->CloseAudio();
    EXPECT_EQ(Music()->clip(), nullptr);
    Step(40);
    EXPECT_FALSE(sound->CheckNowPlay());

    // The same path is the same clip; a missing path changes nothing.
    sound->AudioPlay("Music/loop", true);
    auto clip = Music()->clip();
    sound->AudioSwitch("Music/loop");
    EXPECT_EQ(Music()->clip(), clip);
    EXPECT_TRUE(Music()->loop()); // switching keeps the loop flag
    sound->AudioPlay("Music/none", false);
    EXPECT_EQ(Music()->clip(), clip);
    EXPECT_TRUE(sound->CheckNowPlay());
}

TEST_F(SoundManagerTest, InstantiatedSoundsPlayOnPooledObjects) {
    auto clip = LevelClip("pop", 0.1f, 0.5);
    sound->AudioInstantiate(clip, 0.7f, 0.0f);
    engine::GameObject* first = engine::GameObject::Find("eff2D");
    ASSERT_NE(first, nullptr);
    auto* source = first->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    EXPECT_NEAR(Mixed(), 0.07f, 2e-3f);

    Step(32);
    EXPECT_FALSE(first->activeSelf()); // back in the pool
    engine::Ref<engine::GameObject> kept = first;
    sound->AudioInstantiate(clip, 1.0f, 0.25f);
    EXPECT_EQ(engine::GameObject::Find("eff2D"), kept.get());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
}

TEST_F(SoundManagerTest, ButtonsClickAndTogglesClickOnlyWhenSwitchedOn) {
    ASSERT_TRUE(EffectsLoaded());
    engine::GameObject* buttonObject = engine::ui::CreateUI("Button");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    buttonObject->AddComponent<SoundButtonTool>();
    button->onClick.Invoke();
    EXPECT_EQ(Shots(EnumSound::normalBtn), 1);
    EXPECT_NEAR(Mixed(), 0.2f, 2e-3f); // 0.5 from an interface sound plays at 2

    // A page that clears the press actions hooks the sound again.
    button->onClick.RemoveAllListeners();
    button->onClick.Invoke();
    EXPECT_EQ(Shots(EnumSound::normalBtn), 1);
    buttonObject->GetComponent<SoundButtonTool>()->OnAddSound();
    button->onClick.Invoke();
    EXPECT_EQ(Shots(EnumSound::normalBtn), 2);

    engine::GameObject* toggleObject = engine::ui::CreateUI("Toggle");
    auto* toggle = toggleObject->AddComponent<engine::ui::Toggle>();
    toggleObject->AddComponent<SoundToggleTool>()->clickSound = EnumSound::win;
    toggle->SetIsOn(false);
    EXPECT_EQ(Shots(EnumSound::win), 0);
    toggle->SetIsOn(true);
    EXPECT_EQ(Shots(EnumSound::win), 1);

    // Without a button or a toggle the tools do nothing.
    engine::GameObject* bare = engine::ui::CreateUI("Bare");
    bare->AddComponent<SoundButtonTool>();
    bare->AddComponent<SoundToggleTool>();
}

TEST_F(SoundManagerTest, SpectrumBarsMoveTowardTheirShareOfTheMusic) {
    // A tone on the centre of bin 7 of 64 (7 × 44100 / 128 Hz), under the last of 8 bars.
    sound->AudioPlay(testsupport::ToneClip("tone", 7 * 44100.0 / 128.0, 3.0, 0.5f), true);
    engine::GameObject* display = engine::ui::CreateUI("Bars");
    auto* bars = display->AddComponent<AudioVisualization2D>();
    EXPECT_EQ(bars->_audio.get(), Music()); // the music source when none is set
    ASSERT_EQ(bars->_samples.size(), 64u);
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        auto* image = engine::ui::CreateUI("Bar" + std::to_string(i), display->transform())
                          ->AddComponent<engine::ui::Image>();
        image->fillAmount = 0.0f;
        bars->_uiList.push_back(image);
    }
    Step(30);
    bars->UpdateF();
    const std::vector<float> s = bars->_samples;
    EXPECT_NEAR(s[7], 0.5f, 0.01f);
    // One step moves a fill by frame time × 12 = 0.2 of the way to
    // clamp((w × 0.5 + f × 50 × 0.25) × s): w = i², f = (i + 1) / n in the
    // first half; w = (8 - i - 1)², f = (8 - i) / n in the second.
    auto target = [&](int i) {
        float w = i < n / 2 ? float(i * i) : float((7 - i) * (7 - i));
        float f = i < n / 2 ? float(i + 1) / n : float(8 - i) / n;
        return std::clamp((w * 0.5f + f * 12.5f) * s[i], 0.0f, 1.0f);
    };
    for (int i = 0; i < n; ++i) EXPECT_NEAR(bars->_uiList[i]->fillAmount, 0.2f * target(i), 1e-5f) << i;
    EXPECT_NEAR(bars->_uiList[7]->fillAmount, 0.2f * 1.5625f * s[7], 1e-5f);
    for (int i : {0, 1, 2}) EXPECT_LT(bars->_uiList[i]->fillAmount, 1e-3f) << i; // far from the tone

    const float before = bars->_uiList[7]->fillAmount;
    bars->UpdateF();
    EXPECT_NEAR(bars->_uiList[7]->fillAmount, before + 0.2f * (target(7) - before), 1e-3f);

    // Nothing moves while the music is paused.
    sound->AudioPause();
    const float paused = bars->_uiList[7]->fillAmount;
    bars->UpdateF();
    EXPECT_FLOAT_EQ(bars->_uiList[7]->fillAmount, paused);
}

// The packaged sounds: every effect name has its clip under the "Sound" label.
class PackagedSoundsTest : public testsupport::EngineTest {};

TEST_F(PackagedSoundsTest, EveryEffectNameHasADecodableClip) {
    SoundManager* sound = SoundManager::Instance();
    sound->Init();
    ASSERT_TRUE(StepUntil([&] { return sound->audioSources.size() >= 17; }, 10));
    EXPECT_EQ(sound->audioSources.size(), 17u);
    for (int i = 0; i <= static_cast<int>(EnumSound::bestAward); ++i) {
        std::string name = EnumName(static_cast<EnumSound>(i));
        auto it = sound->audioSources.find(name);
        ASSERT_NE(it, sound->audioSources.end()) << name;
        engine::AudioClip* clip = it->second->clip().get();
        EXPECT_GT(clip->length(), 0.03f) << name;
        EXPECT_LT(clip->length(), 2.0f) << name;
    }
}

} // namespace
