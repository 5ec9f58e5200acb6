// The real web client on libcurl's multi interface. Every transfer advances inside pump() on the main thread;
// there is no thread of our own. Only http and https are spoken (GETs follow redirects, their number limited;
// posts follow none),
// TLS certificates and host names are verified, and the time-outs and body cap of WebLimits apply.
// "file:///" addresses read local files inside one allowed folder; any other scheme fails without I/O.
// Nothing is logged about a request, so form values (the back-end password among them) never reach the log.
#pragma once
#include "engine/web.h"
#include "engine/web_pending.h"

#include <chrono>
#include <memory>
#include <string>

namespace eng {

struct CurlCore;

class CurlWeb final : public WebClient {
public:
    // `fileFolder`: the folder "file:///" reads may come from (empty: every file read fails).
    explicit CurlWeb(WebLimits limits = {}, std::string fileFolder = {});
    // Requests still in flight complete: transfers with the failure "web client closed", local answers as known.
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    std::shared_ptr<WebRequest> postForm(const std::string& url, const FormFields& fields) override;
    std::shared_ptr<WebRequest> getText(const std::string& url) override;
    std::shared_ptr<WebRequest> getBytes(const std::string& url) override;
    void pump() override { pump(std::chrono::milliseconds{0}); }
    // As pump(), but first waits up to `maxWait` for network activity while transfers are running.
    void pump(std::chrono::milliseconds maxWait);

    // Limits of the requests made from now on.
    void setLimits(const WebLimits& limits) { limits_ = limits; }
    const WebLimits& limits() const { return limits_; }
    // Requests alive and not yet completed.
    int inFlight() const;

private:
    // `form`: the encoded body of a post, nullptr for a GET.
    std::shared_ptr<WebRequest> start(WebMethod method, const std::string& url, const std::string* form);
    // Why `url` is not fetched over the network ("" when it is).
    std::string refusal(const std::string& url, bool post) const;
    void collectFinished();

    WebLimits limits_;
    std::string fileFolder_;
    std::shared_ptr<CurlCore> core_;
    PendingReplies due_;
};

} // namespace eng
