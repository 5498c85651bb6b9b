#include "foundation/FpsTool.h"

void FpsTool::Init() {
    FpsTool* tool = Instance();
    if (!tool) return;
    engine::GameObject::DontDestroyOnLoad(tool->gameObject());
    tool->targetFrameRate = 60;
}
