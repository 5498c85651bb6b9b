#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Pelmo::Tavik::Model {

// A user of the publisher's account service (not used by this channel).
struct User {
    std::string last_login_time;
    std::string user_id;
    std::string name;
    std::string token;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(User, last_login_time, user_id, name, token)

struct Account {};

} // namespace Pelmo::Tavik::Model
