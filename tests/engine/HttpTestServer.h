#pragma once
// A real HTTP server on 127.0.0.1 for the network tests, and a fixture that
// steps frames while real time passes (HTTP runs in real time, the frames
// of the harness do not).
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/EngineTest.h"

namespace testsupport {

class TestServer {
public:
    TestServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that comes before the server runs is lost and the join would
        // wait for ever; so wait until it runs.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    httplib::Server& server() { return server_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }
    // Handlers that wait poll this so that the server can stop quickly.
    bool stopping() const { return stopping_; }

    // Sends the status line, the headers and one byte, then stays silent
    // for up to `seconds`.
    void ServeStall(const std::string& path, double seconds) {
        server_.Get(path, [this, seconds](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this, seconds](size_t offset, httplib::DataSink& sink) {
                if (offset == 0) {
                    sink.write("a", 1);
                    return true;
                }
                auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
                while (!stopping_ && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                sink.done();
                return true;
            });
        });
    }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

// A port on 127.0.0.1 that nothing listens on (bound, never listened on,
// then closed).
inline int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// A 2x1 RGBA picture: an opaque red pixel, then a half-transparent blue one.
inline std::string TinyPng() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
        0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
        0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class NetTest : public EngineTest {
protected:
    // Steps frames, sleeping a little between them, until the condition
    // holds or `seconds` of real time have passed.
    bool AwaitReal(const std::function<bool()>& condition, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

} // namespace testsupport
