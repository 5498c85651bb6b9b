/*
 * Sends requests through the engine's HTTP client to a real server on the loopback address and
 * checks the status, body, headers and outcome that come back. The fixture registers the routes, a
 * test describes a request and sends it, and frames are stepped until its operation is done.
 * Handlers run on the server's own threads, so what the echo route saves is shared with the tests
 * under a mutex. The date test needs no server and calls the parser directly.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/engine/HttpTestServer.h"

namespace {

using engine::AsyncOp;
using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using Outcome = HttpResponse::Outcome;

class HttpTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        auto& s = server.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Thing", "Value");
            res.set_content("hi there", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        // set_content announces a Content-Length of 1000, so the size is known before the body
        // arrives.
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'x'), "text/plain");
        });
        // No Content-Length: only the running count can catch it.
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // The provider is called again and again with the bytes sent so far as `offset`: ten
            // calls write 100 bytes each, at offsets 0 to 900, and the one at 1000 ends the body.
            // Under the cap of 500 used below, the sixth chunk is the one that goes over.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 1000) {
                    sink.done();
                    return true;
                }
                sink.write(std::string(100, 'y').data(), 100);
                return true;
            });
        });
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            postedBody = req.body;
            postedToken = req.get_header_value("X-Token");
            res.set_content("got it", "text/plain");
        });
        // Five seconds outlasts the stall limit of 1 in the failure table, so the client gives up
        // first, and stays below the ten seconds that Await allows.
        server.ServeStall("/stall", 5);
    }

    // Takes a request to its end and checks that Send itself does not complete it. gtest's ASSERTs
    // need a void function, so these are EXPECTs: after ten seconds without a result the operation
    // is returned unfinished.
    AsyncOp<HttpResponse> Await(HttpRequest request) {
        auto op = Http::Send(std::move(request));
        EXPECT_FALSE(op.IsDone()) << "completed inside Send";
        EXPECT_TRUE(AwaitReal([&] { return op.IsDone(); }));
        return op;
    }

    testsupport::TestServer server;
    std::mutex mutex;
    std::string postedBody, postedToken;
};

HttpRequest GetOf(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

TEST(HttpDateTest, DatesOfTheHttpFormsInUtc) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // The first five rows are one instant: 10:49:37 at +0200 is 08:49:37 in UTC, and the year 94
    // reads as 1994. The epoch gives 0, which must stay distinct from nullopt, the answer for text
    // that is no valid date. The 2100 row is above 2147483647, so a signed 32-bit count would not
    // hold it.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"sun, 06 NOV 1994 08:49:37 gmt", 784111777},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Sun, 06 Nov 1994 10:49:37 +0200", 784111777},
        {"Thu, 01 Jan 1970 00:00:00 UTC", 0},
        {"Tue, 29 Feb 2000 12:00:00 GMT", 951825600},
        {"Fri, 01 Jan 2100 00:00:00 GMT", 4102444800},
        {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        {"Sun, 32 Nov 1994 08:49:37 GMT", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Http::ParseDate(c.text), c.seconds) << c.text;
}

TEST_F(HttpTest, SuccessCarriesBodyStatusAndLowerCasedHeaders) {
    auto op = Await(GetOf(server.Url("/hello")));
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_EQ(op.Value().status, 200);
    EXPECT_EQ(op.Value().body, "hi there");
    EXPECT_EQ(op.Value().headers.at("x-thing"), "Value");
    EXPECT_EQ(op.Value().headers.at("content-type"), "text/plain");
    EXPECT_EQ(Http::InFlight(), 0);
}

// Limits far beyond sense are held to the longest a request may take and
// the largest body: the request still goes out and succeeds.
TEST_F(HttpTest, HugeTimeOutsAndBodyCapsStillLetTheRequestThrough) {
    HttpRequest r = GetOf(server.Url("/hello"));
    // 1e300 fits no integer type, so it has to be limited before it is converted to one.
    r.connectTimeout = r.stallTimeout = r.totalTimeout = 1e300;
    r.maxBodyBytes = std::numeric_limits<std::int64_t>::max();
    auto op = Await(r);
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_EQ(op.Value().body, "hi there");
}

TEST_F(HttpTest, RedirectIsFollowedAndOnlyTheLastHeadersCount) {
    auto op = Await(GetOf(server.Url("/old")));
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_EQ(op.Value().body, "hi there");
    // The redirect answer carried a Location header; finding it here would mean that the headers
    // of both answers were merged.
    EXPECT_EQ(op.Value().headers.count("location"), 0u);
}

TEST_F(HttpTest, FailuresAreReportedWithTheirOutcome) {
    struct Case {
        const char* name;
        std::string url;
        Outcome outcome;
        // The defaults let a row name just the limit it tests. The initialisers go by position, so
        // the stall row has to repeat the cap to reach `stall`.
        std::int64_t cap = 64ll * 1024 * 1024;
        double stall = 15;
    };
    const Case cases[] = {
        {"http error", server.Url("/missing"), Outcome::HttpError},
        {"refused", "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/", Outcome::NetworkError},
        {"redirect to ftp", server.Url("/to-ftp"), Outcome::NetworkError},
        {"body over the cap", server.Url("/big"), Outcome::TooLarge, 100},
        {"chunked body over the cap", server.Url("/big-chunked"), Outcome::TooLarge, 500},
        {"stall", server.Url("/stall"), Outcome::TimedOut, 64ll * 1024 * 1024, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest r = GetOf(c.url);
        r.maxBodyBytes = c.cap;
        r.stallTimeout = c.stall;
        auto op = Await(r);
        ASSERT_TRUE(op.IsDone());
        EXPECT_FALSE(op.Succeeded());
        // A failed operation still has a value: the outcome is read from it, next to the error
        // text.
        EXPECT_EQ(op.Value().outcome, c.outcome) << op.Error();
        EXPECT_FALSE(op.Error().empty());
    }
}

TEST_F(HttpTest, HttpErrorKeepsItsBody) {
    auto op = Await(GetOf(server.Url("/missing")));
    EXPECT_EQ(op.Value().status, 404);
    EXPECT_EQ(op.Value().body, "no such page");
}

TEST_F(HttpTest, PostSendsBytesAndHeaders) {
    HttpRequest r = GetOf(server.Url("/echo"));
    r.method = "POST";
    // The length is given because the second byte is zero: built from the bare literal, the string
    // would end after "a" and the test would not cover binary bodies.
    r.body = std::string("a\0b\xff", 4);
    r.headers = {{"X-Token", "t-1"}, {"Content-Type", "application/octet-stream"}};
    auto op = Await(r);
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_EQ(op.Value().body, "got it");
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(postedBody, std::string("a\0b\xff", 4));
    EXPECT_EQ(postedToken, "t-1");
}

TEST_F(HttpTest, RefusedUrlsFailAtTheNextFrameNotInsideSend) {
    for (std::string url : {"ftp://127.0.0.1/x", "file:///etc/hostname", "gopher://x", "", "127.0.0.1/hello"}) {
        SCOPED_TRACE(url);
        auto op = Http::Send(GetOf(url));
        EXPECT_FALSE(op.IsDone());
        // One Step with no real-time wait is enough, since these URLs are refused without any
        // answer from a network.
        Step();
        ASSERT_TRUE(op.IsDone());
        EXPECT_FALSE(op.Succeeded());
        EXPECT_EQ(op.Value().outcome, Outcome::NetworkError);
    }
    // The URL is a good one here, so what gets the request refused is its method.
    HttpRequest put = GetOf(server.Url("/hello"));
    put.method = "DELETE";
    auto op = Http::Send(put);
    Step();
    ASSERT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    std::string cert = dataDir + "/cert.pem", key = dataDir + "/key.pem";
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                       "subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";
    httplib::SSLServer tls(cert.c_str(), key.c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    for (int i = 0; i < 5000 && !tls.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(tls.is_running()); // a refused connection must not pass for a refused certificate

    auto op = Await(GetOf("https://127.0.0.1:" + std::to_string(port) + "/hello"));
    EXPECT_FALSE(op.Succeeded());
    EXPECT_EQ(op.Value().outcome, Outcome::NetworkError) << op.Error();
    EXPECT_TRUE(op.Value().body.empty());
    // stop() makes listen_after_bind return; a join before it would wait for ever.
    tls.stop();
    thread.join();
}

TEST_F(HttpTest, ShutdownFailsRequestsInFlightAndTheNextRequestStillWorks) {
    auto stalled = Http::Send(GetOf(server.Url("/stall")));
    EXPECT_EQ(Http::InFlight(), 1);
    // Shutdown completes the waiting operation itself: it is done with no Step in between, so its
    // owner is not left waiting for a frame.
    Http::Shutdown();
    EXPECT_EQ(Http::InFlight(), 0);
    ASSERT_TRUE(stalled.IsDone());
    EXPECT_FALSE(stalled.Succeeded());
    EXPECT_EQ(stalled.Value().outcome, Outcome::NetworkError);

    auto op = Await(GetOf(server.Url("/hello")));
    EXPECT_TRUE(op.Succeeded()) << op.Error();
}

} // namespace
