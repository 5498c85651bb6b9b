#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Pelmo {

// The JSON shape of an HTTP GET relayed by a host platform (a POST has the
// same reply and error records, see HttpPostRsp).
struct HttpGetRspSuccessResult {
    std::string data;
    std::map<std::string, std::string> header;
    long long statusCode = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HttpGetRspSuccessResult, data, header, statusCode)

struct HttpGetRspErrResult {
    std::string errMsg;
    int errNo = 0; // "errno" in the JSON
};
inline void to_json(nlohmann::json& j, const HttpGetRspErrResult& r) { j = {{"errMsg", r.errMsg}, {"errno", r.errNo}}; }
inline void from_json(const nlohmann::json& j, HttpGetRspErrResult& r) {
    r.errMsg = j.value("errMsg", "");
    r.errNo = j.value("errno", 0);
}

struct HttpGetRsp {
    bool success = false;
    HttpGetRspSuccessResult successResult;
    HttpGetRspErrResult errResult;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HttpGetRsp, success, successResult, errResult)

} // namespace Pelmo
