// A back-end for tests on 127.0.0.1 at a free port, under the path "/app/quorvale/": it checks "PASW", records
// every form in arrival order, answers each endpoint with its scripted replies (the last one kept) or a default
// that lets a whole session run, and breaks on demand (a hang, a 500, garbage, a cut-off reply, a slow reply).
// It also serves a public page containing "html" at "/" and picture files at "/files/NAME".
#pragma once
#include "engine/web.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

inline constexpr const char* kBackendPassword = "0123456789abcdefABCDEF0123456789";

// The reply an endpoint gets when none is scripted: the beacon's "TRUE", no account yet, a new account id,
// the server clock, no sign pictures; "{}" for the rest.
std::string defaultReply(const std::string& endpoint);

class TestBackend {
public:
    enum class Fault { None, Hang, Error500, Garbage, Truncated, Slow };
    struct Form {
        std::string endpoint;
        eng::FormFields fields;
    };

    explicit TestBackend(std::string password = kBackendPassword);
    // Releases hanging requests, then stops.
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    bool up() const;
    // "http://127.0.0.1:PORT/app/quorvale/", "http://127.0.0.1:PORT/", "http://127.0.0.1:PORT/files/NAME".
    std::string baseUrl() const;
    std::string pageUrl() const;
    std::string fileUrl(const std::string& name) const;

    // Queues a reply body for an endpoint ("V3_REFRESCO.php"); the last one stays for later requests.
    void reply(const std::string& endpoint, std::string body);
    // The next requests to the endpoint break this way, until set back to None.
    void fault(const std::string& endpoint, Fault fault);
    // Lets hanging requests end (with a 500).
    void releaseHangs();
    // Serves `bytes` at /files/NAME.
    void file(const std::string& name, std::string bytes);

    // Every form that carried the right password, oldest first; and how many did not.
    std::vector<Form> forms() const;
    std::vector<std::string> endpoints() const;
    int refusedPasswords() const;
    // Requests to /files/, oldest first.
    std::vector<std::string> fileRequests() const;

private:
    std::string answer(const std::string& endpoint);

    std::string password_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::map<std::string, std::deque<std::string>> replies_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, std::string> files_;
    std::vector<Form> forms_;
    std::vector<std::string> fileRequests_;
    int refused_ = 0;
};

} // namespace testing_support
