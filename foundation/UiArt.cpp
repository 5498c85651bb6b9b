#include "foundation/UiArt.h"

#include <cstring>
#include <string>

#include "engine/ui/Image.h"

namespace {
// The fixed edges of the sliced pictures (left, bottom, right, top, in
// picture pixels), as the tool draws their corners.
struct Slice {
    const char* name;
    glm::vec4 border;
};
constexpr Slice kSlices[] = {
    {"round", glm::vec4(24.0f)},
    {"panel", glm::vec4(28.0f)},
    {"bar", {0.0f, 8.0f, 0.0f, 8.0f}},
};
} // namespace

namespace UiArt {

std::shared_ptr<engine::Texture2D> Get(const char* name) {
    std::shared_ptr<engine::Texture2D> t = engine::Texture2D::Load(std::string("UiArt/") + name);
    if (t)
        for (const Slice& s : kSlices)
            if (std::strcmp(s.name, name) == 0) t->border = s.border;
    return t;
}

engine::ui::Image* Show(engine::ui::Image* image, const char* name) {
    if (!image) return image;
    image->sprite = Get(name);
    if (image->sprite && image->sprite->border != glm::vec4(0.0f)) image->type = engine::ui::Image::Type::Sliced;
    return image;
}

} // namespace UiArt
