#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Pelmo {

struct HttpPostSuccessResult {
    std::string Data; // the response body as text
    std::map<std::string, std::string> Header; // names in lower case
    std::int64_t StateCode = 0;
};

} // namespace Pelmo
