/*
 * Pushes the trial settings into the linked shake before Restart, which derives cycle count and
 * amplitude from them.
 */
#include "run/SVtest.h"

void SVtest::BtnCB() {
    ScreeVibration* shake = sv.get();
    if (!shake) return;
    shake->angleShake = JIAODU;
    shake->cycleTime = ZHOUQI;
    shake->fCycleCount = CISHU;
    shake->fixShake = FUDU;
    shake->bothDir = shuangxiang;
    shake->autoDisable = zidong;
    shake->Restart();
}
