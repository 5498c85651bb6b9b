#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillet {

// The one root object of every scene. The newest root is published as
// Instance; a root that has been destroyed reads as none.
class SceneState : public engine::Component {
public:
    static SceneState* Instance() { return instance_.get(); }
    const std::string& SceneName() const { return sceneName; }

    void Awake() override;
    void Start() override;

protected:
    std::string sceneName;

private:
    static engine::Ref<SceneState> instance_;
};

} // namespace Quillet
