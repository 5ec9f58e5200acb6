// The web client as the game uses it: URL-encoded form posts, GETs for text or bytes, and reads of local files
// through "file:///" addresses. Requests are asynchronous and polled: a routine keeps the request and waits
// until `done()`; the transport completes requests only inside `pump()`, which the frame loop calls once a
// frame on the main thread, so a request is never done inside the call that made it.
// Abandoning a request is safe: dropping its last shared_ptr (or `cancel()`) stops its transfer.
// `FakeWeb` is the scripted transport for tests; `CurlWeb` (engine/web_curl.h) is the real one.
#pragma once
#include "engine/routine.h"
#include "engine/url.h"
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

enum class WebMethod { PostForm, GetText, GetBytes };
// "POST", "GET" or "GET bytes", for messages.
const char* methodName(WebMethod method);

struct WebResult {
    bool ok = false;
    int status = 0;    // the HTTP status; 0 when no reply came (transport error) or for a file
    std::string body;  // the reply (any bytes); kept for a non-2xx reply, empty after a transport error
    std::string error; // why it failed, without form values; empty when ok

    // A success with that body.
    static WebResult success(std::string body, int status = 200);
    // A failure with that reason.
    static WebResult failure(std::string error, int status = 0);
    // What an HTTP reply means to the game: ok for a 2xx status, else a failure "HTTP <status>" keeping the body.
    static WebResult fromHttp(int status, std::string body);
};

// How big and how slow a request may get. A request that breaks a limit fails.
struct WebLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    size_t maxBodyBytes = size_t{8} << 20; // also the largest file a "file:///" read returns
    int maxRedirects = 5;
};

class PendingReplies;

class WebRequest {
public:
    WebRequest(WebMethod method, std::string url) : method_(method), url_(std::move(url)) {}
    virtual ~WebRequest() = default;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool done() const { return done_; }
    // The outcome; before done() it is an empty failure.
    const WebResult& result() const { return result_; }
    WebMethod method() const { return method_; }
    const std::string& url() const { return url_; }
    // Stops the transfer and makes the request done with the failure "cancelled"; no effect once done.
    void cancel();

protected:
    // Completes the request with `result`; later calls are ignored.
    void finish(WebResult result);
    // Stops the transport's work for this request; called by cancel() before it finishes.
    virtual void abort() {}

private:
    friend class PendingReplies;
    WebMethod method_;
    std::string url_;
    bool done_ = false;
    WebResult result_;
};

// In a routine: `co_await eng::waitFor(request);` resumes in the frame its reply completes (the client is
// pumped before the routine pass); a request already done resumes it the next frame, as any until() does.
// A routine cancelled while waiting drops the request, which stops its transfer.
inline WaitUntil waitFor(std::shared_ptr<WebRequest> request) {
    return until([request = std::move(request)] { return request->done(); });
}

class WebClient {
public:
    virtual ~WebClient() = default;
    // Posts `fields` URL-encoded (names and values percent-encoded, in the given order) to `url`.
    virtual std::shared_ptr<WebRequest> postForm(const std::string& url, const FormFields& fields) = 0;
    // Fetches `url` as text, or a local file for a "file:///" address the client allows.
    virtual std::shared_ptr<WebRequest> getText(const std::string& url) = 0;
    // Fetches `url` as bytes (pictures), or a local file as getText does.
    virtual std::shared_ptr<WebRequest> getBytes(const std::string& url) = 0;
    // Advances the transfers without blocking and completes the requests that have finished.
    virtual void pump() = 0;
};

// The form body "name=value&name=value", every byte but A-Z a-z 0-9 - . _ ~ written as %XX.
std::string formEncode(const FormFields& fields);
// Reads the local file a "file:///<absolute path>" address names. Fails when the address is not of that form,
// `allowedFolder` is empty or missing, the file (after following links) is not inside it, it cannot be read,
// or it is larger than `maxBytes`. On success the result has status 0 and the file's bytes.
WebResult readFileUrl(std::string_view url, const std::string& allowedFolder, size_t maxBytes);

// One request as the fake saw it.
struct WebCall {
    WebMethod method;
    std::string url;
    FormFields fields; // empty for a GET
};

// Scripted transport for tests. A request is answered by the replies scripted for its URL (each used once,
// the last one kept for any later request to that URL); else, with allowFiles(), a "file:///" address reads
// the real file; else by the handler; else it fails with "no reply scripted for <url>". A reply completes at
// the next pump, or, when scripted Held, stays in flight until a release and the pump after it.
class FakeWeb final : public WebClient {
public:
    enum class Delivery { NextPump, Held };
    using Handler = std::function<WebResult(const WebCall&)>;

    FakeWeb();
    ~FakeWeb() override;

    std::shared_ptr<WebRequest> postForm(const std::string& url, const FormFields& fields) override;
    std::shared_ptr<WebRequest> getText(const std::string& url) override;
    std::shared_ptr<WebRequest> getBytes(const std::string& url) override;
    void pump() override;

    // Adds `reply` to the queue of replies for `url`.
    void reply(const std::string& url, WebResult reply, Delivery delivery = Delivery::NextPump);
    // Answers every URL that has no scripted reply.
    void setHandler(Handler handler, Delivery delivery = Delivery::NextPump);
    // Lets "file:///" addresses inside `folder` read real files when no reply is scripted for them.
    void allowFiles(std::string folder) { fileFolder_ = std::move(folder); }

    // Lets the held requests to `url` (every held request when empty) complete at the next pump; returns how
    // many were held.
    int release(std::string_view url = {});
    // Requests alive and not yet completed, held or due at the next pump.
    int inFlight() const;

    const std::vector<WebCall>& calls() const { return calls_; }
    // The calls made to `url`, oldest first.
    std::vector<WebCall> callsTo(std::string_view url) const;

private:
    struct Scripted {
        WebResult result;
        Delivery delivery;
    };
    std::shared_ptr<WebRequest> start(WebCall call);
    Scripted answer(const WebCall& call);

    std::vector<WebCall> calls_;
    std::map<std::string, std::vector<Scripted>, std::less<>> replies_;
    Handler handler_;
    Delivery handlerDelivery_ = Delivery::NextPump;
    std::string fileFolder_;
    std::unique_ptr<PendingReplies> pending_;
};

} // namespace eng
