#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasure.h"

namespace testsupport {

// Two names for a view `width` wide, shown as `label` shows text: `over`
// just too wide for it, `under` one narrow letter shorter and fitting. Made
// of wide letters, which a guess from the count of characters underrates.
struct NamesAround {
    std::string over, under;
};

inline NamesAround NamesAroundWidth(float width, const engine::ui::Text& label) {
    const engine::ui::TextLayout::Settings s = engine::ui::TextLayout::From(label, label.color);
    auto fits = [&](const std::string& name) { return engine::ui::TextMeasure::Preferred(name, s).x <= width; };
    std::string name;
    while (fits(name + "m")) name += "m";
    while (fits(name + "i")) name += "i";
    return {name + "i", name};
}

} // namespace testsupport
