/*
 * Names, makes and plays the curves that coin icons follow: PathKey gives the key, PathFor the
 * cached points and Hop the chain of tweens over them.
 */
#include "run/CoinFlight.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "run/GetPointPath.h"

namespace CoinFlight {

std::string PathKey(float value) {
    char text[32];
    // -2.4f widened to double is about -2.4000001; seven digits drop that tail and give -2.4.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

const std::vector<glm::vec3>& PathFor(const std::string& key, glm::vec3 start, glm::vec3 end) {
    static const std::vector<glm::vec3> none;
    GetPointPath* paths = GetPointPath::Instance();
    if (!paths) return none;
    return paths->GetOrAddPath(key, [&] {
        // Runs on a miss only, so later calls with the key get the first curve whatever start and
        // end they pass.
        const float x = engine::Random::Range(std::min(end.x, start.x), std::max(end.x, start.x));
        const float y = engine::Random::Range(std::min(end.y, start.y), std::max(end.y, start.y));
        return paths->GetBeizerList(start, {x, y, 0.0f}, end);
    });
}

void Hop(engine::ui::RectTransform* icon, const std::vector<glm::vec3>& path, float stepSeconds,
         const engine::Object* owner, std::function<void()> done) {
    // done still runs when there is nothing to move, so cleanup placed in it is not lost.
    if (!icon || path.empty()) {
        if (done) done();
        return;
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto tween = engine::tween::AnchorPos(icon, {path[i].x, path[i].y}, stepSeconds)
                         .SetDelay(stepSeconds * static_cast<float>(i))
                         .SetLink(owner);
        if (i + 1 == path.size() && done) tween.OnComplete(std::move(done));
    }
}

} // namespace CoinFlight
