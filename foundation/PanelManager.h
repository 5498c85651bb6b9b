#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"
#include "songs/LoadHallPanel.h"
#include "songs/NetErrPanel.h"

namespace Quillet {

// Holds the panels that outlive scene loads, made once from the templates of
// the resource folder "UIPanel".
class PanelManager : public MonoSingleton<PanelManager> {
public:
    bool WantsFrameSteps() const override { return false; }

    std::map<std::string, engine::Ref<engine::GameObject>> dictUI;
    engine::Ref<LoadHallPanel> loadhall;
    engine::Ref<NetErrPanel> neterr;

    void Init();
    void ShowPanel(const std::string& name);
    void ClosePanel(const std::string& name);
    void CloseAllPanel();

private:
    bool initialised_ = false;
};

} // namespace Quillet
