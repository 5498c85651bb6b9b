#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture2D.h"
#include "engine/render/UiVertex.h"

namespace engine {

// A run of interface triangles drawn with one texture and one clip.
struct UiBatch {
    std::shared_ptr<Texture2D> texture; // null: the glyph atlas (text and plain colour)
    bool clipped = false;
    glm::vec4 clip{0.0f}; // x, y, width, height in canvas units
    int first = 0, count = 0;
};

// The interface of one frame as the renderer draws it, back to front, in
// canvas units (y up). Consecutive triangles that share a texture and a
// clip join one batch, so widgets do not cost a draw call each.
struct UiFrame {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
    // The first this many batches are drawn before the 3-D scene: the
    // canvases sorted below 0 (a backdrop behind the world).
    int behindScene = 0;

    void Clear() { vertices.clear(), batches.clear(), behindScene = 0; }
    // What is added from now on is drawn over the 3-D scene.
    void EndBehindScene() { behindScene = static_cast<int>(batches.size()); }
    // Closes the triangles added since `before` into the current batch.
    void Close(std::size_t before, const std::shared_ptr<Texture2D>& texture, bool clipped, glm::vec4 clip) {
        int added = static_cast<int>(vertices.size() - before);
        if (added == 0) return;
        if (static_cast<int>(batches.size()) > behindScene) {
            UiBatch& last = batches.back();
            if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip) &&
                last.first + last.count == static_cast<int>(before)) {
                last.count += added;
                return;
            }
        }
        batches.push_back({texture, clipped, clip, static_cast<int>(before), added});
    }
};

} // namespace engine
