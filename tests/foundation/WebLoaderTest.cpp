/*
 * Runs loads through a local HTTP server and checks which callbacks fire, in what order, and how
 * the task or handle ends. The fixture registers one route per kind of answer, so a test picks its
 * outcome by picking a URL. Tests start their loads, wait until the tasks are done, and then
 * assert on locals that the callbacks filled by reference. Those locals must therefore outlive the
 * load. An HTTP or network failure reaches the fail callback and still leaves the task succeeded,
 * while an exception from a callback fails the task itself.
 */
#include "foundation/VornWebLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/routine/Scheduler.h"
#include "foundation/VornWebYieldLoader.h"
#include "tests/engine/HttpTestServer.h"

namespace {

using engine::DownloadHandlerBuffer;
using engine::DownloadHandlerTexture;
using engine::WebRequest;

// GoogleTest builds a new fixture object for each test, so the server and its routes are never
// shared between tests. The base class also supplies dataDir for the local file test.
class WebLoaderTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        auto& s = server.server();
        // This body is 13 bytes long, which the body cap test relies on when it sets a limit of 4.
        s.Get("/song.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"notes": []})", "application/json");
        });
        // The answer has a body as well as the 404, so a load that looked only for received data
        // would wrongly count it as a success.
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("gone", "text/plain");
        });
        s.Get("/cover.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(testsupport::TinyPng(), "image/png");
        });
        s.Get("/song.mp3", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ID3-fake-mpeg", "audio/mpeg");
        });
        // Tests that load this route first lower web_stall_timeout to 1, so the load ends in a
        // failure on the client's side.
        server.ServeStall("/stall", 5);
    }

    // IsDone() is also true for a task that failed, so a true result here says nothing about
    // success. Wrap the call in ASSERT_TRUE, because the checks after it make sense only on a
    // finished task.
    bool Await(const engine::AsyncOp<>& task) {
        return AwaitReal([&] { return task.IsDone(); });
    }

    testsupport::TestServer server;
};

TEST_F(WebLoaderTest, CompletedRunsBeforeSuccessThenTheHandlerIsDisposedAndTheTaskCompletes) {
    // The three callbacks and the task continuation append to one list, so a single comparison
    // proves their order and that each ran exactly once.
    std::vector<std::string> order;
    std::string text;
    DownloadHandlerBuffer* seen = nullptr;
    auto handler = std::make_shared<DownloadHandlerBuffer>();
    auto task = VornWebLoader::LoadAsyncFromLoader<DownloadHandlerBuffer>(
        server.Url("/song.json"), handler,
        [&](DownloadHandlerBuffer& h) {
            order.push_back("success");
            text = h.text();
            seen = &h;
        },
        [&](RequestResultState) { order.push_back("fail"); },
        [&](WebRequest& r) {
            order.push_back("completed");
            EXPECT_EQ(r.result(), WebRequest::Result::Success);
            EXPECT_EQ(r.responseCode(), 200);
        });
    // The continuation is added after the load has started. That is early enough because the task
    // cannot be done yet when the call returns, as the next check shows.
    task.Then([&](const engine::AsyncOp<>&) { order.push_back("task"); });
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(Await(task));
    EXPECT_TRUE(task.Succeeded());
    EXPECT_EQ(order, (std::vector<std::string>{"completed", "success", "task"}));
    EXPECT_EQ(text, R"({"notes": []})");
    // The address is compared to prove that success receives the caller's own handler and not
    // another one. The text had to be copied inside the callback, since the handler is empty once
    // the task is done.
    EXPECT_EQ(seen, handler.get());
    EXPECT_TRUE(handler->data().empty()) << "handler kept its data after the load";
}

TEST_F(WebLoaderTest, EveryUnsuccessfulOutcomeCallsFailWithErrorAndStillCompletes) {
    engine::Settings::SetForTest("web_stall_timeout", 1);
    // The cap applies to every case below, not just the last web one. The 404 body "gone" is
    // exactly 4 bytes and so still fits, which keeps that case a ProtocolError, while the 13 bytes
    // of /song.json go over.
    engine::Settings::SetForTest("web_max_body_bytes", 4);
    struct Case {
        const char* name;
        std::string url;
        WebRequest::Result result;
    };
    const Case cases[] = {
        {"http error", server.Url("/missing"), WebRequest::Result::ProtocolError},
        {"refused", "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/x", WebRequest::Result::ConnectionError},
        {"stall", server.Url("/stall"), WebRequest::Result::ConnectionError},
        {"body over the cap", server.Url("/song.json"), WebRequest::Result::DataProcessingError},
        {"missing local file", "/nonexistent/beatlane/file.json", WebRequest::Result::ConnectionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int successes = 0;
        std::vector<RequestResultState> fails;
        // No case expects InProgress, so a completed callback that never ran would show up as a
        // mismatch.
        WebRequest::Result result = WebRequest::Result::InProgress;
        auto task = VornWebLoader::LoadAsyncFromLoader<DownloadHandlerBuffer>(
            c.url, nullptr, [&](DownloadHandlerBuffer&) { ++successes; },
            [&](RequestResultState s) { fails.push_back(s); }, [&](WebRequest& r) { result = r.result(); });
        ASSERT_TRUE(Await(task));
        // The task only reports that the load ran to its end. The failure itself shows in the fail
        // callback and in the request's result.
        EXPECT_TRUE(task.Succeeded());
        EXPECT_EQ(successes, 0);
        // Comparing with a one-element list checks both the state and that fail was called once,
        // not twice.
        EXPECT_EQ(fails, std::vector<RequestResultState>{RequestResultState::Error});
        EXPECT_EQ(result, c.result);
    }
}

// Settings far beyond sense are refused when read: the request keeps its
// defaults instead of a cap or a time-out that overflowed.
TEST_F(WebLoaderTest, HugeTimeOutAndBodyCapSettingsLeaveTheDefaults) {
    // 1e19 lies above the largest signed 64-bit value, about 9.22e18, and 1e300 is beyond every
    // standard 64-bit integer type, so converting either without a range check could not give a
    // usable limit.
    engine::Settings::SetForTest("web_max_body_bytes", 1e19);
    engine::Settings::SetForTest("web_connect_timeout", 1e300);
    engine::Settings::SetForTest("web_stall_timeout", 1e300);
    engine::LogCapture log;
    std::string text;
    int fails = 0;
    auto task = VornWebLoader::LoadAsync(server.Url("/song.json"), [&](DownloadHandlerBuffer& h) { text = h.text(); },
                                         [&](RequestResultState) { ++fails; });
    ASSERT_TRUE(Await(task));
    // A cap that had turned into a tiny or negative number would reject the 13-byte body and count
    // a fail here.
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(text, R"({"notes": []})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "web_max_body_bytes"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "web_connect_timeout"));
}

TEST_F(WebLoaderTest, LoadsWithoutCallbacksComplete) {
    // Empty callbacks have to be skipped on both the success and the failure path. An exception
    // from calling one would fail the task, as the next test shows for a throwing callback.
    auto ok = VornWebLoader::LoadAsync(server.Url("/song.json"), {}, {});
    auto bad = VornWebLoader::LoadAsync(server.Url("/missing"), {}, {});
    auto texture = VornWebLoader::LoadAsyncTexture(server.Url("/cover.png"), {}, {});
    ASSERT_TRUE(AwaitReal([&] { return ok.IsDone() && bad.IsDone() && texture.IsDone(); }));
    EXPECT_TRUE(ok.Succeeded());
    EXPECT_TRUE(bad.Succeeded());
    EXPECT_TRUE(texture.Succeeded());
}

// The exception must not escape into the code that drives the load. It is turned into a failed
// task whose Error() is the exception's text, and the same text is logged.
TEST_F(WebLoaderTest, ACallbackThatThrowsFailsTheTaskAndIsLogged) {
    engine::LogCapture log;
    auto task = VornWebLoader::LoadAsync(
        server.Url("/song.json"), [](DownloadHandlerBuffer&) { throw std::runtime_error("bad beat map"); }, {});
    ASSERT_TRUE(Await(task));
    EXPECT_FALSE(task.Succeeded());
    EXPECT_EQ(task.Error(), "bad beat map");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad beat map"));
}

TEST_F(WebLoaderTest, TextureAndAudioClipLoadsHandOverTheirResults) {
    // The results are taken out as shared pointers inside the callbacks. The handler is disposed
    // right after success, so the picture has to live on through this pointer alone.
    std::shared_ptr<engine::Texture2D> picture;
    std::shared_ptr<engine::AudioClip> clip;
    auto t = VornWebLoader::LoadAsyncTexture(
        server.Url("/cover.png"), [&](DownloadHandlerTexture& h) { picture = h.texture(); }, {});
    auto a = VornWebLoader::LoadAsyncAudioClip(
        server.Url("/song.mp3"), engine::AudioType::MPEG,
        [&](engine::DownloadHandlerAudioClip& h) { clip = h.audioClip(); }, {});
    int notAPicture = 0;
    // The download itself works with status 200, but JSON text is no picture, so the failure comes
    // from turning the data into a texture.
    auto bad = VornWebLoader::LoadAsyncTexture(server.Url("/song.json"), {}, [&](RequestResultState) { ++notAPicture; });
    ASSERT_TRUE(AwaitReal([&] { return t.IsDone() && a.IsDone() && bad.IsDone(); }));

    ASSERT_NE(picture, nullptr) << "texture outlived its disposed handler";
    EXPECT_EQ(picture->width(), 2);
    EXPECT_EQ(picture->height(), 1);
    EXPECT_EQ(picture->GetPixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(picture->GetPixel(1, 0), 0x0000ff80u);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->type, engine::AudioType::MPEG);
    // The fake bytes come back unchanged, with the type the caller passed in, so this load does
    // not need playable audio.
    EXPECT_EQ(clip->bytes, "ID3-fake-mpeg");
    EXPECT_EQ(notAPicture, 1);
}

TEST_F(WebLoaderTest, LocalFilesLoadLikeWebAddresses) {
    std::string path = dataDir + "/cached.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // either load opens the file.
    std::ofstream(path, std::ios::binary) << "cached text";
    std::vector<std::string> texts;
    auto bare = VornWebLoader::LoadAsync(path, [&](DownloadHandlerBuffer& h) { texts.push_back(h.text()); }, {});
    auto url = VornWebLoader::LoadAsync("file://" + path, [&](DownloadHandlerBuffer& h) { texts.push_back(h.text()); }, {});
    // Even a local file is not delivered inside the LoadAsync call, so callers can rely on
    // callbacks coming later.
    EXPECT_TRUE(texts.empty());
    ASSERT_TRUE(AwaitReal([&] { return bare.IsDone() && url.IsDone(); }));
    // Both loads push the same text, so the check holds whichever finishes first.
    EXPECT_EQ(texts, (std::vector<std::string>{"cached text", "cached text"}));
}

TEST_F(WebLoaderTest, AsyncLoaderStateFollowsItsOwnRequest) {
    engine::Settings::SetForTest("web_stall_timeout", 1);
    // A handle made without a request reports None, the same state as one still running. IsValid()
    // is what tells the two apart.
    LoaderAsyncHandler<DownloadHandlerBuffer> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.ResultState(), ResultState::None);

    std::string text;
    int failed = 0;
    auto ok = VornWebLoader::CreateAsyncLoader(server.Url("/song.json"), [&](DownloadHandlerBuffer& h) { text = h.text(); },
                                               [&](RequestResultState) { ++failed; });
    auto missing = VornWebLoader::CreateAsyncLoader(server.Url("/missing"), {}, [&](RequestResultState) { ++failed; });
    auto stalled = VornWebLoader::CreateAsyncLoader(server.Url("/stall"), {}, [&](RequestResultState) { ++failed; });
    // This one has no callbacks at all, so its outcome can be read only from the handle. It also
    // explains why the fail count below is 2 although three loads fail.
    auto picture = VornWebLoader::CreateAsyncLoader<DownloadHandlerTexture>(server.Url("/song.json"), nullptr, {}, {});
    for (auto* h : {&ok, &missing, &stalled}) {
        EXPECT_TRUE(h->IsValid());
        EXPECT_EQ(h->ResultState(), ResultState::None);
    }
    ASSERT_TRUE(AwaitReal([&] { return ok.IsDone() && missing.IsDone() && stalled.IsDone() && picture.IsDone(); }));

    EXPECT_EQ(ok.ResultState(), ResultState::Success);
    EXPECT_EQ(ok.RequestResultState(), RequestResultState::Success);
    EXPECT_EQ(text, R"({"notes": []})");
    ASSERT_NE(ok.Result(), nullptr);
    EXPECT_EQ(ok.Result()->text(), R"({"notes": []})") << "the result lasts until Release";
    EXPECT_EQ(missing.ResultState(), ResultState::Fail);
    EXPECT_EQ(stalled.ResultState(), ResultState::Fail);
    EXPECT_EQ(picture.ResultState(), ResultState::Fail) << "a data error is a failure too";
    EXPECT_EQ(failed, 2);

    // Taken before Release because Result() is null afterwards. It shows that Release empties the
    // handler's data and does not merely forget the handler.
    auto result = ok.Result();
    ok.Release();
    EXPECT_FALSE(ok.IsValid());
    EXPECT_EQ(ok.ResultState(), ResultState::None);
    EXPECT_EQ(ok.Result(), nullptr);
    EXPECT_TRUE(result->data().empty());
    // A second Release on an already released handle must be harmless.
    ok.Release();

    // Released while running: its events stay silent.
    int late = 0;
    auto early = VornWebLoader::CreateAsyncLoader(server.Url("/song.json"), [&](DownloadHandlerBuffer&) { ++late; }, {});
    // The task is copied out first, since the handle gives up its request on Release. The copy
    // still completes, which lets the test wait past the moment when the callback would have
    // fired.
    auto task = *early.Task();
    early.Release();
    ASSERT_TRUE(Await(task));
    EXPECT_EQ(late, 0);
}

// Routines are started on a component, so the test needs one, and it needs no behaviour of its
// own.
struct Owner : engine::Component {};

TEST_F(WebLoaderTest, YieldFormsRunTheLoadInsideARoutine) {
    auto* owner = engine::GameObject::Create("loader")->AddComponent<Owner>();
    std::string text;
    int fails = 0;
    auto a = owner->StartRoutine(
        VornWebYieldLoader::LoadAsync(server.Url("/song.json"), [&](DownloadHandlerBuffer& h) { text = h.text(); }, {}));
    auto b = owner->StartRoutine(VornWebYieldLoader::LoadAsync(server.Url("/missing"), {}, [&](RequestResultState) { ++fails; }));
    EXPECT_TRUE(engine::Scheduler::IsRunning(a));
    // The failing load must end its routine as well. If it did not, a routine waiting on a missing
    // file would run on and this wait would not be met.
    ASSERT_TRUE(AwaitReal([&] { return !engine::Scheduler::IsRunning(a) && !engine::Scheduler::IsRunning(b); }));
    EXPECT_EQ(text, R"({"notes": []})");
    EXPECT_EQ(fails, 1);
}

} // namespace
