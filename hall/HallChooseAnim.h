#pragma once
#include "hall/HallCBtnAnim.h"

// The song page's other sliding panel: the same slide, from the hidden place
// every time, and only while enabled.
class HallChooseAnim : public HallCBtnAnim {
public:
    HallChooseAnim() {
        Yx = 0;
        Yy = 0;
        Qx = -320;
        Qy = 320;
        jumpEveryOpen_ = true;
        onlyWhileEnabled_ = true;
    }
};
