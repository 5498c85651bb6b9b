/*
 * Samples a quadratic curve into a list of points and keeps finished lists under text keys.
 */
#include "run/GetPointPath.h"

void GetPointPath::Init() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

std::vector<glm::vec3> GetPointPath::GetBeizerList(const glm::vec3& start, const glm::vec3& control,
                                                   const glm::vec3& end) const {
    std::vector<glm::vec3> points;
    // Also keeps a negative count from becoming a huge size in reserve.
    if (segmentNum <= 0) return points;
    points.reserve(static_cast<size_t>(segmentNum));
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        const float u = 1.0f - t;
        // With segmentNum 10, i = 5 gives t = u = 0.5 and weights 0.25, 0.5 and 0.25.
        points.push_back(u * u * start + 2.0f * u * t * control + t * t * end);
    }
    return points;
}

const std::vector<glm::vec3>& GetPointPath::GetOrAddPath(const std::string& key,
                                                         const std::function<std::vector<glm::vec3>()>& make) {
    auto found = paths.find(key);
    if (found != paths.end()) return found->second;
    // Map nodes are stable: the reference survives later insertions.
    return paths.emplace(key, make ? make() : std::vector<glm::vec3>{}).first->second;
}
