#pragma once

// Analytics item names (the vocabulary grows with the SDK).
enum class EnumDotItem { level_expend };

inline const char* EnumDotItemName(EnumDotItem item) {
    switch (item) {
    case EnumDotItem::level_expend: return "level_expend";
    }
    return "";
}
