/*
 * Checks the triangles that UiMesh::Image emits for filled, sliced, tiled and simple pictures,
 * with no canvas involved. An Image is built by itself and turned into vertices through a
 * placement matrix; the list is then judged by total area, by bounding box or by single vertices.
 * The vertices form a plain triangle list, and the tests that index into it rely on six per quad,
 * with the first and third at opposite corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/UiMesh.h"

using engine::ui::UiMesh;
using engine::UiVertex;
using engine::ui::Image;
using engine::ui::Rect;

namespace {

// Each triangle adds half the absolute cross product of two of its edges, so winding does not
// matter, while overlapping pieces count twice and show up as too large an area.
float Area(const std::vector<UiVertex>& v) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec2 p = v[i + 1].position - v[i].position, q = v[i + 2].position - v[i].position;
        a += std::abs(p.x * q.y - p.y * q.x) * 0.5f;
    }
    return a;
}

// Needs at least one vertex: for an empty list the start values remain, with the minimum at 1e9
// above the maximum at -1e9.
Rect Bounds(const std::vector<UiVertex>& v) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const UiVertex& x : v) lo = glm::min(lo, x.position), hi = glm::max(hi, x.position);
    return Rect::MinMax(lo, hi);
}

// A 200 x 100 rectangle centred on its pivot at (500, 500).
const Rect kLocal{-100, -50, 200, 100};
// glm takes the matrix column by column: the two scaled axes, then the origin. With an origin of
// (500, 500) the corner (-100, -50) goes to (400, 450), and at scale 0.5 to (450, 475).
glm::mat3 At(glm::vec2 origin, float scale = 1.0f) {
    return glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(origin, 1));
}

TEST(UiMeshTest, FilledImagesCoverOnlyTheirFill) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        float amount;
        float area;
        Rect bounds; // empty: not checked
    } cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.25f, 5000, {400, 450, 50, 100}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, 5000, {550, 450, 50, 100}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0, 0.5f, 10000, {400, 450, 200, 50}},
        {"radial 360 half", Image::FillMethod::Radial360, 0, 0.5f, 10000, {}},
        {"radial 360 full", Image::FillMethod::Radial360, 0, 1.0f, 20000, {400, 450, 200, 100}},
        {"radial 90 quarter sweep", Image::FillMethod::Radial90, 0, 0.5f, 10000, {}},
        {"nothing", Image::FillMethod::Horizontal, 0, 0.0f, 0, {}},
        {"over 1 is clamped", Image::FillMethod::Vertical, 0, 3.0f, 20000, {}},
    };
    // In the radial 90 row, a true 45-degree cut from a corner of the 200 x 100 rectangle would
    // give 5000 or 15000. The expected 10000 means that the sweep is measured in the rectangle's
    // proportions, so a half fill follows the diagonal.
    for (const Case& c : cases) {
        Image image;
        image.type = Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        std::vector<UiVertex> v;
        UiMesh::Image(v, image, At({500, 500}), kLocal, glm::vec4(1));
        EXPECT_NEAR(Area(v), c.area, 1.0f) << c.what;
        if (c.bounds.width > 0) {
            Rect b = Bounds(v);
            EXPECT_NEAR(b.x, c.bounds.x, 0.01f) << c.what;
            EXPECT_NEAR(b.y, c.bounds.y, 0.01f) << c.what;
            EXPECT_NEAR(b.width, c.bounds.width, 0.01f) << c.what;
            EXPECT_NEAR(b.height, c.bounds.height, 0.01f) << c.what;
        }
    }
}

TEST(UiMeshTest, RadialFillStartsAtItsOriginAndTurnsClockwise) {
    // Radial 360 starts at the bottom (origin 0): a clockwise quarter covers
    // the lower-left quadrant.
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillAmount = 0.25f;
    std::vector<UiVertex> v;
    UiMesh::Image(v, image, At({0, 0}), {-50, -50, 100, 100}, glm::vec4(1));
    // Turning the other way would fill the lower-right quadrant, with x starting at 0 instead of
    // -50.
    Rect b = Bounds(v);
    EXPECT_NEAR(b.x, -50, 0.01f);
    EXPECT_NEAR(b.y, -50, 0.01f);
    EXPECT_NEAR(b.width, 50, 0.01f);
    EXPECT_NEAR(b.height, 50, 0.01f);
}

TEST(UiMeshTest, SlicedPicturesKeepTheirBordersAtPictureSize) {
    auto sprite = std::make_shared<engine::Texture2D>(40, 40, std::vector<std::uint8_t>(40 * 40 * 4, 255));
    sprite->border = {10, 10, 10, 10};
    Image image;
    image.sprite = sprite;
    image.type = Image::Type::Sliced;
    std::vector<UiVertex> v;
    UiMesh::Image(v, image, At({500, 500}), kLocal, glm::vec4(1));
    // Three columns by three rows of quads. ASSERT stops the test on a wrong count, before the
    // indexing below.
    ASSERT_EQ(v.size(), 9u * 6u);
    // The lower-left corner piece: 10 x 10 at the rectangle's corner, a
    // quarter of the picture's uvs.
    EXPECT_EQ(v[0].position, glm::vec2(400, 450));
    EXPECT_EQ(v[2].position, glm::vec2(410, 460));
    EXPECT_EQ(v[2].uv, glm::vec2(0.25f, 0.25f));
    EXPECT_NEAR(Area(v), 20000, 0.5f);
}

TEST(UiMeshTest, TiledPicturesRepeatAtTheirSizeAndAspectIsKept) {
    auto sprite = std::make_shared<engine::Texture2D>(50, 50, std::vector<std::uint8_t>(50 * 50 * 4, 255));
    Image image;
    image.sprite = sprite;
    image.type = Image::Type::Tiled;
    std::vector<UiVertex> v;
    UiMesh::Image(v, image, At({500, 500}), kLocal, glm::vec4(1));
    // Without a border the uvs run past 1, 200 / 50 = 4 across and 100 / 50 = 2 up, so the
    // repeating is left to the texture's wrapping.
    EXPECT_EQ(v[2].uv, glm::vec2(4, 2));

    image.type = Image::Type::Simple;
    image.preserveAspect = true;
    v.clear();
    UiMesh::Image(v, image, At({500, 500}), kLocal, glm::vec4(1));
    Rect b = Bounds(v);
    EXPECT_NEAR(b.width, 100, 0.01f);
    EXPECT_NEAR(b.x, 450, 0.01f); // centred by the pivot
}

// A bordered picture tiled: the borders stay at the edges at their size and
// only the centre repeats, each tile showing the picture's centre (the last
// one cut, not squeezed), so no uv needs the texture to wrap.
TEST(UiMeshTest, TiledPicturesWithABorderRepeatOnlyTheirCentre) {
    auto sprite = std::make_shared<engine::Texture2D>(50, 50, std::vector<std::uint8_t>(50 * 50 * 4, 255));
    sprite->border = {10, 10, 10, 10}; // a 30 x 30 centre
    Image image;
    image.sprite = sprite;
    image.type = Image::Type::Tiled;
    std::vector<UiVertex> v;
    UiMesh::Image(v, image, At({500, 500}), kLocal, glm::vec4(1));
    // 180 x 80 of centre: 6 whole columns, 2 whole rows and a cut one.
    ASSERT_EQ(v.size(), 8u * 5u * 6u);
    EXPECT_NEAR(Area(v), 20000, 0.5f);
    EXPECT_EQ(v[0].position, glm::vec2(400, 450));
    EXPECT_EQ(v[2].position, glm::vec2(410, 460));
    EXPECT_EQ(v[2].uv, glm::vec2(0.2f, 0.2f));
    int cut = 0;
    for (std::size_t q = 0; q < v.size(); q += 6) {
        const glm::vec2 lo = v[q].position, hi = v[q + 2].position;
        const glm::vec2 ulo = v[q].uv, uhi = v[q + 2].uv;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(ulo, glm::vec2(0))) && glm::all(glm::lessThanEqual(uhi, glm::vec2(1))));
        const bool centre = lo.x >= 410 && hi.x <= 590 && lo.y >= 460 && hi.y <= 540;
        if (!centre) continue;
        EXPECT_LE(hi.x - lo.x, 30.001f);
        EXPECT_NEAR(ulo.x, 0.2f, 1e-5f);
        EXPECT_NEAR(ulo.y, 0.2f, 1e-5f);
        // The third centre row has 80 - 2 * 30 = 20 left of its 30, so it shows 20 / 30 of the
        // centre's 0.6 uv range, which is 0.4. One such piece in each of the six columns gives the
        // count checked after the loop.
        if (hi.y - lo.y < 29) {
            ++cut;
            EXPECT_NEAR(hi.y - lo.y, 20, 1e-3f);
            EXPECT_NEAR(uhi.y - ulo.y, 0.4f, 1e-5f);
        } else {
            EXPECT_NEAR(uhi.y - ulo.y, 0.6f, 1e-5f);
        }
    }
    EXPECT_EQ(cut, 6);

    // A rectangle thousands of tiles wide stays a bounded number of quads.
    v.clear();
    UiMesh::Image(v, image, At({500, 500}), {0, 0, 300000, 100}, glm::vec4(1));
    // Whole tiles would need about 10000 columns, (300000 - 20) / 30. The limit is 66 columns by 5
    // rows, while the area must still match to one part in ten thousand.
    EXPECT_LE(v.size(), 66u * 5u * 6u);
    EXPECT_NEAR(Area(v), 3e7f, 3e7f * 1e-4f);

    // A rectangle far from its pivot, where a tile's width is below the
    // float's precision, still ends.
    v.clear();
    // Neighbouring floats near 1e9 lie 64 apart, so adding a 30 wide tile to such an x changes
    // nothing, and a loop stepping that way would not advance.
    UiMesh::Image(v, image, At({500, 500}), {-1e9f, 0, 200, 100}, glm::vec4(1));
    EXPECT_LE(v.size(), 67u * 5u * 6u);
}

TEST(UiMeshTest, ScaledToNothingOrNoAreaDrawsNothing) {
    Image image;
    std::vector<UiVertex> v;
    // Both calls write to the same vector, so one emptiness check covers scale 0 and width 0.
    UiMesh::Image(v, image, At({500, 500}, 0.0f), kLocal, glm::vec4(1));
    UiMesh::Image(v, image, At({500, 500}), {0, 0, 0, 100}, glm::vec4(1));
    EXPECT_TRUE(v.empty());
    UiMesh::Image(v, image, At({500, 500}, 0.5f), kLocal, glm::vec4(1));
    EXPECT_NEAR(Area(v), 5000, 0.5f);
}

} // namespace
