/*
 * Turns the playing source's spectrum into bar fill amounts. Awake sizes the sample buffer and
 * settles the source, then UpdateF reads the spectrum and eases each bar toward a weighted sample.
 */
#include "foundation/AudioVisualization2D.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/SoundManager.h"

void AudioVisualization2D::Awake() {
    _samples.assign(static_cast<size_t>(std::max(0, _sampleLenght)), 0.0f);
    StartInit();
}

void AudioVisualization2D::StartInit() {
    if (_audio) return;
    if (SoundManager* sound = SoundManager::Instance()) _audio = sound->_audioSource;
}

void AudioVisualization2D::UpdateF() {
    engine::AudioSource* source = _audio.get();
    if (!source || !source->isPlaying()) return;
    source->GetSpectrumData(_samples, 0, engine::FFTWindow::BlackmanHarris);
    const int n = static_cast<int>(_uiList.size());
    const int half = n / 2;
    // A bar past the spectrum's length has no value to show.
    const int bars = std::min(n, static_cast<int>(_samples.size()));
    // Capped at 1 so that a long frame lands on the target instead of overshooting it; with UpLerp
    // 12 that happens from 1/12 s upward.
    const float t = std::clamp(engine::Time::deltaTime() * UpLerp, 0.0f, 1.0f);
    for (int i = 0; i < bars; ++i) {
        engine::ui::Image* bar = _uiList[i].get();
        if (!bar) continue;
        const float s = _samples[i];
        // With eight bars the second half mirrors the first: bars 3 and 4 both get w = 9 and f =
        // 0.5.
        const int a = 8 - i;
        float w, f;
        if (i < half) {
            w = static_cast<float>(i * i);
            f = static_cast<float>(i + 1) / n;
        } else {
            w = static_cast<float>((a - 1) * (a - 1));
            f = static_cast<float>(a) / n;
        }
        const float target = std::clamp((w * 0.5f + f * LerpNum * 0.25f) * s, 0.0f, 1.0f);
        bar->fillAmount += (target - bar->fillAmount) * t;
    }
}
