#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Pelmo {

// Where the player is, as the publisher's area service tells it.
struct AreaData {
    std::string country, short_name, province, city, area, isp, net, ip, desc;
    int code = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AreaData, country, short_name, province, city, area, isp, net, ip,
                                                desc, code)

} // namespace Pelmo
