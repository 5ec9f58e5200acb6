// The libcurl web client against a small HTTP server on 127.0.0.1 (an ephemeral port, served from a thread of
// this test): form fields arrive in order and decoded as sent, text and byte GETs, HTTP errors, redirects and
// their limits, the total time-out, the body cap, refused schemes, "file:///" reads, and requests dropped,
// cancelled or outliving the client.
#include "engine/log.h"
#include "engine/web_curl.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using eng::CurlWeb;
using eng::WebLimits;
using eng::WebRequest;
using eng::WebResult;

// Sends requests through CurlWeb to an HTTP server on a second thread and compares each WebResult
// with what the route was built to cause. Transfers advance while the test thread calls pump,
// mostly through await, so the tests decide when a request starts, stalls or is dropped. The
// server's handlers and the test share the last form and the slow-reply flag under one mutex. The
// fixture starts the server first and destroys the client first.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\xff", 10);

// What the server saw of the last form post.
struct SeenForm {
    std::string body;
    std::string contentType;
    std::string coupon; // the "COUPON" value as the server decoded it
};

class LoopbackServer {
public:
    LoopbackServer() {
        // Routes are registered before the listening thread starts, so no request can meet a
        // half-filled table.
        routes();
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and the join would hang.
        auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // A /slow handler may still be waiting, so it is released first. stop() then makes
        // listen_after_bind return, and without that the join would not end.
        releaseSlow();
        server_.stop();
        thread_.join();
    }
    // False when no port could be bound, or when the server was not running by the constructor's
    // deadline.
    bool up() const { return port_ > 0 && server_.is_running(); }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void releaseSlow() {
        std::lock_guard lock(mutex_);
        // Stays set for the server's life, so later /slow requests answer at once.
        slowReleased_ = true;
        wake_.notify_all();
    }
    SeenForm seenForm() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void routes() {
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Keeps the raw body beside the decoded COUPON, so a test can check the exact encoding
            // and its meaning separately.
            seen_ = {req.body, req.get_header_value("Content-Type"), req.get_param_value("COUPON")};
            res.set_content("{\"EXITE\":\"YES\"}", "application/json");
        });
        // 307 asks the client to repeat the same method and body at the new address, unlike a 302,
        // which clients commonly turn into a GET.
        server_.Post("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/form", 307); });
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>hello</html>", "text/html");
        });
        // kPicture holds a NUL and bytes that are not UTF-8, so a body handled as a C string or as
        // text would come back changed. Its length of 10 is given for the same reason.
        server_.Get("/bytes",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content(kPicture, "image/png"); });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'b'), "application/octet-stream");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked reply announces no length, so the cap has to act on the bytes as they
            // arrive. Chunks of 500 go out at offsets 0, 500, 1000 and 1500; at 2000 the reply
            // ends.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 2000) {
                    sink.done();
                    return true;
                }
                std::string chunk(500, 'c');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server_.Get("/redirect-ftp", [this](const httplib::Request&, httplib::Response& res) {
            // port_ is still -1 when routes() runs; it is read here, at request time, once the
            // bind has set it.
            res.set_redirect("ftp://127.0.0.1:" + std::to_string(port_) + "/x");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // The flag is tested before waiting, so a release that came earlier is not missed. One
            // second is well over the 150 ms time-out used below and still bounds the handler.
            wake_.wait_for(lock, 1s, [this] { return slowReleased_; });
            res.set_content("late", "text/plain");
        });
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool slowReleased_ = false;
    SeenForm seen_;
};

class CurlWebTest : public testing::Test {
protected:
    testing_support::TempDir files{"lumaspire-web"};
    LoopbackServer server; // declared before the client, so the client closes its connections first
    // Created in SetUp and declared last, so it is destroyed before the server and the folder it
    // reads from.
    std::unique_ptr<CurlWeb> web;

    void SetUp() override {
        setenv("NO_PROXY", "127.0.0.1", 1); // a proxy from the environment must not see loopback traffic
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // server.
        ASSERT_TRUE(server.up());
        web = std::make_unique<CurlWeb>(WebLimits{}, files.path());
    }
    // Pumps until the request is done, for at most about three seconds; returns its result.
    WebResult await(const std::shared_ptr<WebRequest>& request) {
        for (int i = 0; i < 300 && !request->done(); ++i) web->pump(10ms);
        EXPECT_TRUE(request->done()) << request->url();
        return request->result();
    }
};

TEST_F(CurlWebTest, FormFieldsArriveInOrderEncodedAndNeverInTheLog) {
    eng::log::Capture log;
    auto request = web->postForm(
        server.url("/form"),
        {{"PASW", "Zq7secretPASW"}, {"USER_ID", "-42"}, {"COUPON", "a b&c=d+e \xc3\xb1%"}, {"EMPTY", ""}});
    WebResult r = await(request);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"EXITE\":\"YES\"}");
    SeenForm seen = server.seenForm();
    // In COUPON a space becomes %20, & %26, = %3D, + %2B, the two UTF-8 bytes %C3%B1 and the
    // percent sign %25. The empty field keeps its name and its equals sign.
    EXPECT_EQ(seen.body, "PASW=Zq7secretPASW&USER_ID=-42&COUPON=a%20b%26c%3Dd%2Be%20%C3%B1%25&EMPTY=");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.coupon, "a b&c=d+e \xc3\xb1%");
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("Zq7secretPASW"), std::string::npos) << line;
}

// A 307 or 308 would send the form, password included, on to wherever the reply points.
TEST_F(CurlWebTest, APostFollowsNoRedirect) {
    WebResult r = await(web->postForm(server.url("/moved"), {{"PASW", "Zq7secretPASW"}}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 307);
    // Still the initial empty string: /form was not reached, so the password was not sent on.
    EXPECT_EQ(server.seenForm().body, "");
}

TEST_F(CurlWebTest, GetsFollowTheStatusRedirectsAndBodyCap) {
    struct Row {
        const char* path;
        bool bytes;
        size_t cap;
        int status; // 0: no reply
        // nullopt leaves the body unchecked, as for the 2000-byte replies, where the cap is the
        // point.
        std::optional<std::string> body;
        const char* error; // "" when the request succeeds
    };
    const Row rows[] = {
        {"/text", false, 100, 200, "<html>hello</html>", ""},
        {"/bytes", true, 100, 200, kPicture, ""},
        {"/missing", false, 100, 404, std::nullopt, "HTTP 404"},
        {"/redirect", false, 100, 200, "<html>hello</html>", ""},
        {"/loop", false, 100, 0, std::nullopt, "redirects"},
        {"/redirect-ftp", false, 100, 0, std::nullopt, "ftp"},
        {"/big", true, 2000, 200, std::nullopt, ""},
        {"/big", true, 1999, 0, std::nullopt, "reply larger than 1999 bytes"},
        {"/big-chunked", true, 2000, 200, std::nullopt, ""},
        {"/big-chunked", true, 1000, 0, std::nullopt, "reply larger than 1000 bytes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " cap " + std::to_string(row.cap));
        WebLimits limits;
        limits.maxBodyBytes = row.cap;
        // Set before each request on the same client, so a failed row also has to leave it fit for
        // the next. The cap is inclusive: 2000 bytes pass at 2000 and fail at 1999.
        web->setLimits(limits);
        std::string url = server.url(row.path);
        WebResult r = await(row.bytes ? web->getBytes(url) : web->getText(url));
        EXPECT_EQ(r.ok, *row.error == '\0') << r.error;
        EXPECT_EQ(r.status, row.status);
        // Searching for "" succeeds in any string, so for the good rows the r.ok check is the one
        // that counts.
        EXPECT_NE(r.error.find(row.error), std::string::npos) << r.error;
        if (row.body) {
            EXPECT_EQ(r.body, *row.body);
        }
    }
}

TEST_F(CurlWebTest, ASlowReplyFailsAtTheTotalTimeOut) {
    WebLimits limits;
    limits.totalTimeout = 150ms;
    web->setLimits(limits);
    WebResult r = await(web->getText(server.url("/slow")));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    EXPECT_TRUE(r.body.empty());
}

TEST_F(CurlWebTest, OtherSchemesFailAtTheFirstPumpWithoutATransfer) {
    const std::string hostPort = "127.0.0.1:" + server.url("").substr(std::string("http://127.0.0.1:").size());
    const std::pair<std::string, const char*> rows[] = {
        {"ftp://" + hostPort + "/x", "scheme \"ftp\" refused"},
        {"gopher://" + hostPort + "/x", "scheme \"gopher\" refused"},
        {"FTP://" + hostPort + "/x", "scheme \"ftp\" refused"},
        {hostPort + "/text", "refused"},
        {"/text", "without a scheme"},
    };
    for (const auto& [url, error] : rows) {
        auto request = web->getText(url);
        // One pump instead of await: a refusal has to be complete after the first.
        web->pump();
        ASSERT_TRUE(request->done()) << url;
        EXPECT_FALSE(request->result().ok);
        EXPECT_NE(request->result().error.find(error), std::string::npos) << url << ": " << request->result().error;
    }
}

TEST_F(CurlWebTest, FileAddressesReadOnlyInsideTheAllowedFolder) {
    testing_support::writeFile(files.file("sign.png"), kPicture);
    testing_support::TempDir elsewhere{"lumaspire-web-out"};
    testing_support::writeFile(elsewhere.file("secret"), "secret");

    auto inside = web->getBytes("file://" + files.file("sign.png"));
    auto outside = web->getText("file://" + elsewhere.file("secret"));
    // This file lies inside the allowed folder, so the refusal is due to the post and not to the
    // path.
    auto posted = web->postForm("file://" + files.file("sign.png"), {{"PASW", "p"}});
    EXPECT_FALSE(inside->done()) << "never done inside the call";
    web->pump();
    EXPECT_EQ(inside->result().body, kPicture);
    EXPECT_TRUE(inside->result().ok);
    EXPECT_NE(outside->result().error.find("outside the allowed folder"), std::string::npos);
    EXPECT_NE(posted->result().error.find("not posted to"), std::string::npos);
}

TEST_F(CurlWebTest, DroppedAndCancelledTransfersLeaveTheClientWorking) {
    web->getText(server.url("/slow")); // dropped at once, before its first pump
    auto started = web->getText(server.url("/slow"));
    auto cancelled = web->getText(server.url("/slow"));
    for (int i = 0; i < 3; ++i) web->pump(5ms);
    // Two, not three: the request dropped before its first pump is not counted.
    EXPECT_EQ(web->inFlight(), 2);
    started.reset();
    cancelled->cancel();
    EXPECT_EQ(cancelled->result().error, "cancelled");
    // Checked with no pump in between, so dropping the handle and cancelling must each take effect
    // at once.
    EXPECT_EQ(web->inFlight(), 0);
    server.releaseSlow();
    WebResult r = await(web->getText(server.url("/text")));
    EXPECT_TRUE(r.ok) << r.error;
}

TEST_F(CurlWebTest, ARequestOutlivingTheClientEndsClosed) {
    auto request = web->getText(server.url("/slow"));
    web->pump();
    // Destroying the client has to finish the request, because nobody is left to pump it and
    // done() would otherwise stay false.
    web.reset();
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->result().error, "web client closed");
    request->cancel(); // harmless once done
}

} // namespace
