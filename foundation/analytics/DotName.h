#pragma once
#include <string>
#include <utility>

#include "foundation/analytics/EnumADName.h"
#include "foundation/analytics/EnumDotData.h"
#include "foundation/analytics/EnumDotEvent.h"
#include "foundation/analytics/EnumDotItem.h"

// An analytics name or label: a text, or a value of the vocabulary, which
// is sent by its name.
struct DotName {
    DotName(const char* t) : text(t ? t : "") {}
    DotName(std::string t) : text(std::move(t)) {}
    DotName(EnumDotEvent e) : text(EnumName(e)) {}
    DotName(EnumDotItem e) : text(EnumName(e)) {}
    DotName(EnumDotData e) : text(EnumName(e)) {}
    DotName(EnumADName e) : text(EnumName(e)) {}
    std::string text;
};
