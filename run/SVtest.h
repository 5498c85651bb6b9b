#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "run/ScreeVibration.h"

// An effect trial: a button bound to BtnCB shakes the camera with these
// settings, so a tester can try amplitudes and periods in a scene.
class SVtest : public engine::Component {
public:
    glm::vec3 JIAODU{0.05f, 0.05f, 0.0f}; // angles of the swing
    float ZHOUQI = 0.1f;                  // seconds per cycle
    float CISHU = 1;                      // cycles
    bool FUDU = true;                     // the amplitude stays, not fading
    bool shuangxiang = true;              // swings both ways
    bool zidong = true;                   // switches itself off when done
    engine::Ref<ScreeVibration> sv;

    // Copies the settings into the shake and restarts it.
    void BtnCB();
};
