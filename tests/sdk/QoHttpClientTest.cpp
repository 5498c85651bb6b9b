/*
 * Runs the SDK's HTTP entry points against a test server in the same process and checks what
 * reaches the callbacks. The fixture's routes record the requests they receive, so a test can
 * compare both the answer and what was sent. Each test starts a call, waits in AwaitReal until a
 * callback has changed the state it watches, and only then looks at the results. Get wraps that
 * cycle for GET calls, while the POST, network time and CDN config tests do it by hand with
 * captured locals. Limits and site lists are set through Settings before the call starts.
 */
#include "sdk/QoHttpClient.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "sdk/PelmoSdk.h"
#include "tests/engine/HttpTestServer.h"

namespace {

using Pelmo::HttpGetSuccessResult;
using Pelmo::HttpPostSuccessResult;

class QoHttpClientTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        auto& s = server.server();
        // httplib runs handlers on its own worker threads while the test body reads these vectors,
        // hence the lock here and in the tests. Each request pushes one entry to each of the four
        // vectors, so the same index describes the same request in all of them.
        auto remember = [this](const httplib::Request& req) {
            std::lock_guard<std::mutex> lock(mutex);
            visited.push_back(req.path);
            targets.push_back(req.target);
            tokens.push_back(req.get_header_value("X-Token"));
            bodies.push_back(req.body);
        };
        s.Get("/hello", [remember](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_header("X-Thing", "Value");
            res.set_content("hi there", "text/plain");
        });
        s.Get("/missing", [remember](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Post("/echo", [remember](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_content("got it", "text/plain");
        });
        s.Get("/date", [remember](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            // The name is in capitals so that the date is found only when header names are matched
            // without regard to case. The value is 784111777 in Unix seconds, the number the
            // network time test expects.
            res.set_header("DATE", "Sun, 06 Nov 1994 08:49:37 GMT");
        });
        s.Get("/nodate", [remember](const httplib::Request& req, httplib::Response& res) { remember(req); });
        s.Get("/baddate", [remember](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_header("Date", "yesterday");
        });
        s.Get("/object", [remember](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_content(R"({"rc":"US1","n":3})", "application/json");
        });
        s.Get("/array", [remember](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_content("[1,2]", "application/json");
        });
        server.ServeStall("/stall", 5);
    }

    // Builds a URL on a port from ClosedPort, for cases where the connection itself must fail and
    // no HTTP status exists.
    std::string Closed() { return "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/"; }

    struct GetOutcome {
        bool done = false;
        std::optional<HttpGetSuccessResult> result;
        std::optional<std::string> error;
    };
    // Starts a GET and waits for either callback. The outcome is held by a shared_ptr that both
    // callbacks copy, so one that runs after the wait has given up still writes to live memory. If
    // neither runs, the returned copy has neither result nor error.
    GetOutcome Get(const std::string& url, std::map<std::string, std::string> header = {}, int timeOut = 0) {
        auto out = std::make_shared<GetOutcome>();
        PelmoSdk::HttpGet(
            url,
            [out](const HttpGetSuccessResult& r) {
                out->result = r;
                out->done = true;
            },
            [out](const std::string& e) {
                out->error = e;
                out->done = true;
            },
            std::move(header), timeOut);
        // Callers may rely on the callbacks running later, so done must still be false when
        // HttpGet returns.
        EXPECT_FALSE(out->done) << "answered inside the call";
        EXPECT_TRUE(AwaitReal([&] { return out->done; }));
        return *out;
    }

    testsupport::TestServer server;
    std::mutex mutex;
    // visited holds the path without its query and targets the raw request target with it, which
    // is why the cache breaker is checked in targets.
    std::vector<std::string> visited, targets, tokens, bodies;
};

TEST_F(QoHttpClientTest, GetSuccessCarriesBodyHeadersAndStatusAndSendsHeaders) {
    GetOutcome out = Get(server.Url("/hello"), {{"X-Token", "t-1"}});
    ASSERT_TRUE(out.result) << out.error.value_or("");
    EXPECT_EQ(out.result->Data, "hi there");
    EXPECT_EQ(out.result->StatusCode, 200);
    // The route sent X-Thing, but the entry must be found under the lower-case name; at throws if
    // it is not.
    EXPECT_EQ(out.result->Header.at("x-thing"), "Value");
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(tokens, std::vector<std::string>{"t-1"});
}

TEST_F(QoHttpClientTest, FailuresGoToFail) {
    struct Case {
        const char* name;
        std::string url;
        int timeOut;
    };
    // A 404 brings a complete body, yet it must still end in the error callback. The last case
    // gives the stalling route a time-out of 1, so the client has to give up by itself.
    const Case cases[] = {
        {"404", server.Url("/missing"), 0},
        {"refused", Closed(), 0},
        {"time-out", server.Url("/stall"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetOutcome out = Get(c.url, {}, c.timeOut);
        EXPECT_FALSE(out.result);
        ASSERT_TRUE(out.error);
        EXPECT_FALSE(out.error->empty());
    }
}

TEST_F(QoHttpClientTest, ResponseBodiesAreCapped) {
    // The body "hi there" has 8 bytes against a cap of 4. An answer over the cap is an error, not
    // a shortened result.
    engine::Settings::SetForTest("sdk_http_max_body_bytes", 4);
    GetOutcome out = Get(server.Url("/hello"));
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.error);
}

TEST_F(QoHttpClientTest, PostSendsTheTextUnchanged) {
    // The spaces, the ampersand, the non-ASCII character and the newline would all show up as
    // differences if the body were form-encoded or trimmed.
    const std::string text = "a=1&b=two words&c=中\n";
    std::optional<HttpPostSuccessResult> result;
    PelmoSdk::HttpPost(server.Url("/echo"), text, [&](const HttpPostSuccessResult& r) { result = r; }, nullptr,
                       {{"X-Token", "p"}}, 5);
    ASSERT_TRUE(AwaitReal([&] { return result.has_value(); }));
    EXPECT_EQ(result->Data, "got it");
    EXPECT_EQ(result->StateCode, 200);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(bodies, std::vector<std::string>{text});
    EXPECT_EQ(tokens, std::vector<std::string>{"p"});
}

TEST_F(QoHttpClientTest, NetworkTimeTriesEachSiteUntilOneHasADate) {
    // The sites are, in order, a refused connection, an answer without a date, an unreadable date,
    // a good date, and one that must not be asked. Spaces, a comma and double spaces all separate
    // entries, without producing empty sites.
    engine::Settings::SetForTest("sdk_ntp_sites", Closed() + " " + server.Url("/nodate") + "," +
                                                      server.Url("/baddate") + "  " + server.Url("/date") + " " +
                                                      server.Url("/hello"));
    std::vector<std::int64_t> times;
    int fails = 0;
    PelmoSdk::GetNTP([&](std::int64_t t) { times.push_back(t); }, [&](const std::string&) { ++fails; });
    ASSERT_TRUE(AwaitReal([&] { return !times.empty() || fails > 0; }));
    // This condition never holds, so the wait runs to its limit and gives a surplus callback or
    // request time to appear before the checks.
    AwaitReal([] { return false; }, 0.2);
    EXPECT_EQ(times, std::vector<std::int64_t>{784111777});
    EXPECT_EQ(fails, 0);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(visited, (std::vector<std::string>{"/nodate", "/baddate", "/date"}));
}

TEST_F(QoHttpClientTest, NetworkTimeFailsOnceWithTheLastError) {
    // Each site fails differently, and /nodate comes last so that its message, not the refusal or
    // the 404, is the one reported.
    engine::Settings::SetForTest("sdk_ntp_sites", Closed() + " " + server.Url("/missing") + " " + server.Url("/nodate"));
    std::vector<std::string> errors;
    bool succeeded = false;
    PelmoSdk::GetNTP([&](std::int64_t) { succeeded = true; }, [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(AwaitReal([&] { return !errors.empty(); }));
    AwaitReal([] { return false; }, 0.2);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(errors, std::vector<std::string>{"header no  key:Date"});
}

TEST_F(QoHttpClientTest, CdnConfigIsAnObjectOrEmpty) {
    struct Case {
        const char* path;
        bool loaded;
    };
    // /array is valid JSON but not an object, /hello is not JSON, and /missing is an HTTP failure.
    // All three must still call back, with an empty map.
    for (const Case& c : {Case{"/object", true}, Case{"/array", false}, Case{"/hello", false},
                          Case{"/missing", false}}) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        std::optional<PelmoSdk::CdnConfig> config;
        PelmoSdk::LoadCdnConfig(server.Url(c.path), [&](const PelmoSdk::CdnConfig& m) { config = m; }, 5);
        ASSERT_TRUE(AwaitReal([&] { return config.has_value(); }));
        if (c.loaded) {
            EXPECT_EQ(*config, (PelmoSdk::CdnConfig{{"rc", "US1"}, {"n", 3}}));
            EXPECT_TRUE(log.Contains("##pelmo sdk:load config done"));
        } else {
            EXPECT_TRUE(config->empty());
            EXPECT_TRUE(log.Contains("##pelmo sdk:load config error"));
        }
    }
    // Every link carries the cache breaker.
    std::lock_guard<std::mutex> lock(mutex);
    // rfind limited to position 0 can match only at the start, so a result of 0 means the target
    // begins with this text.
    EXPECT_EQ(targets[0].rfind("/object?=", 0), 0u) << targets[0];
}

} // namespace
