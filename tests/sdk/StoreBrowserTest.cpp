/*
 * Checks what the store page and browser helpers hand to the platform. Two outputs are compared:
 * the intents and calls that Host records, and the commands that UrlLauncher would have started.
 * The fixture swaps in a spawner that stores each argument list and reports success.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/UrlLauncher.h"
#include "sdk/BrowserWrapper.h"
#include "sdk/GoogleInAppReview.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Host;

// Intents are recorded and no browser ever starts: the spawner only notes
// what it would have run.
class StoreBrowserTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::UrlLauncher::SetSpawner([this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return true;
        });
    }
    std::vector<std::vector<std::string>> spawned;
};

TEST_F(StoreBrowserTest, StorePageIsAViewIntentForTheStoreApplication) {
    Pelmo::GoogleInAppReview::JumpMarketShop("com.beatlane.game", Pelmo::GoogleInAppReview::kPlayStorePackage);
    // Exactly one intent is expected, addressed to the store application itself. The empty spawn
    // list below shows that a market link does not also go to a desktop browser.
    ASSERT_EQ(Host::Intents().size(), 1u);
    EXPECT_EQ(Host::Intents()[0], (Host::Intent{"android.intent.action.VIEW", "market://details?id=com.beatlane.game",
                                                "com.android.vending"}));
    EXPECT_TRUE(spawned.empty());
}

TEST_F(StoreBrowserTest, BrowserOpensWebLinksOnlyThroughEitherPath) {
    engine::LogCapture log;
    auto* browser = Pelmo::BrowserWrapper::Instance();
    browser->OpenBrowserWithAAR("https://example.org/privacy");
    EXPECT_TRUE(log.Contains(std::string(Pelmo::BrowserWrapper::kPlayerClassName) + "/OpenBrowserWithAAR()/"));
    EXPECT_TRUE(log.Contains(std::string(Pelmo::BrowserWrapper::kPlayerClassName) + "true"));
    // The AAR path goes through the host's own OpenBrowser call, with the link as its only
    // argument.
    ASSERT_EQ(Host::CallsOf("OpenBrowser").size(), 1u);
    EXPECT_EQ(Host::CallsOf("OpenBrowser")[0].args, std::vector<std::string>{"https://example.org/privacy"});

    browser->OpenBrowserWithNoAAR("http://example.org/terms");
    EXPECT_TRUE(log.Contains(std::string(Pelmo::BrowserWrapper::kPlayerClassName) + "/OpenBrowserWithNoAAR()/"));
    // Links with other schemes are still recorded as intents by either path, so they appear in the
    // list below. They start no command: the launcher accepts http and https here and drops these
    // two.
    browser->OpenBrowserWithNoAAR("javascript:alert(1)");
    browser->OpenBrowserWithAAR("file:///etc/passwd");

    std::vector<std::string> data;
    for (const auto& intent : Host::Intents()) {
        EXPECT_EQ(intent.action, "android.intent.action.VIEW");
        data.push_back(intent.data);
    }
    EXPECT_EQ(data, (std::vector<std::string>{"https://example.org/privacy", "http://example.org/terms",
                                              "javascript:alert(1)", "file:///etc/passwd"}));
    // Only the two web links reached the launcher, as argument vectors.
    ASSERT_EQ(spawned.size(), 2u);
    // The link is an argument of its own after the program name, so no shell gets to split or
    // interpret it.
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", "https://example.org/privacy"}));
    EXPECT_EQ(spawned[1], (std::vector<std::string>{"xdg-open", "http://example.org/terms"}));
}

} // namespace
