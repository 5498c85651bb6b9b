#pragma once
#include <string>

#include "foundation/MonoSingleton.h"

namespace Pelmo {

// Opens a link in the browser, through the browser plug-in ("OpenBrowser")
// or through a plain view intent of the host activity.
class BrowserWrapper : public MonoSingleton<BrowserWrapper> {
public:
    // The engine's Android player class, named in the log lines.
    static constexpr const char* kPlayerClassName = "com.vorn3d.player.VornPlayer";

    bool WantsFrameSteps() const override { return false; }

    void OpenBrowserWithAAR(const std::string& url);
    void OpenBrowserWithNoAAR(const std::string& url);
};

} // namespace Pelmo
