#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/SdkObject.h"

namespace Pelmo {

// Base of the Android channels: calls methods of the host activity by name.
// A disabled bridge calls nothing and answers false or null.
class AndroidSdk : public SdkObject {
public:
    explicit AndroidSdk(bool isEnable);

    bool IsEnable;

protected:
    void Call(const std::string& method, const std::vector<std::string>& args = {});
    // T is bool (false for no answer) or std::optional<std::string> (null).
    template <typename T>
    T CallReturn(const std::string& method, const std::vector<std::string>& args = {}) {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::optional<std::string>>);
        if constexpr (std::is_same_v<T, bool>) return CallBool(method, args);
        else return CallString(method, args);
    }

private:
    bool CallBool(const std::string& method, const std::vector<std::string>& args);
    std::optional<std::string> CallString(const std::string& method, const std::vector<std::string>& args);
};

} // namespace Pelmo
