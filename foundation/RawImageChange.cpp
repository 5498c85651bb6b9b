/*
 * Puts a texture on the object's raw image, finding that image on first use, and hides the image
 * while there is nothing to draw.
 */
#include "foundation/RawImageChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void RawImageChange::SetTexttureToRawImage(std::shared_ptr<engine::Texture2D> texture) {
    if (!rawImage) rawImage = gameObject()->GetComponent<engine::ui::RawImage>();
    auto* image = rawImage.get();
    if (!image) {
        engine::Log::Warning("RawImageChange on " + gameObject()->name() + " has no raw image to show a picture on");
        return;
    }
    Show(image, std::move(texture));
    transform()->SetLocalScale(glm::vec3(1.0f));
}

void RawImageChange::Show(engine::ui::RawImage* image, std::shared_ptr<engine::Texture2D> texture) {
    if (!image) return;
    // Has to precede the move below, which leaves texture null and would disable the image for
    // good pictures too.
    image->SetEnabled(texture && !texture->empty());
    image->texture = std::move(texture);
}
