#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/MainThread.h"
#include "engine/core/ShutdownHook.h"

namespace engine {
namespace {

// Taking unsigned char matters: tolower is undefined for the negative values that bytes above 127
// may have as plain char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool SpeaksHttp(const std::string& url) {
    std::string head = Lower(url.substr(0, 8));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Seconds as whole milliseconds for curl, held to what a request may ask
// for (a cast of a larger double would be undefined).
long Millis(double seconds) {
    double ms = std::ceil(std::min(seconds, HttpRequest::kLongestSeconds) * 1000);
    return ms > 0 ? static_cast<long>(ms) : 0L;
}

struct Pending {
    std::uint64_t id;
    HttpRequest request;
};

// One request on the worker thread. The request is kept here because curl
// reads the POST body from it while the transfer runs.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The handle goes first, since it still refers to the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// Checks the size before appending, so the stored body never exceeds the cap. With a cap of 10 and
// 8 bytes held, a chunk of 2 is taken and a chunk of 3 aborts.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t length = size * count;
    if (static_cast<std::int64_t>(t->response.body.size() + length) > t->request.maxBodyBytes) {
        // curl reports the abort as a plain write error; this flag lets Finish tell the real
        // reason.
        t->tooLarge = true;
        return 0; // anything but length aborts the transfer
    }
    t->response.body.append(data, length);
    return length;
}

// curl passes one header line per call, without a terminating null, hence the explicit length.
// Lines that are no header are skipped by returning length, as a different value would abort the
// transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t length = size * count;
    std::string line(data, length);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response begins (after a redirect or "100 Continue"): only the
        // headers of the last one count.
        t->response.headers.clear();
        return length;
    }
    // Splits at the first colon, so a value such as a URL keeps its own colons.
    size_t colon = line.find(':');
    if (colon == std::string::npos) return length;
    std::string name = Lower(Trim(line.substr(0, colon)));
    std::string value = Trim(line.substr(colon + 1));
    if (name.empty()) return length;
    // emplace leaves an existing entry alone, so values "a" and then "b" under one name become "a,
    // b".
    auto [it, fresh] = t->response.headers.emplace(name, value);
    if (!fresh) it->second += ", " + value;
    return length;
}

void Deliver(std::uint64_t id, HttpResponse response);

struct Global {
    // Worker side, guarded by mutex.
    std::mutex mutex;
    std::deque<Pending> queue;
    bool stop = false;
    std::thread worker;
    // Created before the worker starts and destroyed after it is joined. Meanwhile the main thread
    // uses it just for curl_multi_wakeup, which curl allows from another thread.
    CURLM* multi = nullptr;

    // Main-thread side: the operations waiting for their result.
    std::unordered_map<std::uint64_t, AsyncOp<HttpResponse>> ops;
    std::uint64_t nextId = 1; // never reset, so a stale result finds no operation

    ~Global() { StopWorker(); } // process exit: join before the statics go

    void StartWorker() {
        // A joinable thread means the worker is running. After StopWorker it no longer is, so the
        // next request starts a new one.
        if (worker.joinable()) return;
        static std::once_flag curlInit;
        std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A previous StopWorker left this true, and the new worker would leave its loop at
            // once.
            stop = false;
        }
        worker = std::thread([this] { Run(); });
    }

    void StopWorker() {
        if (!worker.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            queue.clear();
        }
        // Without the wake-up, join could wait for the poll in Run to time out, up to a second.
        curl_multi_wakeup(multi);
        worker.join();
        curl_multi_cleanup(multi);
        multi = nullptr;
    }

    void Enqueue(Pending pending) {
        StartWorker();
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(pending));
        }
        curl_multi_wakeup(multi);
    }

    std::unique_ptr<Transfer> Prepare(Pending& p) {
        auto t = std::make_unique<Transfer>();
        t->id = p.id;
        t->request = std::move(p.request);
        t->easy = curl_easy_init();
        if (!t->easy) return t;
        const HttpRequest& r = t->request;
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // A proxy from the environment is honoured, but never for this machine.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        if (r.connectTimeout > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeout));
        if (r.stallTimeout > 0) {
            // curl counts the stall in whole seconds: below 1 byte/s for that long.
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, (Millis(r.stallTimeout) + 999) / 1000));
        }
        if (r.totalTimeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(r.totalTimeout));
        // Refuses a declared length beyond the cap before any byte arrives;
        // the write callback catches bodies of unknown length.
        t->request.maxBodyBytes = std::clamp<std::int64_t>(r.maxBodyBytes, 0, HttpRequest::kLargestBody);
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        if (Lower(r.method) == "post") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        for (auto& [name, value] : r.headers)
            t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
        if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        return t;
    }

    // Redirects are followed by curl, so a 3xx status that arrives here, such as 304, counts as a
    // success. A time-out or network error keeps whatever part of the body had arrived.
    static HttpResponse Finish(Transfer& t, CURLcode code) {
        HttpResponse r = std::move(t.response);
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (code == CURLE_OK) {
            if (r.status >= 400) {
                r.outcome = HttpResponse::Outcome::HttpError;
                r.error = "HTTP " + std::to_string(r.status);
            } else {
                r.outcome = HttpResponse::Outcome::Success;
            }
            return r;
        }
        std::string detail = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        // The cap can be hit in OnBody or by curl's own length check. This test comes first, or an
        // abort from OnBody would end up as a network error.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.outcome = HttpResponse::Outcome::TooLarge;
            r.error = "response body larger than " + std::to_string(t.request.maxBodyBytes) + " bytes";
            r.body.clear();
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            r.outcome = HttpResponse::Outcome::TimedOut;
            r.error = "timed out: " + detail;
        } else {
            r.outcome = HttpResponse::Outcome::NetworkError;
            r.error = detail;
        }
        return r;
    }

    static void Post(std::uint64_t id, HttpResponse response) {
        // The lambda is mutable so that the response can be moved out of its capture instead of
        // copied.
        MainThread::Post([id, response = std::move(response)]() mutable { Deliver(id, std::move(response)); });
    }

    // Each round takes the new requests, advances the transfers, posts the finished ones and then
    // sleeps until there is activity or a wake-up.
    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        for (;;) {
            std::deque<Pending> fresh;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stop) break;
                // Swapping keeps the lock short; Prepare runs without it, so Send is not held up.
                fresh.swap(queue);
            }
            for (auto& p : fresh) {
                auto t = Prepare(p);
                if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                    HttpResponse r;
                    r.error = "could not start the request";
                    Post(t->id, std::move(r));
                    continue;
                }
                // Read before the move, because the order in which the arguments of emplace are
                // evaluated is not fixed.
                CURL* key = t->easy;
                active.emplace(key, std::move(t));
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                // Handle and result are copied first, since msg is no longer valid once the handle
                // is removed.
                CURLcode code = msg->data.result;
                auto it = active.find(easy);
                curl_multi_remove_handle(multi, easy);
                if (it == active.end()) continue;
                // Finish still queries the handle, so the erase that frees it has to come after.
                Post(it->second->id, Finish(*it->second, code));
                active.erase(it);
            }
            // curl shortens the wait to its own next deadline (time-outs);
            // Enqueue and StopWorker wake it early.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Handles must leave the multi handle before they are cleaned up, which happens when
        // active is destroyed on return.
        for (auto& [easy, t] : active) curl_multi_remove_handle(multi, easy);
    }
};

Global& G() {
    static Global global;
    static const ShutdownHook hook([] { Http::Shutdown(); });
    return global;
}

void Deliver(std::uint64_t id, HttpResponse response) {
    Global& g = G();
    auto it = g.ops.find(id);
    if (it == g.ops.end()) return; // dropped by a shutdown
    AsyncOp<HttpResponse> op = it->second;
    // Erased before completion, so code run by Complete or Fail can send again without disturbing
    // this lookup, and InFlight no longer counts the request.
    g.ops.erase(it);
    if (response.ok()) {
        op.Complete(std::move(response));
    } else {
        std::string error = response.error;
        // Set before Fail, so that whoever handles the failure can already read the status and
        // body.
        op.Value() = std::move(response);
        op.Fail(std::move(error));
    }
}

} // namespace

AsyncOp<HttpResponse> Http::Send(HttpRequest request) {
    BEATLANE_MAIN_THREAD(); // the answer is posted back to this thread
    Global& g = G();
    AsyncOp<HttpResponse> op;
    std::uint64_t id = g.nextId++;
    g.ops.emplace(id, op);

    std::string refusal;
    std::string method = Lower(request.method);
    if (!SpeaksHttp(request.url))
        refusal = "unsupported URL (only http:// and https://): " + request.url.substr(0, 200);
    else if (method != "get" && method != "post")
        refusal = "unsupported HTTP method: " + request.method;
    if (!refusal.empty()) {
        // Still delivered at a frame boundary, like every other outcome.
        HttpResponse r;
        r.outcome = HttpResponse::Outcome::NetworkError;
        r.error = std::move(refusal);
        Global::Post(id, std::move(r));
        return op;
    }
    g.Enqueue(Pending{id, std::move(request)});
    return op;
}

std::optional<std::int64_t> Http::ParseDate(const std::string& text) {
    // libcurl answers -1 for a text that is no date (and 0, not -1, for the
    // last second of 1969, so -1 is never a date).
    time_t seconds = curl_getdate(text.c_str(), nullptr);
    if (seconds == -1) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

AsyncOp<HttpResponse> Http::Get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return Send(std::move(r));
}

// Includes refused requests and finished ones whose result is still to be delivered.
int Http::InFlight() { return static_cast<int>(G().ops.size()); }

void Http::Shutdown() {
    Global& g = G();
    // Comes first, so the worker can post nothing more. Results posted earlier find no operation
    // in Deliver.
    g.StopWorker();
    // Fail what is still waiting: a dropped operation would keep its
    // continuations (and what they hold) alive for ever.
    auto ops = std::move(g.ops);
    // The operations are failed from a local map, so a Send made meanwhile adds to g.ops without
    // upsetting the loop. The clear is needed because a moved-from map has unspecified contents.
    g.ops.clear();
    for (auto& [id, op] : ops) {
        HttpResponse r;
        r.outcome = HttpResponse::Outcome::NetworkError;
        r.error = "the engine stopped before the request completed";
        AsyncOp<HttpResponse> waiting = op;
        waiting.Value() = r;
        waiting.Fail(r.error);
    }
}

} // namespace engine
