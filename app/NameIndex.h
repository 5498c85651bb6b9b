#pragma once
#include <string>

// The number that follows a prefix in a generated name ("weapon3" -> 3,
// "Face/2lose" -> 2); -1 when the name does not start with the prefix and a
// digit. The run's, the hall's and the scenery's dressers all read names so.
inline int IndexAfter(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return -1;
    std::size_t i = prefix.size();
    if (i >= name.size() || name[i] < '0' || name[i] > '9') return -1;
    int n = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        if (n > 100000) return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}
