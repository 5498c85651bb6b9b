#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace Quillet {

// Holds the panels that outlive scene loads, made once from the templates of
// the resource folder "UIPanel".
class PanelManager : public MonoSingleton<PanelManager> {
public:
    bool WantsFrameSteps() const override { return false; }

    // The panels belong to the layers above (the loading panels are the
    // songs'), which register by panel name the component that stands for a
    // panel and what showing and closing it does.
    struct PanelKind {
        std::function<engine::Component*(engine::GameObject&)> component;
        std::function<void(engine::Component&)> show;
        std::function<void(engine::Component&)> close;
    };
    static void RegisterPanel(const std::string& name, PanelKind kind);
    // The same for a panel that a component of type T stands for.
    template <typename T>
    static void RegisterPanel(const std::string& name, std::function<void(T&)> show, std::function<void(T&)> close) {
        RegisterPanel(name, {[](engine::GameObject& panel) -> engine::Component* { return panel.GetComponent<T>(); },
                             [show](engine::Component& panel) {
                                 if (T* t = dynamic_cast<T*>(&panel)) show(*t);
                             },
                             [close](engine::Component& panel) {
                                 if (T* t = dynamic_cast<T*>(&panel)) close(*t);
                             }});
    }

    std::map<std::string, engine::Ref<engine::GameObject>> dictUI;
    // The component that stands for each panel ("LoadHallPanel",
    // "NetErrPanel"), by panel name; a panel may also put itself here.
    std::map<std::string, engine::Ref<engine::Component>> panels;
    template <typename T>
    T* Panel(const std::string& name) const {
        auto it = panels.find(name);
        return it == panels.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    void SetPanel(const std::string& name, engine::Component* panel) { panels[name] = panel; }

    void Init();
    void ShowPanel(const std::string& name);
    void ClosePanel(const std::string& name);
    void CloseAllPanel();

private:
    bool initialised_ = false;
};

} // namespace Quillet
