#pragma once
#include <memory>

#include "engine/render/Texture2D.h"

namespace engine::ui {
class Image;
}

// The interface's own pictures (data/UiArt, made by tools/art/make_ui_pictures.py).
namespace UiArt {

// The picture by name ("star"), shared; a sliced one carries its border.
// Null, with the loader's warning, when the package has none.
std::shared_ptr<engine::Texture2D> Get(const char* name);

// Gives the image the picture; a sliced picture makes the image sliced, so
// its rounded corners keep their size on any rectangle. The image's colour
// still tints it. Returns the image.
engine::ui::Image* Show(engine::ui::Image* image, const char* name);

} // namespace UiArt
