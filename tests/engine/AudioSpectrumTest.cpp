/*
 * Reads the frequency spectrum of a playing source and checks it against tones whose bin and level
 * are known, for several sizes and window shapes. A source that is not playing gives zeros, while
 * a size that is not allowed is logged as an error and leaves the caller's buffer untouched. The
 * window curves are also checked directly.
 */
#include "engine/audio/Spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

struct ToneCase {
    int size; // bins asked for
    int bin;  // the tone sits on this bin's centre
    engine::FFTWindow window;
};

class AudioSpectrumTest : public testsupport::EngineTest, public ::testing::WithParamInterface<ToneCase> {};

// A pure tone read through a playing source peaks at its bin, at its level.
TEST_P(AudioSpectrumTest, APureTonePeaksAtItsBin) {
    const ToneCase& c = GetParam();
    // The bins share the range from 0 to 22050 Hz, so each is 44100 / (2 * size) wide. For 64
    // bins, bin 4 lies at 4 * 44100 / 128 = 1378.125 Hz. A tone between two centres would spread
    // over both and lower the peak.
    const double frequency = c.bin * 44100.0 / (2.0 * c.size);
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(testsupport::ToneClip("tone", frequency, 2.0, 0.5f));
    source->Play();
    // One second into a two-second tone there is sound on both sides of the position, enough even
    // for 8192 bins, whose 16384 samples last 0.37 s.
    Step(60);

    std::vector<float> bins(c.size);
    source->GetSpectrumData(bins, 0, c.window);
    auto peak = std::max_element(bins.begin(), bins.end());
    EXPECT_EQ(peak - bins.begin(), c.bin);
    // The tone's own amplitude comes back whatever the window, so the level a window takes away
    // has to be made up for.
    EXPECT_NEAR(*peak, 0.5f, 0.01f);
    // Far from the tone, the better windows leave almost nothing.
    if (c.window == engine::FFTWindow::BlackmanHarris) {
        for (int k = 0; k < c.size; ++k) {
            // This window spreads a centred tone over up to three bins on each side, so those are
            // left out.
            if (std::abs(k - c.bin) > 3) {
                EXPECT_LT(bins[k], 1e-3f) << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tones, AudioSpectrumTest,
                         ::testing::Values(ToneCase{64, 4, engine::FFTWindow::BlackmanHarris},
                                           ToneCase{64, 20, engine::FFTWindow::Rectangular},
                                           ToneCase{256, 100, engine::FFTWindow::Hanning},
                                           ToneCase{1024, 37, engine::FFTWindow::Blackman},
                                           ToneCase{8192, 1000, engine::FFTWindow::Hamming},
                                           ToneCase{128, 9, engine::FFTWindow::Triangle}),
                         [](const auto& info) {
                             return "bins" + std::to_string(info.param.size) + "_bin" + std::to_string(info.param.bin);
                         });

class AudioSpectrumEdgeTest : public testsupport::EngineTest {};

TEST_F(AudioSpectrumEdgeTest, ZerosWhileNothingPlaysAndRefusesBadSizes) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(testsupport::ToneClip("tone", 1000.0, 1.0));
    // Filled with 7 so that zeros prove the buffer was written.
    std::vector<float> bins(64, 7.0f);
    source->GetSpectrumData(bins, 0, engine::FFTWindow::BlackmanHarris);
    EXPECT_TRUE(std::all_of(bins.begin(), bins.end(), [](float v) { return v == 0.0f; }));

    source->Play();
    Step(30);
    source->Pause();
    bins.assign(64, 7.0f);
    source->GetSpectrumData(bins, 0, engine::FFTWindow::BlackmanHarris);
    EXPECT_TRUE(std::all_of(bins.begin(), bins.end(), [](float v) { return v == 0.0f; }));

    // Playing again, so the refusals below come from the size and not from the pause.
    source->UnPause();
    engine::LogCapture log;
    // 32 and 16384 lie outside the range of 64 to 8192 used above; 100 lies inside it but is no
    // power of two.
    for (size_t size : {size_t{32}, size_t{100}, size_t{16384}}) {
        std::vector<float> bad(size, 7.0f);
        source->GetSpectrumData(bad, 0, engine::FFTWindow::BlackmanHarris);
        EXPECT_EQ(bad.size(), size);
        EXPECT_EQ(bad[0], 7.0f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(SpectrumTest, WindowsAreSymmetricAndPeakInTheMiddle) {
    // The rectangular window is left out: it is flat and would fail the check for low ends.
    for (auto w : {engine::FFTWindow::Triangle, engine::FFTWindow::Hamming, engine::FFTWindow::Hanning,
                   engine::FFTWindow::Blackman, engine::FFTWindow::BlackmanHarris}) {
        const int n = 128;
        for (int i = 0; i < n; ++i) EXPECT_NEAR(engine::Spectrum::Window(w, i, n), engine::Spectrum::Window(w, n - 1 - i, n), 1e-5f);
        // The curve is symmetric about the gap between samples 63 and 64, so sample 64 comes close
        // to 1 without having to reach it.
        EXPECT_GT(engine::Spectrum::Window(w, n / 2, n), 0.99f);
        // Hamming's ends stay near 0.08 instead of falling to zero, so a much tighter limit would
        // fail.
        EXPECT_LT(engine::Spectrum::Window(w, 0, n), 0.1f);
    }
}

} // namespace
