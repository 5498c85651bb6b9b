#pragma once
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/LoadingAD.h"

namespace testsupport {

// A canvas holding the rewarded-advert wait overlay, as every scene that
// offers adverts has; called from a scene's builder. Needs the SDK's
// interface templates registered.
inline LoadingAD* CanvasWithAdvertOverlay() {
    engine::GameObject* canvas = engine::ui::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* ad =
        engine::Instantiate(*engine::Resources::LoadTemplate("Prefabs/LoadingAD"), canvas->transform());
    return ad->GetComponent<LoadingAD>();
}

} // namespace testsupport
