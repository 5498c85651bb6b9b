/*
 * Derives a panel's short name from its resource path: "UI/Main" gives "Main", and "Main" stays
 * whole.
 */
#include "foundation/UIType.h"

namespace Quillet {

UIType::UIType(const std::string& p) : path(p) {
    auto slash = p.find_last_of('/');
    name = slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string UIType::ToString() const { return "name : " + name + " , path : " + path; }

} // namespace Quillet
