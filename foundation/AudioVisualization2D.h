#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// Bars that follow the music's spectrum. The scene holding it runs UpdateF
// once per frame.
class AudioVisualization2D : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::AudioSource> _audio; // the music source when not set
    int _sampleLenght = 64;
    std::vector<float> _samples;
    std::vector<engine::Ref<engine::ui::Image>> _uiList; // one filled image per bar
    float LerpNum = 50.0f;
    float UpLerp = 12.0f;

    void Awake() override;
    void StartInit();
    // Moves each bar's fill toward its share of the spectrum.
    void UpdateF();
};
