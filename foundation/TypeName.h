#pragma once
#include <string>
#include <typeinfo>

// The full type name the managers name their objects after: namespace-
// qualified with "." ("Quillet.PanelManager"), plain otherwise.
std::string FullTypeNameOf(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
    return FullTypeNameOf(typeid(T));
}
