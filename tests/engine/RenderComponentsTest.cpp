/*
 * Checks the parts that decide what is drawn and where: camera projection and the choice of main
 * camera, materials loaded from JSON files or registered in code, and a renderer's material
 * sharing and world bounds. The tests build live game objects through the engine fixture and
 * compare results with values worked out by hand from position, rotation and scale. The material
 * tests write a temporary package folder and make it the resource folder for their duration, then
 * put the old one back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;

class RenderComponentsTest : public testsupport::EngineTest {
protected:
    Camera* MakeCamera(glm::vec3 position, glm::vec3 eulerDegrees, const std::string& name = "Main Camera") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetLocalPosition(position);
        // The angles are given in degrees for readable cases and turned into radians here, as
        // glm's quaternion constructor expects.
        go->transform()->SetLocalRotation(glm::quat(glm::radians(eulerDegrees)));
        return go->AddComponent<Camera>();
    }
};

// Checks each axis on its own, so a failure shows which coordinate is off.
void ExpectNear(glm::vec3 got, glm::vec3 want, float tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(RenderComponentsTest, WorldToScreenPutsPointsWhereTheViewSeesThem) {
    // Headless, the screen is the interface's 1080 x 1920 with y up.
    const float t = std::tan(glm::radians(30.0f)); // half the 60 degree view
    // Width over height, 0.5625. At distance 10 the view reaches 10 * tan 30 = 5.77 units up and
    // 5.77 * 0.5625 = 3.25 to the right, which gives the edge cases below.
    const float aspect = 1080.0f / 1920.0f;
    struct Case {
        const char* what;
        // The screen value holds pixels in x and y and the distance along the view axis in z. A
        // camera at z = -5 thus sees a point at z = 15 with a depth of 20, and a point behind has
        // a negative depth.
        glm::vec3 camPos, camEuler, world, screen;
    } cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {540, 960, 10}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, {0, t * 10, 10}, {540, 1920, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, {t * aspect * 10, 0, 10}, {1080, 960, 10}},
        {"left quarter", {0, 0, 0}, {0, 0, 0}, {-t * aspect * 5, 0, 10}, {270, 960, 10}},
        {"moved camera", {2, 3, -5}, {0, 0, 0}, {2, 3, 15}, {540, 960, 20}},
        {"behind", {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {540, 960, -4}},
        {"turned right", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {540, 960, 10}},
        // Pitched down 15 degrees, as the run's camera after its intro: a
        // point on the pitched view's axis is the centre of the screen.
        {"pitched down", {0, 6, -11}, {15, 0, 0},
         glm::vec3(0, 6, -11) + 20.0f * glm::vec3(0, -std::sin(glm::radians(15.0f)), std::cos(glm::radians(15.0f))),
         {540, 960, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* cam = MakeCamera(c.camPos, c.camEuler);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.05f);
        // Feeding the screen point back must return the world point. Points behind the camera are
        // left out of the round trip.
        if (c.screen.z > 0) ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
        // Retires this case's camera, so that they do not pile up as live cameras over the loop.
        cam->gameObject()->SetActive(false);
    }
}

TEST_F(RenderComponentsTest, PointsBelowTheCameraAreLowerOnTheScreen) {
    // The road below a camera looking down it runs from the screen's bottom
    // towards its centre: nearer lanes lower, the right lane to the right.
    Camera* cam = MakeCamera({0, 6, -11}, {15, 0, 0});
    glm::vec3 nearLeft = cam->WorldToScreenPoint({-2, 0, 5});
    glm::vec3 nearRight = cam->WorldToScreenPoint({2, 0, 5});
    glm::vec3 farMid = cam->WorldToScreenPoint({0, 0, 40});
    EXPECT_LT(nearLeft.x, 540.0f);
    EXPECT_GT(nearRight.x, 540.0f);
    // Both points have the same height and the same depth, so only x may differ between them.
    EXPECT_FLOAT_EQ(nearLeft.y, nearRight.y);
    EXPECT_LT(nearLeft.y, farMid.y);
    EXPECT_LT(farMid.y, 1920.0f);
}

TEST_F(RenderComponentsTest, MainCameraIsTheTaggedOrNamedLiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* named = MakeCamera({}, {});
    // Its name is not the main camera's, so it is passed over until it gets the tag.
    Camera* other = MakeCamera({}, {}, "UICamera");
    EXPECT_EQ(Camera::main(), named);
    other->gameObject()->tag = "MainCamera";
    // The tag wins over the name even though the camera with the right name is still live.
    EXPECT_EQ(Camera::main(), other);
    other->SetEnabled(false);
    // A disabled camera no longer counts, tag or not, so the choice falls back to the name.
    // Deactivating the object has the same effect on the last one, leaving none.
    EXPECT_EQ(Camera::main(), named);
    named->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

class MaterialFiles : public RenderComponentsTest {
protected:
    void SetUp() override {
        RenderComponentsTest::SetUp();
        // The package folder is global to the engine. It is saved here so that TearDown can
        // restore it before the temporary one is deleted.
        oldPackage = engine::Resources::PackageDir();
        package = testsupport::MakeTempDir("materials");
        // Write opens files but creates no folders, so this one must exist before the first call.
        std::filesystem::create_directories(std::filesystem::path(package) / "Face");
        Write("Face/3.json", R"({"shader": "Unlit", "color": [1, 0.5, 0.25], "floats": {"_Glow": 1.5}})");
        Write("Face/4.json", R"({"color": "red"})");
        Write("Face/5.json", R"({"texture": "Textures/none"})");
        Write("Face/6.json", R"([1, 2)");
        // A valid JSON number that a double can hold but a float cannot, its limit being about
        // 3.4e38. The colour in the next file passes that limit too.
        Write("Face/7.json", R"({"floats": {"_Glow": 1e300}})");
        Write("Face/8.json", R"({"color": [1e39, 0, 0]})");
        // Brackets nested 100000 deep: a parser that recurses without a limit would exhaust the
        // stack here instead of reporting a bad file.
        Write("Face/9.json", R"({"floats": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
        engine::Resources::SetPackageDir(package);
    }
    void TearDown() override {
        engine::Resources::SetPackageDir(oldPackage);
        testsupport::RemoveDir(package);
        RenderComponentsTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(std::filesystem::path(package) / name) << text;
    }
    std::string oldPackage, package;
};

TEST_F(MaterialFiles, LoadsByPathOnceAndShares) {
    auto face = Material::Load("Face/3");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->shader, Material::Shader::Unlit);
    // The file gives three colour components, so the alpha of 1 is filled in by the loader.
    EXPECT_EQ(face->color, glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(face->GetFloat("_Glow"), 1.5f);
    EXPECT_FALSE(face->HasProperty("_Other"));
    EXPECT_FLOAT_EQ(face->GetFloat("_Other"), 0.0f);
    EXPECT_EQ(face->name, "Face/3");
    // Compares pointers: the second load must hand out the same object, so a change made through
    // one user is seen by the others.
    EXPECT_EQ(Material::Load("Face/3"), face);

    // No such file exists in the package, so the material can only come from this factory.
    Material::Register("Cloth/0", [] {
        auto m = std::make_shared<Material>();
        m->color = {0, 0, 1, 1};
        return m;
    });
    ASSERT_TRUE(Material::Load("Cloth/0"));
    EXPECT_EQ(Material::Load("Cloth/0")->color, glm::vec4(0, 0, 1, 1));
}

TEST_F(MaterialFiles, MissingOrDamagedMaterialsAreNone) {
    // One bad part spoils the whole material: a colour of the wrong type, a texture that is not
    // there, or a number out of range gives null and not a half-filled material. A path that
    // climbs out of the package gives null too.
    for (const char* path : {"Face/99", "Face/4", "Face/5", "Face/6", "Face/7", "Face/8", "Face/9", "../Face/3"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Material::Load(path), nullptr);
    }
}

TEST_F(RenderComponentsTest, RendererSharesItsMaterialUntilItTakesACopy) {
    auto shared = std::make_shared<Material>();
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->sharedMaterial = b->sharedMaterial = shared;
    shared->SetFloat("_Glow", 1.0f);
    EXPECT_FLOAT_EQ(b->sharedMaterial->GetFloat("_Glow"), 1.0f);

    // Asking for material() swaps a private copy into this renderer's sharedMaterial, so the new
    // value shows there while the original stays at 1 for b.
    a->material()->SetFloat("_Glow", 2.0f);
    EXPECT_FLOAT_EQ(a->sharedMaterial->GetFloat("_Glow"), 2.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), 1.0f);
    // Only the first call copies; later ones return the same copy, or changes would be lost
    // between calls.
    EXPECT_EQ(a->material(), a->material());
    // A new shared material replaces the copy.
    a->sharedMaterial = shared;
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Glow"), 1.0f);
    // The read just above went through material(), which copied again, so the pointer has moved
    // away from the shared one.
    EXPECT_NE(a->sharedMaterial, shared);
}

TEST_F(RenderComponentsTest, RendererBoundsFollowTheTransform) {
    GameObject* go = GameObject::Create("floor");
    go->transform()->SetLocalPosition({1, 0, 10});
    go->transform()->SetLocalScale({2, 1, 4});
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh("Builtin/Cube");
    ASSERT_TRUE(r->mesh());
    // A unit cube about its centre, scaled by (2, 1, 4) and moved to (1, 0, 10), covers x from 1 -
    // 1 to 1 + 1 and z from 10 - 2 to 10 + 2.
    ExpectNear(r->bounds().min, {0, -0.5f, 8}, 1e-5f);
    ExpectNear(r->bounds().max, {2, 0.5f, 12}, 1e-5f);

    go->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 90, 0))));
    // A quarter turn about y swaps the x and z extents. The bounds stay aligned with the world
    // axes, so 2 by 4 becomes 4 by 2.
    ExpectNear(r->bounds().size(), {4, 1, 2}, 1e-4f);

    r->SetMesh("Meshes/none");
    EXPECT_EQ(r->mesh(), nullptr);
    // With no mesh the size is exactly zero, hence no tolerance; the previous mesh's bounds must
    // not linger.
    ExpectNear(r->bounds().size(), {0, 0, 0}, 0.0f);

    Mesh::Register("Meshes/Road", [] { return engine::MeshBuilder::Box({5, 0.2f, 30}); });
    r->SetMesh("Meshes/Road");
    go->transform()->SetLocalRotation({});
    // The object's scale still applies to the registered box: 5 * 2 = 10 and 30 * 4 = 120.
    ExpectNear(r->bounds().size(), {10, 0.2f, 120}, 1e-4f);
}

} // namespace
