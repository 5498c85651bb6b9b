#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <string>

// Bytes that start like a JPEG but hold an SVG text reach only the JPEG
// reader: they fail to decode (and leak nothing, under the sanitizer build).
TEST(Texture2DDecodeTest, AJpegStartHoldingSvgTextIsNoPicture) {
    const std::string bytes("\xff\xd8\xff\x46\xb4\x01\xe1\x23\xd6\x19\xaa\xff\xf4<svg", 17);
    std::string error;
    EXPECT_EQ(engine::Texture2D::Decode(bytes, &error), nullptr);
    EXPECT_NE(error.find("cannot decode picture"), std::string::npos) << error;
    EXPECT_EQ(engine::Texture2D::Decode("<svg></svg>", &error), nullptr);
    EXPECT_EQ(error, "not a PNG or JPEG picture");
}
