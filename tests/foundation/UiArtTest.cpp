#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UiArt.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class UiArtTest : public testsupport::EngineTest {};

// A sliced picture's fixed edges must leave it a middle to stretch, or a
// picture redrawn at another size would smear its corners on every button.
TEST_F(UiArtTest, SlicedPicturesCarryBordersThatFitThemAndMakeTheirImageSliced) {
    for (const char* name : {"round", "panel", "bar"}) {
        SCOPED_TRACE(name);
        auto picture = UiArt::Get(name);
        ASSERT_NE(picture, nullptr);
        const glm::vec4 b = picture->border;
        EXPECT_NE(b, glm::vec4(0.0f));
        EXPECT_LT(b.x + b.z, static_cast<float>(picture->width()));
        EXPECT_LT(b.y + b.w, static_cast<float>(picture->height()));
        auto* image = ui::CreateUI(name)->AddComponent<ui::Image>();
        EXPECT_EQ(UiArt::Show(image, name), image);
        EXPECT_EQ(image->type, ui::Image::Type::Sliced);
    }
    // A picture of its own shape keeps the image's type (a gauge fills radially).
    auto* gauge = ui::CreateUI("gauge")->AddComponent<ui::Image>();
    gauge->type = ui::Image::Type::Filled;
    UiArt::Show(gauge, "gauge");
    ASSERT_NE(gauge->sprite, nullptr);
    EXPECT_EQ(gauge->sprite->border, glm::vec4(0.0f));
    EXPECT_EQ(gauge->type, ui::Image::Type::Filled);
}
} // namespace
