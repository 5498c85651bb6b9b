/*
 * Hooks the two buttons of the about section to their web pages at start; a missing button or
 * browser wrapper just leaves a press without effect.
 */
#include "hall/AboutAs.h"

#include "engine/ui/Button.h"
#include "hall/SetPageLinks.h"
#include "sdk/BrowserWrapper.h"

namespace {
void OpenInBrowser(const char* url) {
    if (Pelmo::BrowserWrapper* browser = Pelmo::BrowserWrapper::Instance()) browser->OpenBrowserWithNoAAR(url);
}
} // namespace

void AboutAs::Start() {
    if (auto* b = serviceT.get()) b->onClick.AddListener([] { OpenInBrowser(SetPageLinks::kServiceTerms); }, this);
    if (auto* b = privacyP.get()) b->onClick.AddListener([] { OpenInBrowser(SetPageLinks::kPrivacyPolicy); }, this);
}
