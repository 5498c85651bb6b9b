#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Object;
namespace ui {
class RectTransform;
}
} // namespace engine

// How a coin icon hops to a counter along a cached curve: the finish coins
// of the run and the award chest of the result screen share the keys of the
// curve cache and the hop.
namespace CoinFlight {
// A number as the path cache's key: the general format with up to seven
// significant digits ("-2.4", "0", "1.2", "1e+07").
std::string PathKey(float value);

// The cached path under key, made on a miss from start to end through a
// control point drawn (x first, then y) uniformly between the two.
const std::vector<glm::vec3>& PathFor(const std::string& key, glm::vec3 start, glm::vec3 end);

// Tweens the icon's anchored position to each point in turn, stepSeconds
// per point, point i starting after i * stepSeconds; done runs when the last
// one ends. The tweens belong to owner and stop with it.
void Hop(engine::ui::RectTransform* icon, const std::vector<glm::vec3>& path, float stepSeconds,
         const engine::Object* owner, std::function<void()> done);
} // namespace CoinFlight
