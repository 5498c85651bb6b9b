#pragma once
#include <string>

// Empty or white space only (space, tab, line breaks, form feed, vertical
// tab), whatever the locale.
inline bool IsBlankText(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }
