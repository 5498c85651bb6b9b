/*
 * Checks how AudioClip turns encoded bytes into samples and how it recognises a format by
 * signature or by extension. The decode test runs once per fixture file and expects the same
 * stereo 44100 Hz output from each. The other tests build their input in memory, covering bytes
 * that must be refused, type detection and reads that run past the end. Decoding is lazy, so the
 * order in which a clip is questioned matters.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "tests/engine/AudioTestClips.h"

namespace {

// A file that cannot be opened gives an empty string and no error here, so callers have to check
// for that themselves.
std::string Fixture(const std::string& file) {
    std::ifstream in(std::filesystem::path(BEATLANE_TESTS_DIR) / "engine" / "audio_fixtures" / file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct DecodeCase {
    const char* file;
    engine::AudioType type;
    double seconds;
    double tolerance; // mp3 encoders pad the end
};

class AudioClipDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// Each file has its own rate and channel count; all come out alike.
TEST_P(AudioClipDecodeTest, DecodesToStereoAt44100WithTheFilesLength) {
    const DecodeCase& c = GetParam();
    std::string bytes = Fixture(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    engine::AudioClip clip("tone", bytes, engine::AudioClip::TypeFromPath(c.file));
    EXPECT_EQ(clip.type, c.type);
    // Has to come before length(): creating the clip decodes nothing, and asking for the length is
    // what triggers the decoding that makes the state Loaded.
    EXPECT_EQ(clip.loadState(), engine::AudioDataLoadState::Unloaded);

    EXPECT_NEAR(clip.length(), c.seconds, c.tolerance);
    EXPECT_EQ(clip.loadState(), engine::AudioDataLoadState::Loaded);
    EXPECT_EQ(clip.frequency(), 44100);
    EXPECT_EQ(clip.channels(), 2);
    // The sample count is per channel, not doubled for stereo: 0.5 s gives 22050.
    EXPECT_EQ(clip.samples(), static_cast<std::int64_t>(std::llround(clip.length() * 44100.0)));

    // The tone is there at its level (written at half scale), not silence.
    std::vector<float> data(2 * 4410);
    ASSERT_TRUE(clip.GetData(data, 4410));
    float peak = 0;
    for (float s : data) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 0.06f) << c.file;
}

// The name generator cuts off the five characters of "tone.", leaving wav, ogg and mp3. gtest
// allows no dots in test names, so the full file name would not do.
INSTANTIATE_TEST_SUITE_P(Formats, AudioClipDecodeTest,
                         ::testing::Values(DecodeCase{"tone.wav", engine::AudioType::WAV, 0.5, 1e-4},
                                           DecodeCase{"tone.ogg", engine::AudioType::OGGVORBIS, 1.5, 1e-4},
                                           DecodeCase{"tone.mp3", engine::AudioType::MPEG, 2.0, 0.06}),
                         [](const auto& info) { return std::string(info.param.file).substr(5); });

TEST(AudioClipTest, BytesThatAreNoSoundFailOnceAndStaySilent) {
    engine::LogCapture log;
    engine::AudioClip clip("broken", "ID3 but not really an mp3", engine::AudioType::MPEG);
    EXPECT_FALSE(clip.LoadAudioData());
    EXPECT_EQ(clip.loadState(), engine::AudioDataLoadState::Failed);
    EXPECT_EQ(clip.length(), 0.0f);
    EXPECT_EQ(clip.pcm(), nullptr);
    // LoadAudioData, length and pcm have each asked by now. A single warning shows that the
    // failure is remembered and decoding is not tried again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1); // not again on every ask
    EXPECT_TRUE(log.Contains("broken"));

    engine::AudioClip empty("empty", "", engine::AudioType::WAV);
    EXPECT_FALSE(empty.LoadAudioData());

    // A WAV of no samples decodes to nothing at all: no sound either.
    engine::AudioClip silent("silent", testsupport::MakeWav({}, 8000), engine::AudioType::WAV);
    EXPECT_FALSE(silent.LoadAudioData());
    EXPECT_TRUE(log.Contains("no samples"));

    // A WAVE without its RIFF header, declaring a data chunk of 2.8 GB, is
    // refused before the decoder sizes its buffer by it.
    std::string headless = testsupport::MakeWav({0.1f, 0.2f}, 8000).substr(8);
    // The size field follows the four letters of "data". Its true value would be 4 bytes, for two
    // 16-bit samples.
    headless.replace(headless.find("data") + 4, 4, "\x90\xd6\x19\xaa");
    engine::AudioClip forged("forged", headless, engine::AudioType::WAV);
    EXPECT_FALSE(forged.LoadAudioData());
    EXPECT_TRUE(log.Contains("not MP3, Ogg Vorbis or WAV"));
}

TEST(AudioClipTest, TypeFromBytesReadsTheSignature) {
    EXPECT_EQ(engine::AudioClip::TypeFromBytes(testsupport::MakeWav({0.1f}, 8000)), engine::AudioType::WAV);
    EXPECT_EQ(engine::AudioClip::TypeFromBytes(testsupport::ToneMp3()), engine::AudioType::MPEG);
    EXPECT_EQ(engine::AudioClip::TypeFromBytes("ID3\x04"), engine::AudioType::MPEG);
    EXPECT_EQ(engine::AudioClip::TypeFromBytes("OggS\0\x02"), engine::AudioType::OGGVORBIS);
    // RIFF is a container for several formats, so the first four letters are not enough: the form
    // type at byte 8 has to be WAVE.
    EXPECT_EQ(engine::AudioClip::TypeFromBytes("RIFF1234AVI "), engine::AudioType::UNKNOWN);
    EXPECT_EQ(engine::AudioClip::TypeFromBytes("<html>"), engine::AudioType::UNKNOWN);
    EXPECT_EQ(engine::AudioClip::TypeFromBytes(""), engine::AudioType::UNKNOWN);
}

TEST(AudioClipTest, GetDataReadsFromTheOffsetAndZerosPastTheEnd) {
    auto clip = testsupport::LevelClip("level", 0.25f, 0.01); // 441 frames
    // Filled with -1 so that zeros past the end must have been written by GetData and are not left
    // over from the buffer.
    std::vector<float> data(2 * 10, -1.0f);
    // The offset counts frames: 441 - 436 leaves 5, which is 10 floats in stereo. The other 10
    // floats are past the end, and the call still returns true.
    ASSERT_TRUE(clip->GetData(data, 436));
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(data[i], 0.25f, 1e-3f) << i;
    for (int i = 10; i < 20; ++i) EXPECT_EQ(data[i], 0.0f) << i;
}

// Case does not matter, and only the file's own extension counts: "dir.mp3/file" has none, so the
// dot in the folder name is ignored.
TEST(AudioClipTest, TypeFromPathReadsTheExtension) {
    EXPECT_EQ(engine::AudioClip::TypeFromPath("a/b/Song.MP3"), engine::AudioType::MPEG);
    EXPECT_EQ(engine::AudioClip::TypeFromPath("x.ogg"), engine::AudioType::OGGVORBIS);
    EXPECT_EQ(engine::AudioClip::TypeFromPath("x.wav"), engine::AudioType::WAV);
    EXPECT_EQ(engine::AudioClip::TypeFromPath("dir.mp3/file"), engine::AudioType::UNKNOWN);
    EXPECT_EQ(engine::AudioClip::TypeFromPath("x.flac"), engine::AudioType::UNKNOWN);
}

} // namespace
