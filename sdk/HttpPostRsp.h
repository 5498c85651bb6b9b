#pragma once
#include <nlohmann/json.hpp>

#include "sdk/HttpGetRsp.h"

namespace Pelmo {

// The JSON shape of an HTTP POST relayed by a host platform: the same reply
// and error records as a GET, under the relay's own names.
using HttpPostRspSuccessData = HttpGetRspSuccessResult;
using HttpPostRspErrData = HttpGetRspErrResult;

// The member name "succesResult" is the relay's own spelling.
struct HttpPostRsp {
    bool success = false;
    HttpPostRspSuccessData succesResult;
    HttpPostRspErrData errResult;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HttpPostRsp, success, succesResult, errResult)

} // namespace Pelmo
