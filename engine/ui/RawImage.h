#pragma once
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A texture drawn as it is, through a rectangle of texture coordinates.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine::ui
