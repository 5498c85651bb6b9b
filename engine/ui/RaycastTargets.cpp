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
// (active or not: switching objects on and off leaves the shape alone), and
// before them the canvas's ancestors (for their canvas groups only).
struct Node {
    const Transform* t;
    const RectTransform* rt; // null: the parent's rectangle passes through
    int parent;              // -1 above the first node
    int end;                 // one past the last node of its subtree
    int mask;                // nearest node at or above with an enabled mask, inside the tree; -1 none
    int group;               // nearest node at or above with enabled canvas groups; -1 none
    int groupsBegin, groupsEnd;
    int targetsBegin, targetsEnd;
};

struct Target {
    Graphic* graphic;
    int node;
    int canvas; // index into Tree::canvases
    int depth;  // drawing order over all canvases, counted as the walk goes
};

struct SortCanvas {
    Canvas* canvas;
    int parent; // the canvas it sorts with unless it overrides sorting; -1 at the root
};

struct Tree {
    std::uint64_t stamp = 0;
    bool root = false; // a root canvas when built
    int canvasNode = 0;
    int depthCount = 0; // graphics the walk counted
    std::vector<Node> nodes;
    std::vector<CanvasGroup*> groups;
    std::vector<Target> targets;
    std::vector<SortCanvas> canvases;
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

int FirstEnabledCanvas(const Tree& tree, const GameObject* go) {
    for (auto* c : go->GetComponents<Canvas>())
        if (c->enabled())
            for (int i = 0; i < static_cast<int>(tree.canvases.size()); ++i)
                if (tree.canvases[i].canvas == c) return i;
    return -1;
}

void AddNode(Tree& tree, const Transform* t, int parent, bool inside) {
    Node n{t, dynamic_cast<const RectTransform*>(t), parent, 0, -1, -1, 0, 0, 0, 0};
    if (parent >= 0) {
        n.mask = tree.nodes[parent].mask;
        n.group = tree.nodes[parent].group;
    }
    const int self = static_cast<int>(tree.nodes.size());
    n.groupsBegin = static_cast<int>(tree.groups.size());
    for (auto* g : t->gameObject()->GetComponents<CanvasGroup>())
        if (g->enabled()) tree.groups.push_back(g);
    n.groupsEnd = static_cast<int>(tree.groups.size());
    if (n.groupsEnd > n.groupsBegin) n.group = self;
    if (inside && n.rt)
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
    AddNode(tree, t, parent, true);
    const int self = static_cast<int>(tree.nodes.size()) - 1;
    // The canvas's own object sorts by its own order; a nested canvas's
    // parent is found once the walk is done.
    const int sortParent = self == tree.canvasNode ? -1 : -2;
    for (auto* c : go->GetComponents<Canvas>())
        if (c->enabled()) {
            tree.canvases.push_back({c, sortParent});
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
    tree.groups.clear();
    tree.targets.clear();
    tree.canvases.clear();
    tree.depthCount = 0;
    GameObject* go = root->gameObject();
    tree.root = root->isRootCanvas();
    if (!tree.root) return;
    std::vector<const Transform*> above;
    for (const Transform* p = go->transform()->parent(); p; p = p->parent()) above.push_back(p);
    int parent = -1;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        AddNode(tree, *it, parent, false);
        parent = static_cast<int>(tree.nodes.size()) - 1;
    }
    tree.canvasNode = static_cast<int>(tree.nodes.size());
    tree.canvases.push_back({root, -1});
    Walk(tree, go->transform(), parent, 0);
    if (static_cast<int>(tree.nodes.size()) <= tree.canvasNode) {
        tree.root = false; // its object is on its way out
        return;
    }
    // A nested canvas sorts with the first enabled canvas of the nearest
    // object above it that has one (Canvas::Of).
    for (SortCanvas& c : tree.canvases) {
        if (c.parent != -2) continue;
        c.parent = 0;
        const Transform* p = c.canvas->transform()->parent();
        for (; p; p = p->parent())
            if (int i = FirstEnabledCanvas(tree, p->gameObject()); i >= 0) {
                c.parent = i;
                break;
            }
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
    if (i == tree.canvasNode)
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

// The canvas groups from the node up, as CanvasGroup::EffectiveBlocksRaycasts.
bool BlocksRaycasts(const Tree& tree, int group) {
    bool on = true;
    for (int g = group; g >= 0; g = tree.nodes[g].parent >= 0 ? tree.nodes[tree.nodes[g].parent].group : -1) {
        const Node& n = tree.nodes[g];
        bool stop = false;
        for (int i = n.groupsBegin; i < n.groupsEnd; ++i) {
            on = on && tree.groups[i]->blocksRaycasts;
            stop = stop || tree.groups[i]->ignoreParentGroups;
        }
        if (stop) break;
    }
    return on;
}

int SortingOrder(const Tree& tree, int canvas) {
    int c = canvas;
    while (tree.canvases[c].parent >= 0 && !tree.canvases[c].canvas->overrideSorting) c = tree.canvases[c].parent;
    return tree.canvases[c].canvas->sortingOrder;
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
        const int end = tree.nodes[tree.canvasNode].end;
        for (int i = tree.canvasNode; i < end;) {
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
                if (!BlocksRaycasts(tree, node.group) || !g->HitTest(screen)) continue;
                if (tree.ordered[t.canvas] != tree.call) {
                    tree.ordered[t.canvas] = tree.call;
                    tree.orders[t.canvas] = SortingOrder(tree, t.canvas);
                }
                out.push_back({g->gameObject(), g, tree.canvases[t.canvas].canvas, tree.orders[t.canvas],
                               depthBase + t.depth});
            }
            ++i;
        }
        depthBase += tree.depthCount;
    }
}

void RaycastTargets::Reset() { S().trees.clear(); }

} // namespace engine::ui
