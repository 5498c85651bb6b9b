#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

// Shows a picture (a song's cover) on the raw image of its object.
class RawImageChange : public engine::Component {
public:
    bool WantsFrameSteps() const override { return false; }

    engine::Ref<engine::ui::RawImage> rawImage; // looked up on first use

    // Shows the texture and resets the object's local scale to 1.
    void SetTexttureToRawImage(std::shared_ptr<engine::Texture2D> texture);

    // Gives the raw image the picture and draws it only while it has one:
    // without a texture it would be a plain white square.
    static void Show(engine::ui::RawImage* image, std::shared_ptr<engine::Texture2D> texture);
};
