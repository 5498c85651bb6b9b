#pragma once
#include <cstdint>
#include <string>

// A beat of the offline shift tool: whole milliseconds and the key.
struct JsonLenSub {
    std::int32_t time = 0;
    std::string pressKey;
};
