/*
 * Demangles a type's runtime name, then rewrites it in one pass with dots for "::". If demangling
 * fails, the raw name goes through the same pass.
 */
#include "foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

std::string FullTypeNameOf(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string_view in = status == 0 && raw ? raw : type.name();
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        if (in.substr(i, anonymous.size()) == anonymous) {
            i += anonymous.size(); // not a real qualifier
        } else if (in.substr(i, 2) == "::") {
            out += '.';
            i += 2;
        } else {
            out += in[i++];
        }
    }
    // The view being scanned may point into this buffer, so it is released only after the loop.
    std::free(raw);
    return out;
}
