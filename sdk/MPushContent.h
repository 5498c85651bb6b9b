#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Pelmo {

// Records of the publisher's cross-promotion service (not used by this
// channel): one promoted item, and the replies that carry them.
struct MPushContent {
    std::string name;
    std::string icon;
    long long content_id = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MPushContent, name, icon, content_id)

struct MPushReqItemsData {
    std::vector<MPushContent> contents;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MPushReqItemsData, contents)

struct MPushReqItemsRsp {
    bool success = false;
    MPushReqItemsData result;
    std::string err;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MPushReqItemsRsp, success, result, err)

struct MPushClickItemRsp {
    bool success = false;
    std::string err;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MPushClickItemRsp, success, err)

} // namespace Pelmo
