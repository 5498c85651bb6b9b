/*
 * Draws a frame with OpenGL 3.3 into a letterbox: the backdrop batches of the interface, then the
 * scene's meshes, sprites and extras, then the other interface batches. Init must succeed with a
 * current context before Render is called. Render ends in the framebuffer named by the target
 * field, which RenderOffscreen points at its own buffer while it draws and reads back. When the
 * main camera asks for bloom, the scene takes a detour through BeginWorld and EndWorld. Meshes and
 * textures are uploaded on first use and cached by address, and GL state such as scissor, blending
 * and depth mask carries over between steps, so their order matters.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MobilePostProcessing.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
double Ms(SteadyClock::time_point a, SteadyClock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const glm::vec4 kBars{0.0f, 0.0f, 0.0f, 1.0f};
// Fills the letterbox when there is no main camera. The numbers equal Camera's default
// backgroundColor, so both cases look alike.
const glm::vec4 kCanvasBackground{0.07f, 0.06f, 0.16f, 1.0f};
const std::string kGlow = "_Glow";

// Maps canvas units, origin at the bottom left, to clip space. On a canvas of 1080 x 1920 the
// point (540, 480) becomes (0, -0.5). The attribute locations must match the pointers set up in
// Init.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uCanvas;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos / uCanvas * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

// Interface uvs have v up; pictures are stored top row first.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 frag;
void main() { frag = texture(uTex, vec2(vUv.x, 1.0 - vUv.y)) * vColor; })";

// Attribute locations 0 to 3 must match the attr calls in Impl::Upload. Normals go through their
// own matrix, because the model matrix would tilt them under uneven scale.
const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormal;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vWorld = world.xyz;
    vNormal = uNormal * aNormal;
    vUv = aUv;
    vColor = aColor;
})";

// uSunDir is the way the light travels, hence the minus sign. A point light fades with the square
// of the remaining range: at distance 5 with range 10 it keeps 0.5 * 0.5 = 0.25. Glow is added
// after lighting and from the unlit colour, so a glowing surface shows in the dark too. The arrays
// of 4 must agree with SceneUniforms::kPoints.
const char* kSceneFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uLit;
uniform float uGlow;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
out vec4 frag;
void main() {
    vec4 base = texture(uTex, vec2(vUv.x, 1.0 - vUv.y)) * uColor * vColor;
    vec3 rgb = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i] - vWorld;
            float fall = clamp(1.0 - length(d) / uPointRange[i], 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, normalize(d)), 0.0) * fall * fall;
        }
        rgb *= light;
    }
    rgb += base.rgb * uGlow;
    frag = vec4(rgb, base.a);
})";

// The bloom: a full-screen triangle; mode 0 keeps the bright parts, 1 blurs
// along uStep, 2 adds the glow back at uStrength, 3 lays a premultiplied
// picture over the target.
const char* kPostVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// The bright pass fades in between 0.6 and 1.0 of the strongest channel: at 0.8 smoothstep gives
// 0.5, so half the colour is kept. The blur reads the centre and four texels to each side; its
// weights add up to 0.227 + 2 * 0.385 = 0.997, so the picture keeps nearly all its brightness.
const char* kPostFragment = R"(#version 330 core
in vec2 vUv;
out vec4 frag;
uniform sampler2D uTex;
uniform vec2 uStep;
uniform int uMode;
uniform float uStrength;
void main() {
    if (uMode == 0) {
        vec3 c = texture(uTex, vUv).rgb;
        float b = max(c.r, max(c.g, c.b));
        frag = vec4(c * smoothstep(0.6, 1.0, b), 1.0);
    } else if (uMode == 1) {
        float w[5] = float[](0.227, 0.194, 0.121, 0.054, 0.016);
        vec3 sum = texture(uTex, vUv).rgb * w[0];
        for (int i = 1; i < 5; ++i) {
            sum += texture(uTex, vUv + uStep * float(i)).rgb * w[i];
            sum += texture(uTex, vUv - uStep * float(i)).rgb * w[i];
        }
        frag = vec4(sum, 1.0);
    } else if (uMode == 2) {
        frag = vec4(texture(uTex, vUv).rgb * uStrength, 1.0);
    } else {
        frag = texture(uTex, vUv);
    }
})";

// Returns 0 and fills error when compilation fails; the shader object is then already deleted. On
// success the caller owns the shader.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Returns a linked program the caller owns, or 0 with error filled. The shader objects can be
// deleted right after linking: GL keeps an attached shader until its program goes.
GLuint Program(const char* vs, const char* fs, std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Null pixels allocate storage with undefined content, which suits render targets that are drawn
// over before they are read. The new texture stays bound to the active unit. No mipmaps are made,
// so the minifying filter must be one without them: GL's default filter would leave the texture
// incomplete.
GLuint MakeTexture(int w, int h, const void* rgba, bool repeat) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Linear filtering: the canvas is scaled to the window, and nearest
    // sampling breaks thin strokes in small windows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return t;
}

// The GL objects of one uploaded mesh. The weak reference shows whether the mesh is still alive,
// since a later mesh may be allocated at the same address.
struct GpuMesh {
    std::weak_ptr<Mesh> source;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indices = 0;
};

bool Live(const Component* c) {
    return c && !c->IsDestroying() && c->enabled() && c->gameObject()->activeInHierarchy();
}


// Where a program's uniforms live, looked up once when it is built.
struct SceneUniforms {
    // Must equal the array sizes in kSceneFragment; the initialisers below hold one -1 for each
    // entry.
    static constexpr int kPoints = 4; // the scene shader's point-light arrays
    GLint viewProj = -1, tex = -1, ambient = -1, sunDir = -1, sunColor = -1, pointCount = -1;
    GLint pointPos[kPoints] = {-1, -1, -1, -1}, pointColor[kPoints] = {-1, -1, -1, -1},
          pointRange[kPoints] = {-1, -1, -1, -1};
    GLint model = -1, normal = -1, color = -1, lit = -1, glow = -1;

    // Must run again if the program is ever rebuilt, as locations belong to one linked program. A
    // uniform the program does not use is found as -1, which the glUniform calls silently ignore.
    // Array elements are looked up one by one, as in "uPointPos[2]".
    void Find(GLuint p) {
        auto at = [p](const std::string& name) { return glGetUniformLocation(p, name.c_str()); };
        viewProj = at("uViewProj"), tex = at("uTex"), ambient = at("uAmbient");
        sunDir = at("uSunDir"), sunColor = at("uSunColor"), pointCount = at("uPointCount");
        for (int i = 0; i < kPoints; ++i) {
            const std::string n = "[" + std::to_string(i) + "]";
            pointPos[i] = at("uPointPos" + n), pointColor[i] = at("uPointColor" + n), pointRange[i] = at("uPointRange" + n);
        }
        model = at("uModel"), normal = at("uNormal"), color = at("uColor"), lit = at("uLit"), glow = at("uGlow");
    }
};

struct PostUniforms {
    GLint tex = -1, mode = -1, step = -1, strength = -1;
    void Find(GLuint p) {
        tex = glGetUniformLocation(p, "uTex"), mode = glGetUniformLocation(p, "uMode");
        step = glGetUniformLocation(p, "uStep"), strength = glGetUniformLocation(p, "uStrength");
    }
};
} // namespace

// Everything the renderer owns on the GPU, with the sizes its targets were last built for. A zero
// name means the object has not been made yet, and the destructor and the lazy set-up test for
// that.
struct GlRenderer::Impl {
    GLuint uiProgram = 0, sceneProgram = 0;
    GLint uCanvas = -1, uUiTex = -1;
    SceneUniforms scene;
    PostUniforms postU;
    // The framebuffer a frame ends in: the window's own, or the off-screen
    // one while RenderOffscreen draws.
    GLuint target = 0;
    GLuint uiVao = 0, uiVbo = 0;
    GLuint atlasTexture = 0, whiteTexture = 0;
    GlyphAtlas atlas;
    // Keyed by address, with a weak reference beside the GL name to tell a live picture from
    // another one that later took its address.
    std::map<const Texture2D*, std::pair<std::weak_ptr<Texture2D>, GLuint>> textures;
    std::map<const Mesh*, GpuMesh> meshes;
    std::shared_ptr<Mesh> spriteQuad;
    // Render buffers are enough here, because the off-screen picture is read back with
    // glReadPixels and is not sampled by a shader.
    GLuint fbo = 0, fboColor = 0, fboDepth = 0;
    glm::ivec2 fboSize{0};
    // With the bloom on, the world is drawn into a target of its own (on
    // clear black, alpha 0) and laid over the backdrop, so that only the
    // world glows; the bloom's two small blur targets.
    GLuint postProgram = 0, postVao = 0;
    GLuint worldFbo = 0, worldTex = 0, worldDepth = 0;
    GLuint blurFbo[2] = {0, 0}, blurTex[2] = {0, 0};
    glm::ivec2 worldSize{0}, blurSize{0};

    void BeginWorld(int w, int h);
    void EndWorld(GLuint target, int x, int y, int w, int h, float diffusion);

    // A missing or empty picture gives the 1 x 1 white texture, which leaves the colour it is
    // multiplied with unchanged. Pixels are uploaded once per Texture2D object: changing them in
    // place later does not reach the GPU copy.
    GLuint Texture(const std::shared_ptr<Texture2D>& tex) {
        if (!tex || tex->empty()) return whiteTexture;
        auto it = textures.find(tex.get());
        if (it != textures.end() && !it->second.first.expired()) return it->second.second;
        // A new picture is the moment to hand back those of released ones.
        std::erase_if(textures, [](auto& entry) {
            if (!entry.second.first.expired()) return false;
            glDeleteTextures(1, &entry.second.second);
            return true;
        });
        GLuint t = MakeTexture(tex->width(), tex->height(), tex->pixels().data(), true);
        // An expired entry at this same address was erased just above, with its GL texture, so
        // this assignment does not lose a GL name.
        textures[tex.get()] = {tex, t};
        return t;
    }

    // Returns the GPU copy of a mesh, uploading it on first use, or null when there is nothing to
    // draw. As with textures, later edits to the same Mesh object are not uploaded. The pointer
    // refers into the map and holds until that entry is erased.
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh) {
        if (!mesh || mesh->indices.empty()) return nullptr;
        auto it = meshes.find(mesh.get());
        if (it != meshes.end() && !it->second.source.expired()) return &it->second;
        // The mesh that owned this entry is gone and another now has its address, so the old
        // buffers are freed before new ones are made.
        if (it != meshes.end()) Free(it->second), meshes.erase(it);
        GpuMesh g;
        g.source = mesh;
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                     mesh->vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &g.ibo);
        // The vertex array records the index buffer binding, so this must happen while g.vao is
        // bound. That is why draw needs to bind just the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                     mesh->indices.data(), GL_STATIC_DRAW);
        auto attr = [](GLuint i, GLint n, std::size_t offset) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
        };
        attr(0, 3, offsetof(MeshVertex, position));
        attr(1, 3, offsetof(MeshVertex, normal));
        attr(2, 2, offsetof(MeshVertex, uv));
        attr(3, 4, offsetof(MeshVertex, color));
        // Unbound before anything else touches buffers, so that a later index buffer binding
        // cannot change this vertex array.
        glBindVertexArray(0);
        g.indices = static_cast<GLsizei>(mesh->indices.size());
        return &(meshes[mesh.get()] = g);
    }

    static void Free(GpuMesh& g) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

// Needs the GL context still current. Without a uiProgram Init made no GL objects, so no GL call
// is made and a renderer that was never started can be destroyed without a context. After an Init
// that failed later on, the remaining names may be 0, which the glDelete calls ignore.
GlRenderer::~GlRenderer() {
    if (!impl_->uiProgram) return;
    for (auto& [k, v] : impl_->textures) glDeleteTextures(1, &v.second);
    for (auto& [k, g] : impl_->meshes) Impl::Free(g);
    glDeleteTextures(1, &impl_->atlasTexture);
    glDeleteTextures(1, &impl_->whiteTexture);
    glDeleteBuffers(1, &impl_->uiVbo);
    glDeleteVertexArrays(1, &impl_->uiVao);
    glDeleteProgram(impl_->uiProgram);
    glDeleteProgram(impl_->sceneProgram);
    glDeleteProgram(impl_->postProgram);
    glDeleteVertexArrays(1, &impl_->postVao);
    if (impl_->worldTex) glDeleteTextures(1, &impl_->worldTex);
    if (impl_->worldFbo) glDeleteFramebuffers(1, &impl_->worldFbo), glDeleteRenderbuffers(1, &impl_->worldDepth);
    for (int i = 0; i < 2; ++i)
        if (impl_->blurFbo[i]) glDeleteFramebuffers(1, &impl_->blurFbo[i]), glDeleteTextures(1, &impl_->blurTex[i]);
    if (impl_->fbo) {
        glDeleteFramebuffers(1, &impl_->fbo);
        glDeleteRenderbuffers(1, &impl_->fboColor);
        glDeleteRenderbuffers(1, &impl_->fboDepth);
    }
}

GlyphAtlas& GlRenderer::atlas() { return impl_->atlas; }

// Builds the programs, the interface's vertex array and the fixed textures. On false, error says
// why and Render must not be called; what was already made is left to the destructor.
bool GlRenderer::Init(std::string& error) {
    Impl& m = *impl_;
    // The version comes as ten times the major number plus the minor, so 33 means 3.3 and the
    // message splits it with / 10 and % 10.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    m.uiProgram = Program(kUiVertex, kUiFragment, error);
    if (!m.uiProgram) return false;
    m.sceneProgram = Program(kSceneVertex, kSceneFragment, error);
    if (!m.sceneProgram) return false;
    m.uCanvas = glGetUniformLocation(m.uiProgram, "uCanvas");
    m.uUiTex = glGetUniformLocation(m.uiProgram, "uTex");
    m.scene.Find(m.sceneProgram);
    m.postProgram = Program(kPostVertex, kPostFragment, error);
    if (!m.postProgram) return false;
    m.postU.Find(m.postProgram);
    // Stays without attributes: the post vertex shader makes its triangle from gl_VertexID, but
    // the core profile still requires a bound vertex array to draw.
    glGenVertexArrays(1, &m.postVao);

    glGenVertexArrays(1, &m.uiVao);
    glBindVertexArray(m.uiVao);
    glGenBuffers(1, &m.uiVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.uiVbo);
    glEnableVertexAttribArray(0);
    // The pointers are tied to uiVbo here once. Render refills that same buffer with glBufferData,
    // even at another size, so they need no renewal.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    m.whiteTexture = MakeTexture(1, 1, white, true);
    m.atlasTexture = MakeTexture(GlyphAtlas::kSize, GlyphAtlas::kSize, m.atlas.pixels().data(), false);
    // The whole atlas has just been uploaded; marking it clean spares the first Render a second
    // upload unless glyphs were added meanwhile.
    m.atlas.MarkClean();
    // One unit wide and high, so the scale Render computes for a sprite is its size in world
    // units.
    m.spriteQuad = MeshBuilder::Quad({1.0f, 1.0f});
    return true;
}

namespace {
// One thing to draw, gathered and used within a single Render. The shared pointers keep mesh and
// texture alive for that time; the material is a bare pointer that its renderer or extra must keep
// alive. Depth is the distance along the camera's forward axis and serves for sorting.
struct SceneItem {
    const Component* renderer;
    const Mesh* mesh;
    std::shared_ptr<Mesh> keep;
    const Material* material;
    glm::mat4 model;
    glm::vec4 tint;
    std::shared_ptr<Texture2D> texture;
    float depth;
};
} // namespace

// The world's own target, the letterbox's size, cleared to nothing: what
// the world draws there is its colour premultiplied by its coverage.
void GlRenderer::Impl::BeginWorld(int w, int h) {
    // Storage is rebuilt just when the letterbox changes size; the framebuffer and depth buffer
    // names are made once and reused.
    if (worldSize != glm::ivec2(w, h)) {
        if (!worldFbo) glGenFramebuffers(1, &worldFbo), glGenRenderbuffers(1, &worldDepth);
        if (worldTex) glDeleteTextures(1, &worldTex);
        worldTex = MakeTexture(w, h, nullptr, false);
        glBindFramebuffer(GL_FRAMEBUFFER, worldFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, worldTex, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, worldDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, worldDepth);
        worldSize = {w, h};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, worldFbo);
    // glClear obeys the scissor, which Render has set in window coordinates. Left on, it could
    // leave parts of this target uncleared, since the target starts at (0, 0).
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The world is laid over the backdrop in the target (the letterbox x, y, w,
// h of it) and gets a soft glow round its brightest parts: they are kept at
// a quarter of the size, blurred both ways, and added back. Wider with more
// diffusion. The backdrop (sky, moon) never glows.
void GlRenderer::Impl::EndWorld(GLuint target, int x, int y, int w, int h, float diffusion) {
    // At least one texel each way, so a tiny window still yields a valid texture. A letterbox of
    // 540 x 960 gives 135 x 240.
    const glm::ivec2 small{std::max(1, w / 4), std::max(1, h / 4)};
    if (blurSize != small) {
        for (int i = 0; i < 2; ++i) {
            if (blurFbo[i]) glDeleteFramebuffers(1, &blurFbo[i]), glDeleteTextures(1, &blurTex[i]);
            blurTex[i] = MakeTexture(small.x, small.y, nullptr, false);
            glGenFramebuffers(1, &blurFbo[i]);
            glBindFramebuffer(GL_FRAMEBUFFER, blurFbo[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, blurTex[i], 0);
        }
        blurSize = small;
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    // The passes into the blur targets replace what is there; blending would mix in the previous
    // frame's glow.
    glDisable(GL_BLEND);
    glUseProgram(postProgram);
    glBindVertexArray(postVao);
    glUniform1i(postU.tex, 0);
    const GLint mode = postU.mode, step = postU.step;
    // The blur's step in texels of the small target. A diffusion of 7 gives 1.5, so the fourth and
    // last tap lies 6 small texels out, about 24 pixels at full size. Values above 10 are held at
    // 10.
    const float spread = std::clamp(diffusion, 0.0f, 10.0f) / 7.0f * 1.5f;
    // Draws one full-screen triangle from a texture into a blur target. The source must not be the
    // texture attached to that target, as GL leaves reading and writing the same one undefined.
    auto pass = [&](int into, GLuint from, int kind, glm::vec2 along) {
        glBindFramebuffer(GL_FRAMEBUFFER, blurFbo[into]);
        glViewport(0, 0, small.x, small.y);
        glBindTexture(GL_TEXTURE_2D, from);
        glUniform1i(mode, kind);
        glUniform2f(step, along.x, along.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // Bright parts go into target 0, the horizontal blur into 1 and the vertical blur back into 0,
    // so the finished glow is in blurTex[0]. Splitting the blur takes 9 + 9 reads per texel
    // instead of 81.
    pass(0, worldTex, 0, {0, 0});
    pass(1, blurTex[0], 1, {spread / static_cast<float>(small.x), 0});
    pass(0, blurTex[1], 1, {0, spread / static_cast<float>(small.y)});

    // Back to the frame's framebuffer, with the viewport and scissor of the letterbox that the
    // passes above replaced; the interface drawn next relies on both.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glEnable(GL_BLEND);
    // The world's colour is already multiplied by its coverage, so it is added as it stands. White
    // at half coverage is stored as 0.5 with alpha 0.5; over a backdrop of 0.2 it gives 0.5 + 0.2
    // * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, worldTex);
    glUniform1i(mode, 3);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The glow is purely added: it brightens the picture and hides nothing, also beyond the edges
    // of the objects.
    glBlendFunc(GL_ONE, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, blurTex[0]);
    glUniform1i(mode, 2);
    glUniform1f(postU.strength, 0.6f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Goes back to the blending the scene and interface passes use.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
}

// Draws one frame and resets the statistics. The caller has the context current and presents the
// result; nothing is swapped here. Letterbox and drawable height are kept in members, and
// ReadPixels relies on the latter.
void GlRenderer::Render(int drawableWidth, int drawableHeight, const UiFrame& ui) {
    Impl& m = *impl_;
    stats_ = {};
    drawableHeight_ = drawableHeight;
    // The bloom's passes bind targets of their own and come back to this one.
    glBindFramebuffer(GL_FRAMEBUFFER, m.target);
    letterbox_ = Letterbox::Fit(drawableWidth, drawableHeight, Letterbox::kReferenceCanvas);
    const Letterbox& box = letterbox_;
    // The letterbox counts y from the top, GL from the bottom. In a drawable 1000 high, a box at y
    // 100 with height 700 has its lower edge at 1000 - 800 = 200.
    int bottom = drawableHeight - (box.y + box.height);

    // A clear ignores the viewport but obeys the scissor, so the scissor must be off for the bars
    // to cover the whole drawable.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(kBars.r, kBars.g, kBars.b, kBars.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A drawable without area, such as a minimised window's, ends here with zeroed statistics.
    if (box.width <= 0 || box.height <= 0) return;
    glViewport(box.x, bottom, box.width, box.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, bottom, box.width, box.height);

    // The interface's triangles go up once; the backdrop canvases are drawn
    // before the 3-D pass, the rest on top of it.
    auto tu = SteadyClock::now();
    // Glyphs added since the last frame must be on the GPU before the first batch that samples the
    // atlas, so this comes ahead of both interface passes.
    if (m.atlas.dirty()) {
        glBindTexture(GL_TEXTURE_2D, m.atlasTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, GlyphAtlas::kSize, GL_RGBA, GL_UNSIGNED_BYTE,
                        m.atlas.pixels().data());
        m.atlas.MarkClean();
    }
    if (!ui.vertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, m.uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)), ui.vertices.data(),
                     GL_STREAM_DRAW);
    }
    // Batches before this index belong to the backdrop. The clamp keeps both drawUi ranges inside
    // the list whatever the frame says.
    const int behind = std::clamp(ui.behindScene, 0, static_cast<int>(ui.batches.size()));
    // Draws a range of batches in list order, later ones on top. It sets its own program, blending
    // and vertex array, because the scene pass between its two calls changes them.
    auto drawUi = [&](int from, int to) {
        if (from >= to) return;
        glUseProgram(m.uiProgram);
        glUniform2f(m.uCanvas, box.canvas.x, box.canvas.y);
        glUniform1i(m.uUiTex, 0);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(m.uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, m.uiVbo);
        glActiveTexture(GL_TEXTURE0);
        float ppu = box.PixelsPerUnit();
        for (int i = from; i < to; ++i) {
            const UiBatch& b = ui.batches[static_cast<std::size_t>(i)];
            // Clips are canvas rectangles; the canvas's own edge always clips.
            glm::ivec4 sc{box.x, bottom, box.width, box.height};
            if (b.clipped) {
                // Left and lower edges round down, right and upper edges up, so a partly covered
                // pixel is kept. At 0.5 pixels per unit a clip from 3 to 8 covers 1.5 to 4, which
                // becomes pixels 1 to 4.
                int x0 = box.x + static_cast<int>(std::floor(b.clip.x * ppu));
                int y0 = bottom + static_cast<int>(std::floor(b.clip.y * ppu));
                int x1 = box.x + static_cast<int>(std::ceil((b.clip.x + b.clip.z) * ppu));
                int y1 = bottom + static_cast<int>(std::ceil((b.clip.y + b.clip.w) * ppu));
                // Width and height are held at 0 or more, since glScissor rejects negative sizes
                // and would leave the previous batch's clip in force.
                sc = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            }
            glScissor(sc.x, sc.y, sc.z, sc.w);
            // A batch without a picture of its own samples the glyph atlas.
            glBindTexture(GL_TEXTURE_2D, b.texture ? m.Texture(b.texture) : m.atlasTexture);
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
            ++stats_.uiDrawCalls;
        }
        glBindVertexArray(0);
        // The last batch may have left a narrow clip behind; the scene pass needs the full
        // letterbox again.
        glScissor(box.x, bottom, box.width, box.height);
    };

    // The 3-D pass.
    Camera* camera = Camera::main();
    const MobilePostProcessing* post = camera ? camera->gameObject()->GetComponent<MobilePostProcessing>() : nullptr;
    // The camera's object must carry the effect, enabled and with a positive diffusion. So bloom
    // implies that camera and post are not null, which the EndWorld call relies on.
    const bool bloom = post && post->enabled() && post->bloomDiffusion > 0.0f;
    glm::vec4 background = camera ? camera->backgroundColor : kCanvasBackground;
    glClearColor(background.r, background.g, background.b, 1.0f);
    // The scissor is on by now, so this fills just the letterbox and leaves the bars as they are.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawUi(0, behind);
    auto t0 = SteadyClock::now();
    // From here to EndWorld drawing goes to the world's own target; the backdrop drawn before
    // stays in the frame's framebuffer and gets no glow.
    if (bloom) m.BeginWorld(box.width, box.height);
    if (camera) {
        std::vector<SceneItem> opaque, blended;
        glm::vec3 eye = camera->transform()->position();
        glm::vec3 forward = camera->transform()->forward();
        Light* sun = nullptr;
        std::vector<Light*> points;
        for (auto& [id, c] : World::Get().AllComponents()) {
            if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
                if (!Live(mr)) continue;
                std::shared_ptr<Mesh> mesh = mr->mesh();
                const Material* mat = mr->drawnMaterial();
                if (!mesh) continue;
                SceneItem it{mr, mesh.get(), mesh, mat, mr->transform()->LocalToWorldMatrix(), glm::vec4(1.0f),
                             mat ? mat->mainTexture : nullptr, glm::dot(mr->transform()->position() - eye, forward)};
                // The material's alpha decides the pass; the texture's alpha is not looked at. A
                // mesh without a material counts as opaque.
                bool transparent = mat && mat->color.a < 0.999f;
                (transparent ? blended : opaque).push_back(std::move(it));
            } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
                if (!Live(sr) || !sr->sprite || sr->sprite->empty()) continue;
                // Pixels divided by pixels per unit: a sprite 200 pixels wide at 100 per unit is 2
                // units wide. The depth of 1 keeps the matrix invertible for the normals.
                glm::vec3 size(sr->sprite->width() / sr->pixelsPerUnit, sr->sprite->height() / sr->pixelsPerUnit, 1.0f);
                SceneItem it{sr, m.spriteQuad.get(), m.spriteQuad, nullptr,
                             sr->transform()->LocalToWorldMatrix() * glm::scale(glm::mat4(1.0f), size), sr->color,
                             sr->sprite, glm::dot(sr->transform()->position() - eye, forward)};
                // Sprites go to the blended list whatever their colour, as their pictures may have
                // transparent pixels.
                blended.push_back(std::move(it));
            } else if (auto* light = dynamic_cast<Light*>(c)) {
                if (!Live(light)) continue;
                if (light->type == Light::Type::Directional) {
                    // The shader takes a single sun, so the strongest directional light wins; on a
                    // tie the one met first stays.
                    if (!sun || light->intensity > sun->intensity) sun = light;
                } else if (points.size() < static_cast<std::size_t>(std::clamp(QualitySettings::values().pixelLightCount, 0, SceneUniforms::kPoints))) {
                    // Lights of another type than directional are handled as point lights. Once
                    // the quality setting's count is reached, at most 4, further ones are dropped
                    // in the order met, not by distance or strength.
                    points.push_back(light);
                }
            }
        }
        for (const SceneExtra& e : extras_) {
            // Extras carry their own matrix instead of a transform; its fourth column is the
            // position. Their tint counts towards transparency: a tint alpha of 0.5 on an opaque
            // material lands in the blended list.
            if (!e.mesh) continue;
            SceneItem it{nullptr, e.mesh.get(), e.mesh, e.material.get(), e.model, e.tint,
                         e.material ? e.material->mainTexture : nullptr,
                         glm::dot(glm::vec3(e.model[3]) - eye, forward)};
            bool transparent = e.tint.a * (e.material ? e.material->color.a : 1.0f) < 0.999f;
            (transparent ? blended : opaque).push_back(std::move(it));
        }
        // Farthest first, because blending is right just when what lies behind has already been
        // drawn. Opaque items need no order, as the depth test settles them.
        std::sort(blended.begin(), blended.end(), [](const SceneItem& a, const SceneItem& b) { return a.depth > b.depth; });

        glUseProgram(m.sceneProgram);
        // Projection after view, since glm multiplies column vectors from the right. Both matrices
        // are built once for all items of the frame.
        glm::mat4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
        const SceneUniforms& u = m.scene;
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform1i(u.tex, 0);
        glUniform3fv(u.ambient, 1, glm::value_ptr(Light::ambient()));
        // A scene without a directional light is lit from above and behind
        // the camera, so its surfaces still read.
        glm::vec3 sunDir = sun ? sun->transform()->forward() : glm::normalize(glm::vec3(0.3f, -1.0f, 0.6f));
        glm::vec3 sunColor = sun ? sun->color * sun->intensity : glm::vec3(0.75f);
        glUniform3fv(u.sunDir, 1, glm::value_ptr(sunDir));
        glUniform3fv(u.sunColor, 1, glm::value_ptr(sunColor));
        glUniform1i(u.pointCount, static_cast<GLint>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            glm::vec3 pos = points[i]->transform()->position(), col = points[i]->color * points[i]->intensity;
            glUniform3fv(u.pointPos[i], 1, glm::value_ptr(pos));
            glUniform3fv(u.pointColor[i], 1, glm::value_ptr(col));
            // The shader divides by the range, so a range of 0 must not reach it.
            glUniform1f(u.pointRange[i], std::max(points[i]->range, 0.01f));
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        // Uploads the mesh if needed, sets the uniforms that differ per item and draws it. It
        // relies on the program, the lights and the active texture unit set above.
        auto draw = [&](const SceneItem& it) {
            GpuMesh* g = m.Upload(it.keep);
            if (!g) return;
            const Material* mat = it.material;
            glm::vec4 color = (mat ? mat->color : glm::vec4(1.0f)) * it.tint;
            // Items without a material, such as sprites, are drawn unlit in their own colours.
            bool lit = mat ? mat->shader == Material::Shader::Lit : false;
            float glow = mat ? mat->GetFloat(kGlow) : 0.0f;
            // The Glow shader has no program of its own: it is unlit drawing with a glow of at
            // least 0.6, so its colour comes out at 1.6 times or more before clamping.
            if (mat && mat->shader == Material::Shader::Glow) glow = std::max(glow, 0.6f);
            glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(it.model));
            // The inverse transpose keeps normals at right angles to the surface under uneven
            // scale. With x scaled by 2, a normal's x part is halved, and the shader normalises
            // the result.
            glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
            glUniformMatrix3fv(u.normal, 1, GL_FALSE, glm::value_ptr(normal));
            glUniform4fv(u.color, 1, glm::value_ptr(color));
            glUniform1i(u.lit, lit ? 1 : 0);
            glUniform1f(u.glow, glow);
            glBindTexture(GL_TEXTURE_2D, m.Texture(it.texture));
            glBindVertexArray(g->vao);
            // The null pointer is an offset of 0 into the index buffer recorded in the vertex
            // array.
            glDrawElements(GL_TRIANGLES, g->indices, GL_UNSIGNED_INT, nullptr);
            ++stats_.sceneDrawCalls;
        };
        glDepthMask(GL_TRUE);
        for (const SceneItem& it : opaque) draw(it);
        // Blended items are still hidden by opaque ones in front but write no depth, so they do
        // not cut holes into each other.
        glDepthMask(GL_FALSE);
        for (const SceneItem& it : blended) draw(it);
        // The mask also governs glClear. Left off, the next frame's depth clear would have no
        // effect.
        glDepthMask(GL_TRUE);
        // The bloom and interface passes draw flat triangles that must not be tested against the
        // scene's depth.
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }

    // The post effect of the camera, on the world only: the backdrop does
    // not glow and the interface stays crisp.
    if (bloom) m.EndWorld(m.target, box.x, bottom, box.width, box.height, post->bloomDiffusion);
    auto t1 = SteadyClock::now();

    // The interface pass on top.
    drawUi(behind, static_cast<int>(ui.batches.size()));
    stats_.uiVertices = static_cast<int>(ui.vertices.size());
    auto t2 = SteadyClock::now();
    stats_.sceneMs = Ms(t0, t1);
    // Interface time is the upload with the backdrop plus the pass on top; the bloom counts as
    // scene time. These are the CPU's times for issuing the calls, as GL may carry them out later.
    stats_.uiMs = Ms(tu, t0) + Ms(t1, t2);
    glDisable(GL_SCISSOR_TEST);
}

// Reads RGBA rows, top row first, from the framebuffer bound for reading. It uses the drawable
// height of the last Render, so it must follow one at the same size.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int x, int y, int width, int height) const {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom; callers count from the top.
    std::vector<std::uint8_t> flipped(rows.size());
    // Turns the top-based y into GL's lower edge: with a drawable 100 high, y 10 and height 20
    // start at row 70. The loop then copies the rows in reverse order.
    glReadPixels(x, drawableHeight_ - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    for (int r = 0; r < height; ++r)
        std::copy_n(&flipped[static_cast<std::size_t>(height - 1 - r) * width * 4], static_cast<std::size_t>(width) * 4,
                    &rows[static_cast<std::size_t>(r) * width * 4]);
    return rows;
}

// Renders a frame into a framebuffer of its own and returns its pixels, top row first. The buffers
// are kept for the next call and get new storage just when the size changes.
std::vector<std::uint8_t> GlRenderer::RenderOffscreen(int width, int height, const UiFrame& ui) {
    Impl& m = *impl_;
    if (!m.fbo) {
        glGenFramebuffers(1, &m.fbo);
        glGenRenderbuffers(1, &m.fboColor);
        glGenRenderbuffers(1, &m.fboDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
    if (m.fboSize != glm::ivec2(width, height)) {
        glBindRenderbuffer(GL_RENDERBUFFER, m.fboColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, m.fboDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.fboColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.fboDepth);
        m.fboSize = {width, height};
    }
    // Render binds the target itself, at its start and again after the bloom, so binding the
    // framebuffer here would not be enough.
    m.target = m.fbo;
    Render(width, height, ui);
    // Must come before the window's framebuffer is bound again, since ReadPixels takes whatever is
    // bound.
    std::vector<std::uint8_t> pixels = ReadPixels(0, 0, width, height);
    // Later calls to Render draw to the window again.
    m.target = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

} // namespace engine
