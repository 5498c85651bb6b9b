#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Pelmo {

// The JSON shape of an HTTP POST relayed by a host platform.
struct HttpPostRspSuccessData {
    std::string data;
    std::map<std::string, std::string> header;
    long long statusCode = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HttpPostRspSuccessData, data, header, statusCode)

struct HttpPostRspErrData {
    std::string errMsg;
    int errNo = 0; // "errno" in the JSON
};
inline void to_json(nlohmann::json& j, const HttpPostRspErrData& r) { j = {{"errMsg", r.errMsg}, {"errno", r.errNo}}; }
inline void from_json(const nlohmann::json& j, HttpPostRspErrData& r) {
    r.errMsg = j.value("errMsg", "");
    r.errNo = j.value("errno", 0);
}

// The member name "succesResult" is the relay's own spelling.
struct HttpPostRsp {
    bool success = false;
    HttpPostRspSuccessData succesResult;
    HttpPostRspErrData errResult;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HttpPostRsp, success, succesResult, errResult)

} // namespace Pelmo
