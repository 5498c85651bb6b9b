#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
constexpr float kEpsilon = 1e-6f;

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

void Triangle(std::vector<UiVertex>& out, const glm::mat3& m, const glm::vec2 (&p)[3], const glm::vec2 (&uv)[3],
              glm::vec4 color) {
    for (int i = 0; i < 3; ++i) out.push_back({Apply(m, p[i]), uv[i], color});
}

// A point of the unit square mapped into a rectangle.
glm::vec2 Lerp(Rect r, glm::vec2 t) { return r.min() + t * r.size(); }

// Where a ray from p (inside or on the unit square) leaves it.
glm::vec2 Exit(glm::vec2 p, glm::vec2 d) {
    float t = 1e9f;
    for (int a = 0; a < 2; ++a) {
        if (d[a] > kEpsilon) t = std::min(t, (1.0f - p[a]) / d[a]);
        else if (d[a] < -kEpsilon) t = std::min(t, -p[a] / d[a]);
    }
    return glm::clamp(p + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

// The filled wedge of a radial fill, in the unit square: a fan around the
// centre from angle lo to hi (degrees, counter-clockwise), through every
// corner in between so the edge follows the square.
void RadialFan(std::vector<UiVertex>& out, const glm::mat3& m, Rect rect, Rect uv, glm::vec2 centre,
               float lo, float hi, glm::vec4 color) {
    if (hi - lo <= kEpsilon) return;
    std::vector<float> angles{lo, hi};
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        glm::vec2 d = corner - centre;
        if (glm::length(d) < kEpsilon) continue;
        float a = glm::degrees(std::atan2(d.y, d.x));
        // Bring the corner's angle into [lo, lo + 360).
        a = lo + std::fmod(std::fmod(a - lo, 360.0f) + 360.0f, 360.0f);
        if (a > lo && a < hi) angles.push_back(a);
        if (a + 360.0f < hi) angles.push_back(a + 360.0f);
    }
    std::sort(angles.begin(), angles.end());
    auto at = [&](float deg) {
        float r = glm::radians(deg);
        return Exit(centre, {std::cos(r), std::sin(r)});
    };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        if (angles[i + 1] - angles[i] <= kEpsilon) continue;
        glm::vec2 t[3] = {centre, at(angles[i]), at(angles[i + 1])};
        glm::vec2 p[3], u[3];
        for (int k = 0; k < 3; ++k) p[k] = Lerp(rect, t[k]), u[k] = Lerp(uv, t[k]);
        Triangle(out, m, p, u, color);
    }
}

void Filled(std::vector<UiVertex>& out, const ui::Image& image, const glm::mat3& m, Rect rect, glm::vec4 color) {
    using Method = ui::Image::FillMethod;
    float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    Rect uv{0, 0, 1, 1};
    switch (image.fillMethod) {
    case Method::Horizontal:
    case Method::Vertical: {
        int axis = image.fillMethod == Method::Horizontal ? 0 : 1;
        Rect part = rect, partUv = uv;
        float* pos = axis == 0 ? &part.x : &part.y;
        float* len = axis == 0 ? &part.width : &part.height;
        float* upos = axis == 0 ? &partUv.x : &partUv.y;
        float* ulen = axis == 0 ? &partUv.width : &partUv.height;
        if (image.fillOrigin == 1) *pos += *len * (1.0f - f), *upos += 1.0f - f;
        *len *= f, *ulen = f;
        UiMesh::Quad(out, m, part, partUv, color);
        return;
    }
    case Method::Radial90:
    case Method::Radial180:
    case Method::Radial360: {
        int origin = image.fillOrigin & 3;
        glm::vec2 centre;
        float sweep, start; // the clockwise fill starts at `start` and turns by -sweep
        if (image.fillMethod == Method::Radial90) {
            static const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            centre = corners[origin], sweep = 90.0f, start = 90.0f - 90.0f * origin;
        } else if (image.fillMethod == Method::Radial180) {
            static const glm::vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            centre = edges[origin], sweep = 180.0f, start = 180.0f - 90.0f * origin;
        } else {
            centre = {0.5f, 0.5f}, sweep = 360.0f, start = -90.0f + 90.0f * origin;
        }
        float lo, hi;
        if (image.fillClockwise) hi = start, lo = start - sweep * f;
        else lo = start - sweep, hi = lo + sweep * f;
        RadialFan(out, m, rect, uv, centre, lo, hi, color);
        return;
    }
    }
}

// One axis of a bordered picture: the pieces along it, where they stand and
// which part of the picture (0 to 1) each shows.
struct Span {
    float p0, p1, u0, u1;
};

// The borders keep their size (shrunk together when they do not fit); the
// centre is stretched, or repeated at the picture's own size when tiled.
std::vector<Span> BorderSpans(float start, float length, float lo, float hi, float picture, bool tile) {
    // A repeat count past this stretches the tiles instead: a huge rectangle
    // over a tiny centre must not become thousands of quads.
    constexpr float kMaxTiles = 64.0f;
    float edge = lo + hi;
    float shrink = edge > length && edge > 0 ? length / edge : 1.0f;
    float a = start + lo * shrink, b = start + length - hi * shrink;
    float cu0 = lo / picture, cu1 = 1 - hi / picture;
    std::vector<Span> spans{{start, a, 0, cu0}};
    float centre = picture - edge;
    if (!tile || centre <= kEpsilon) {
        spans.push_back({a, b, cu0, cu1});
    } else {
        float step = std::max(centre, (b - a) / kMaxTiles);
        // Counted, not summed: far from the origin a small step could leave
        // a running sum where it was.
        for (int i = 0; i <= static_cast<int>(kMaxTiles); ++i) {
            float x = a + static_cast<float>(i) * step;
            if (x >= b - kEpsilon) break;
            float end = std::min(x + step, b);
            spans.push_back({x, end, cu0, cu0 + (end - x) / step * (cu1 - cu0)});
        }
    }
    spans.push_back({b, start + length, cu1, 1});
    return spans;
}

void Bordered(std::vector<UiVertex>& out, const Texture2D& sprite, const glm::mat3& m, Rect rect, glm::vec4 color,
              bool tile) {
    glm::vec4 b = sprite.border; // left, bottom, right, top
    auto xs = BorderSpans(rect.x, rect.width, b.x, b.z, static_cast<float>(sprite.width()), tile);
    auto ys = BorderSpans(rect.y, rect.height, b.y, b.w, static_cast<float>(sprite.height()), tile);
    for (const Span& y : ys)
        for (const Span& x : xs) {
            Rect part{x.p0, y.p0, x.p1 - x.p0, y.p1 - y.p0};
            if (part.width <= kEpsilon || part.height <= kEpsilon) continue;
            UiMesh::Quad(out, m, part, {x.u0, y.u0, x.u1 - x.u0, y.u1 - y.u0}, color);
        }
}
} // namespace

bool UiMesh::Visible(const glm::mat3& m, Rect local) {
    if (local.width <= 0.0f || local.height <= 0.0f) return false;
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return std::abs(det) * local.width * local.height > kEpsilon;
}

void UiMesh::Quad(std::vector<UiVertex>& out, const glm::mat3& m, Rect r, Rect uv, glm::vec4 color) {
    glm::vec2 p[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    glm::vec2 u[4] = {uv.min(), {uv.x + uv.width, uv.y}, uv.max(), {uv.x, uv.y + uv.height}};
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({Apply(m, p[i]), u[i], color});
}

Rect UiMesh::FitAspect(Rect local, glm::vec2 pictureSize, glm::vec2 pivot) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || local.width <= 0 || local.height <= 0) return local;
    float pictureAspect = pictureSize.x / pictureSize.y, rectAspect = local.width / local.height;
    Rect r = local;
    if (pictureAspect > rectAspect) {
        r.height = local.width / pictureAspect;
        r.y += (local.height - r.height) * pivot.y;
    } else {
        r.width = local.height * pictureAspect;
        r.x += (local.width - r.width) * pivot.x;
    }
    return r;
}

void UiMesh::Image(std::vector<UiVertex>& out, const ui::Image& image, const glm::mat3& m, Rect local,
                   glm::vec4 color) {
    using Type = ui::Image::Type;
    if (!Visible(m, local)) return;
    const Texture2D* sprite = image.sprite && !image.sprite->empty() ? image.sprite.get() : nullptr;
    glm::vec2 size = sprite ? glm::vec2(sprite->width(), sprite->height()) : glm::vec2(0.0f);
    Rect rect = local;
    if (sprite && image.preserveAspect && (image.type == Type::Simple || image.type == Type::Filled)) {
        glm::vec2 pivot(0.5f);
        if (auto* rt = image.rectTransform()) pivot = rt->pivot;
        rect = FitAspect(local, size, pivot);
    }
    switch (image.type) {
    case Type::Simple: Quad(out, m, rect, {0, 0, 1, 1}, color); return;
    case Type::Filled: Filled(out, image, m, rect, color); return;
    case Type::Sliced:
        if (sprite && sprite->border != glm::vec4(0.0f)) Bordered(out, *sprite, m, rect, color, false);
        else Quad(out, m, rect, {0, 0, 1, 1}, color);
        return;
    case Type::Tiled:
        // With borders only the centre repeats; the texture need not wrap.
        if (sprite && sprite->border != glm::vec4(0.0f)) Bordered(out, *sprite, m, rect, color, true);
        else if (sprite) Quad(out, m, rect, {0, 0, rect.width / size.x, rect.height / size.y}, color);
        else Quad(out, m, rect, {0, 0, 1, 1}, color);
        return;
    }
}

} // namespace engine::ui
