// The libcurl web client; see web_curl.h.
// Each request owns its easy handle and shares the multi handle with the client (CurlCore), so a request
// dropped at any time, before or after the client, takes its transfer out of the multi handle safely.
#include "engine/web_curl.h"

#include "engine/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

namespace eng {

namespace {

class CurlRequest;

bool globalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

} // namespace

struct CurlCore {
    CURLM* multi = nullptr;
    std::vector<CurlRequest*> running; // requests whose easy handle is in `multi`

    CurlCore() {
        if (globalInit()) multi = curl_multi_init();
        if (!multi) log::error("web client: libcurl did not start; every request will fail");
    }
    ~CurlCore() {
        if (multi) curl_multi_cleanup(multi);
    }
    CurlCore(const CurlCore&) = delete;
    CurlCore& operator=(const CurlCore&) = delete;
};

namespace {

class CurlRequest final : public WebRequest {
public:
    CurlRequest(WebMethod method, const std::string& url, std::shared_ptr<CurlCore> core)
        : WebRequest(method, url), core_(std::move(core)) {}
    ~CurlRequest() override { detach(); }

    // Sets up the transfer and adds it to the multi handle; returns why it could not ("" on success).
    std::string begin(const WebLimits& limits, const std::string* form);
    // Completes the request from curl's code for the finished transfer.
    void complete(CURLcode code);
    // Stops the transfer and completes the request with `error`.
    void fail(std::string error) {
        detach();
        finish(WebResult::failure(std::move(error)));
    }

protected:
    void abort() override { detach(); }

private:
    static size_t onData(char* data, size_t size, size_t count, void* self);
    CURLcode configure(const WebLimits& limits, const std::string* form);
    WebResult outcome(CURLcode code);
    void detach();

    std::shared_ptr<CurlCore> core_;
    CURL* easy_ = nullptr;
    std::string body_;
    size_t cap_ = 0;
    bool overCap_ = false;
    char error_[CURL_ERROR_SIZE] = {};
};

std::string CurlRequest::begin(const WebLimits& limits, const std::string* form) {
    cap_ = limits.maxBodyBytes;
    easy_ = curl_easy_init();
    if (!easy_) return "transfer could not be set up";
    if (CURLcode code = configure(limits, form); code != CURLE_OK) {
        detach();
        return std::string("transfer could not be set up: ") + curl_easy_strerror(code);
    }
    if (curl_multi_add_handle(core_->multi, easy_) != CURLM_OK) {
        detach();
        return "transfer could not be started";
    }
    core_->running.push_back(this);
    return {};
}

// Every option that keeps the game safe is checked: a libcurl that refuses one gets no transfer.
CURLcode CurlRequest::configure(const WebLimits& limits, const std::string* form) {
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_URL, url().c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_WRITEFUNCTION, &CurlRequest::onData);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, error_);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A post is never redirected: a 307/308 would resend its form (the password with it) to another address.
    set(CURLOPT_FOLLOWLOCATION, form ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_ACCEPT_ENCODING, ""); // the cap counts decoded bytes, so a packed reply cannot slip past it
    set(CURLOPT_USERAGENT, "lumaspire");
    if (form) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
        set(CURLOPT_COPYPOSTFIELDS, form->c_str());
    }
    return code;
}

// The size check here also covers replies that announce no length, which curl's own cap lets through.
size_t CurlRequest::onData(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<CurlRequest*>(self);
    size_t bytes = size * count;
    if (request->body_.size() + bytes > request->cap_) {
        request->overCap_ = true;
        return 0; // a short count makes curl end the transfer with an error
    }
    request->body_.append(data, bytes);
    return bytes;
}

WebResult CurlRequest::outcome(CURLcode code) {
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED)
        return WebResult::failure("reply larger than " + std::to_string(cap_) + " bytes");
    if (code != CURLE_OK) return WebResult::failure(error_[0] ? error_ : curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return WebResult::fromHttp(static_cast<int>(status), std::move(body_));
}

void CurlRequest::complete(CURLcode code) {
    WebResult result = outcome(code);
    detach();
    finish(std::move(result));
}

void CurlRequest::detach() {
    if (!easy_) return;
    curl_multi_remove_handle(core_->multi, easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    auto& running = core_->running;
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

} // namespace

CurlWeb::CurlWeb(WebLimits limits, std::string fileFolder)
    : limits_(limits), fileFolder_(std::move(fileFolder)), core_(std::make_shared<CurlCore>()) {}

CurlWeb::~CurlWeb() {
    due_.deliver();
    std::vector<CurlRequest*> running = core_->running; // fail() edits the list
    for (CurlRequest* request : running) request->fail("web client closed");
}

std::shared_ptr<WebRequest> CurlWeb::postForm(const std::string& url, const FormFields& fields) {
    std::string form = formEncode(fields);
    return start(WebMethod::PostForm, url, &form);
}

std::shared_ptr<WebRequest> CurlWeb::getText(const std::string& url) { return start(WebMethod::GetText, url, nullptr); }

std::shared_ptr<WebRequest> CurlWeb::getBytes(const std::string& url) {
    return start(WebMethod::GetBytes, url, nullptr);
}

std::string CurlWeb::refusal(const std::string& url, bool post) const {
    std::string scheme = urlScheme(url);
    if (scheme == "http" || scheme == "https") return core_->multi ? "" : "web client not available";
    if (scheme == "file" && post) return "file:/// addresses are read, not posted to";
    if (scheme.empty()) return "address without a scheme refused";
    return "scheme \"" + scheme + "\" refused: only http and https";
}

std::shared_ptr<WebRequest> CurlWeb::start(WebMethod method, const std::string& url, const std::string* form) {
    if (urlScheme(url) == "file" && !form) {
        auto request = std::make_shared<WebRequest>(method, url);
        due_.add(request, readFileUrl(url, fileFolder_, limits_.maxBodyBytes));
        return request;
    }
    auto request = std::make_shared<CurlRequest>(method, url, core_);
    std::string why = refusal(url, form != nullptr);
    if (why.empty()) why = request->begin(limits_, form);
    if (!why.empty()) due_.add(request, WebResult::failure(why));
    return request;
}

void CurlWeb::pump(std::chrono::milliseconds maxWait) {
    due_.deliver();
    if (core_->running.empty()) return;
    if (maxWait.count() > 0) curl_multi_poll(core_->multi, nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
    int stillRunning = 0;
    curl_multi_perform(core_->multi, &stillRunning);
    collectFinished();
}

void CurlWeb::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(core_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with its handle: copy what is needed before completing.
        CURLcode code = message->data.result;
        void* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        static_cast<CurlRequest*>(request)->complete(code);
    }
}

int CurlWeb::inFlight() const { return static_cast<int>(core_->running.size()) + due_.waiting(); }

} // namespace eng
