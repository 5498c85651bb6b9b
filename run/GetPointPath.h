#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "foundation/MonoSingleton.h"

// The points along which coin icons hop to a counter, and a cache of such
// paths kept for the whole process so that coins of one lane share a path.
class GetPointPath : public MonoSingleton<GetPointPath> {
public:
    bool WantsFrameSteps() const override { return false; }

    // Keeps the object across scene loads.
    void Init();

    // B(i / segmentNum) for i = 1 .. segmentNum of the quadratic curve through
    // start, control and end: the start point is left out, the last point is
    // the end point. Pure: neither reads nor writes paths.
    std::vector<glm::vec3> GetBeizerList(const glm::vec3& start, const glm::vec3& control,
                                         const glm::vec3& end) const;

    // The path cached under key; on a miss make() is called once and its
    // result stored, so whatever make() draws is drawn only for new keys.
    const std::vector<glm::vec3>& GetOrAddPath(const std::string& key,
                                               const std::function<std::vector<glm::vec3>()>& make);

    int segmentNum = 10;
    // Filled by the users of the paths; never cleared.
    std::unordered_map<std::string, std::vector<glm::vec3>> paths;
};
