#include "engine/ui/RaycastTargets.h"

#include <cstdint>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/ShutdownHook.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// One object of a kept tree: the canvas's object and everything under it
// (active or not: switching objects on and off leaves the shape alone).
struct Node {
    const Transform* t;
    const RectTransform* rt; // null: the parent's rectangle passes through
    int parent;              // -1 above the first node
    int end;                 // one past the last node of its subtree
    int mask;                // nearest node at or above with an enabled mask; -1 none
    int targetsBegin, targetsEnd;
};

struct Target {
    Graphic* graphic;
    int node;
    int canvas; // index into Tree::canvases
    int depth;  // drawing order over all canvases, counted as the walk goes
};

struct Tree {
    std::uint64_t stamp = 0;
    bool root = false; // a root canvas when built
    int depthCount = 0; // graphics the walk counted
    std::vector<Node> nodes;
    std::vector<Target> targets;
    std::vector<Canvas*> canvases;
    // Per hit test, reused: rectangles laid out so far and masks tested.
    std::uint64_t call = 0;
    std::vector<std::uint64_t> mapped, maskTested;
    std::vector<RectTransform::ScreenMap> maps;
    std::vector<char> maskInside;
    std::vector<int> orders;
    std::vector<std::uint64_t> ordered;
};

struct State {
    std::unordered_map<ObjectId, Tree> trees; // by canvas id
    std::uint64_t calls = 0;
};

State& S() {
    static State state;
    static const ShutdownHook hook([] { RaycastTargets::Reset(); });
    return state;
}

void AddNode(Tree& tree, const Transform* t, int parent) {
    Node n{t, dynamic_cast<const RectTransform*>(t), parent, 0, -1, 0, 0};
    if (parent >= 0) n.mask = tree.nodes[parent].mask;
    const int self = static_cast<int>(tree.nodes.size());
    if (n.rt)
        for (auto* m : t->gameObject()->GetComponents<RectMask2D>())
            if (m->enabled()) n.mask = self;
    n.end = self + 1;
    tree.nodes.push_back(n);
}

// The walk of a hit test, recorded: the same objects and graphics in the
// same order; a hit test skips the subtrees that are switched off.
void Walk(Tree& tree, const Transform* t, int parent, int canvas) {
    GameObject* go = t->gameObject();
    if (go->IsDestroying()) return;
    AddNode(tree, t, parent);
    const int self = static_cast<int>(tree.nodes.size()) - 1;
    // A graphic sorts by the nearest enabled canvas at or above it.
    for (auto* c : go->GetComponents<Canvas>())
        if (c->enabled()) {
            tree.canvases.push_back(c);
            canvas = static_cast<int>(tree.canvases.size()) - 1;
        }
    tree.nodes[self].targetsBegin = static_cast<int>(tree.targets.size());
    for (auto* g : go->GetComponents<Graphic>()) {
        const int depth = tree.depthCount++;
        if (g->enabled() && g->rectTransform()) tree.targets.push_back({g, self, canvas, depth});
    }
    tree.nodes[self].targetsEnd = static_cast<int>(tree.targets.size());
    for (const Transform* child : t->children()) Walk(tree, child, self, canvas);
    tree.nodes[self].end = static_cast<int>(tree.nodes.size());
}

void Build(Tree& tree, Canvas* root, std::uint64_t stamp) {
    tree.stamp = stamp;
    tree.nodes.clear();
    tree.targets.clear();
    tree.canvases.clear();
    tree.depthCount = 0;
    GameObject* go = root->gameObject();
    tree.root = root->isRootCanvas();
    if (!tree.root) return;
    tree.canvases.push_back(root);
    Walk(tree, go->transform(), -1, 0);
    if (tree.nodes.empty()) {
        tree.root = false; // its object is on its way out
        return;
    }
    const std::size_t n = tree.nodes.size();
    tree.mapped.assign(n, 0);
    tree.maskTested.assign(n, 0);
    tree.maps.resize(n);
    tree.maskInside.assign(n, 0);
    tree.orders.resize(tree.canvases.size());
    tree.ordered.assign(tree.canvases.size(), 0);
}

const RectTransform::ScreenMap& MapAt(Tree& tree, int i) {
    if (tree.mapped[i] == tree.call) return tree.maps[i];
    const Node& n = tree.nodes[i];
    RectTransform::ScreenMap m;
    if (i == 0)
        m = RectTransform::MapOf(n.t);
    else if (n.rt)
        m = RectTransform::ChildMap(MapAt(tree, n.parent), *n.rt);
    else
        m = MapAt(tree, n.parent);
    tree.maps[i] = m;
    tree.mapped[i] = tree.call;
    return tree.maps[i];
}

bool Clipped(Tree& tree, int mask, glm::vec2 point) {
    for (int m = mask; m >= 0; m = tree.nodes[m].parent >= 0 ? tree.nodes[tree.nodes[m].parent].mask : -1) {
        if (tree.maskTested[m] != tree.call) {
            tree.maskTested[m] = tree.call;
            tree.maskInside[m] = MapAt(tree, m).ScreenRect().Contains(point);
        }
        if (!tree.maskInside[m]) return true;
    }
    return false;
}

} // namespace

void RaycastTargets::Collect(glm::vec2 screen, std::vector<RaycastResult>& out) {
    State& s = S();
    const auto& all = Canvas::All();
    if (s.trees.size() > all.size() * 2 + 8) {
        // Forget the trees of canvases that are gone.
        std::unordered_map<ObjectId, Tree> kept;
        for (Canvas* c : all)
            if (auto it = s.trees.find(c->Id()); it != s.trees.end()) kept.emplace(c->Id(), std::move(it->second));
        s.trees.swap(kept);
    }
    int depthBase = 0;
    for (Canvas* canvas : all) {
        if (canvas->IsDestroying() || !canvas->enabled() || !canvas->gameObject()) continue;
        if (canvas->renderMode == RenderMode::WorldSpace) continue;
        Tree& tree = s.trees[canvas->Id()];
        const std::uint64_t stamp = canvas->transform()->TreeStamp();
        if (tree.stamp != stamp) Build(tree, canvas, stamp);
        if (!tree.root || !canvas->gameObject()->activeInHierarchy()) continue;
        tree.call = ++s.calls;
        const int end = tree.nodes[0].end;
        for (int i = 0; i < end;) {
            const Node& node = tree.nodes[i];
            if (!node.t->gameObject()->activeSelf()) {
                i = node.end;
                continue;
            }
            for (int k = node.targetsBegin; k < node.targetsEnd; ++k) {
                const Target& t = tree.targets[k];
                Graphic* g = t.graphic;
                if (!g->raycastTarget) continue;
                if (node.mask >= 0 && Clipped(tree, node.mask, screen)) continue;
                if (!MapAt(tree, i).ScreenRect().Contains(screen)) continue;
                // Only the few graphics under the point get here: the groups'
                // and canvases' walks up the tree cost little.
                if (!CanvasGroup::EffectiveBlocksRaycasts(g->gameObject()) || !g->HitTest(screen)) continue;
                if (tree.ordered[t.canvas] != tree.call) {
                    tree.ordered[t.canvas] = tree.call;
                    tree.orders[t.canvas] = tree.canvases[t.canvas]->EffectiveSortingOrder();
                }
                out.push_back({g->gameObject(), g, tree.canvases[t.canvas], tree.orders[t.canvas],
                               depthBase + t.depth});
            }
            ++i;
        }
        depthBase += tree.depthCount;
    }
}

void RaycastTargets::Reset() { S().trees.clear(); }

} // namespace engine::ui
