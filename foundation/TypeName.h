#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

// The full type name of T the way the managers name their objects:
// namespace-qualified with "." ("Quillet.PanelManager"), plain otherwise.
template <typename T>
std::string FullTypeName() {
    int status = 0;
    char* raw = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : typeid(T).name();
    std::free(raw);
    for (std::size_t pos; (pos = name.find("(anonymous namespace)::")) != std::string::npos;) name.erase(pos, 23);
    for (std::size_t pos; (pos = name.find("::")) != std::string::npos;) name.replace(pos, 2, ".");
    return name;
}
