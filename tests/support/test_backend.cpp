// The loopback test back-end (see test_backend.h).
#include "tests/support/test_backend.h"

#include <httplib.h>

#include <chrono>

namespace testing_support {

namespace {

using namespace std::chrono_literals;

constexpr const char* BASE = "/app/quorvale/";

} // namespace

// Endpoints outside the table get an empty JSON object. The table is built once, on first use, and
// only read afterwards.
std::string defaultReply(const std::string& endpoint) {
    static const std::map<std::string, std::string> table = {
        {"BALIZA2.php", "TRUE"},
        {"COMPROVAR.php", R"({"EXITE":"NO"})"},
        {"CREARCUENTA.php", R"({"DEFINIR_ID_USER":"4321"})"},
        {"V3_VALORSERVER.php", R"({"HOY":"2026-03-07 16:05:09","acceso":true})"},
        {"PNG_REMOTE.php", R"({"REMOTE_PNG":"FALSE"})"},
    };
    auto it = table.find(endpoint);
    return it == table.end() ? "{}" : it->second;
}

// Routes are registered before the listening thread starts. The handlers then run on the server's
// threads while the test calls the public methods, so the state they share is guarded by mutex_.
TestBackend::TestBackend(std::string password) : password_(std::move(password)), server_(new httplib::Server) {
    server_->Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><body>public page</body></html>", "text/html");
    });
    server_->Get("/files/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        const std::string name = req.matches[1];
        fileRequests_.push_back(name);
        auto it = files_.find(name);
        if (it == files_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "image/png");
    });
    server_->Post(std::string(BASE) + "(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string endpoint = req.matches[1];
        Fault fault = Fault::None;
        std::string body;
        {
            std::lock_guard lock(mutex_);
            // Checked before anything is recorded: a post with the wrong password raises refused_
            // but leaves no form and uses up no scripted reply.
            if (req.get_param_value("PASW") != password_) {
                ++refused_;
                res.status = 403;
                return;
            }
            Form form{endpoint, {}};
            // httplib keeps the fields in a multimap: read them back in the body's order.
            std::string_view rest = req.body;
            while (!rest.empty()) {
                std::string_view pair = rest.substr(0, rest.find('&'));
                // For "A=1&B=2" the first pass takes "A=1" and drops four characters, the
                // separator included. The last pair has no separator, so min() keeps the removal
                // within the three characters left and the loop ends.
                rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
                std::string_view name = pair.substr(0, pair.find('='));
                std::string value = pair.size() > name.size() ? std::string(pair.substr(name.size() + 1)) : "";
                // Decoding comes after the split, so an escaped & or = inside a value cannot cut
                // the field in two; the flag also turns + into a space.
                form.fields.emplace_back(httplib::detail::decode_url(std::string(name), true),
                                         httplib::detail::decode_url(value, true));
            }
            forms_.push_back(std::move(form));
            fault = faults_.count(endpoint) ? faults_[endpoint] : Fault::None;
            // The reply is taken even when a fault will hide it, so a faulted request still moves
            // a queue of several replies forward.
            body = answer(endpoint);
        }
        // Runs with the mutex released: Hang and Slow lock it again themselves, and their waits
        // give it up so that other requests and the test's calls can go on.
        switch (fault) {
        case Fault::None: res.set_content(body, "application/json"); return;
        case Fault::Error500: res.status = 500; return;
        case Fault::Garbage: res.set_content("<<garbage>> {\"EXITE\":", "application/json"); return;
        case Fault::Hang: {
            std::unique_lock lock(mutex_);
            // released_ is never reset, so once the hangs are released, later requests with this
            // fault get their 500 at once.
            wake_.wait(lock, [this] { return released_; });
            res.status = 500;
            return;
        }
        case Fault::Slow: {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, 300ms, [this] { return released_; });
            res.set_content(body, "application/json");
            return;
        }
        case Fault::Truncated:
            // Announces more than it sends, then drops the connection.
            res.set_content_provider(body.size() + 100, "application/json",
                                     [body](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(body.data(), body.size());
                                         return false;
                                     });
            return;
        }
    });
    // The system picks a free port, and binding before the thread starts means port_ is known when
    // the URLs are built.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the accept loop runs would be lost and the join would hang.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

TestBackend::~TestBackend() {
    // Must come first: a handler still waiting in Hang would keep the server's workers busy, and
    // the join below would not return.
    releaseHangs();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

bool TestBackend::up() const { return port_ > 0 && server_->is_running(); }
std::string TestBackend::pageUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
std::string TestBackend::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + BASE; }
std::string TestBackend::fileUrl(const std::string& name) const { return pageUrl() + "files/" + name; }

std::string TestBackend::answer(const std::string& endpoint) {
    auto it = replies_.find(endpoint);
    if (it != replies_.end() && !it->second.empty()) {
        std::string body = it->second.front();
        // The last reply stays in the queue and repeats: with A and B queued, the requests get A,
        // B, B and so on. Both callers' data is read under the lock the request handler already
        // holds, so this method must not lock mutex_ itself.
        if (it->second.size() > 1) it->second.pop_front();
        return body;
    }
    return defaultReply(endpoint);
}

void TestBackend::reply(const std::string& endpoint, std::string body) {
    std::lock_guard lock(mutex_);
    replies_[endpoint].push_back(std::move(body));
}

// Stays in force for every later request to the endpoint until another call replaces it;
// Fault::None restores normal replies.
void TestBackend::fault(const std::string& endpoint, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[endpoint] = fault;
}

void TestBackend::releaseHangs() {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a handler between testing the flag and going to sleep cannot
    // miss the wake-up.
    released_ = true;
    wake_.notify_all();
}

void TestBackend::file(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(bytes);
}

std::vector<TestBackend::Form> TestBackend::forms() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can go through it while further requests
    // arrive.
    return forms_;
}

std::vector<std::string> TestBackend::endpoints() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const Form& f : forms_) out.push_back(f.endpoint);
    return out;
}

int TestBackend::refusedPasswords() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

std::vector<std::string> TestBackend::fileRequests() const {
    std::lock_guard lock(mutex_);
    return fileRequests_;
}

} // namespace testing_support
