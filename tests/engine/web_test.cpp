// Web client pieces without a network: form encoding, schemes, what an HTTP status means, "file:///" reads
// and their folder rule, and the scripted fake transport (ordered fields recorded, replies at the next pump,
// held replies, reply queues, handlers, dropped and cancelled requests).
#include "engine/web.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using eng::FakeWeb;
using eng::FormFields;
using eng::WebMethod;
using eng::WebResult;

// Encoding works byte by byte: the two UTF-8 bytes of "ñ" give %C3%B1, with upper-case hex digits.
// A space becomes %20 and never "+", so a literal "+" has to be %2B. Field names are encoded by
// the same rule, and repeated names stay separate in the order given.
TEST(FormEncode, KeepsOrderAndPercentEncodesEverythingButUnreserved) {
    struct Row {
        FormFields fields;
        const char* expected;
    };
    // The "Peña" literal is split because a hex escape takes every hex digit that follows it, and
    // would swallow the final "a". An empty value still writes its "=", while an empty field list
    // gives an empty string.
    const Row rows[] = {
        {{{"PASW", "abc123"}}, "PASW=abc123"},
        {{{"b", "1"}, {"a", "2"}, {"b", "3"}}, "b=1&a=2&b=3"},
        {{{"COUPON", "a b&c=d+e"}}, "COUPON=a%20b%26c%3Dd%2Be"},
        {{{"NAME", "Pe\xc3\xb1"
                   "a"}},
         "NAME=Pe%C3%B1a"},
        {{{"K", "-._~"}, {"P", "100%"}}, "K=-._~&P=100%25"},
        {{{"EMPTY", ""}, {"UNSET", "null"}}, "EMPTY=&UNSET=null"},
        {{{"line", "a\r\nb"}}, "line=a%0D%0Ab"},
        {{{"odd name", "v"}}, "odd%20name=v"},
        {{}, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(eng::formEncode(row.fields), row.expected);
}

// A scheme has to start with a letter and hold no space, so "1http" and "a b" count as no scheme.
// That case gives an empty string, the same answer as text without a colon.
TEST(UrlScheme, IsTheLowerCaseTextBeforeTheColon) {
    const std::pair<const char*, const char*> rows[] = {
        {"https://example.test/app/", "https"},
        {"HTTP://example.test", "http"},
        {"file:///tmp/a.png", "file"},
        {"gopher://host", "gopher"},
        {"no scheme here", ""},
        {"://host", ""},
        {"1http://host", ""},
        {"a b://host", ""},
        {"", ""},
    };
    for (const auto& [url, scheme] : rows) EXPECT_EQ(eng::urlScheme(url), scheme) << url;
}

// The edges on both sides of the range are tried: 199 fails, 200 and 299 pass. A failing status
// keeps its number and body, so a caller can still read an error page, and its error text is built
// from the number, as in "HTTP 404". Status 0 follows the same path and gives "HTTP 0".
TEST(WebResultFromHttp, OnlyTwoHundredsAreOkAndTheBodyIsKept) {
    const std::pair<int, bool> rows[] = {{200, true},  {204, true},  {299, true},  {199, false},
                                         {301, false}, {404, false}, {500, false}, {0, false}};
    for (const auto& [status, ok] : rows) {
        WebResult r = WebResult::fromHttp(status, "page");
        EXPECT_EQ(r.ok, ok) << status;
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.body, "page");
        EXPECT_EQ(r.error, ok ? "" : "HTTP " + std::to_string(status));
    }
}

// A data folder with a file, a link out of it, and neighbours that share its name's prefix.
class FileUrl : public testing::Test {
protected:
    // Must stay declared before the path below, whose initializer calls it; members are
    // initialized in declaration order.
    testing_support::TempDir root{"lumaspire-web"};
    std::string data = root.file("data");
    // The explicit length of 10 is needed because the bytes hold a NUL: built from the literal
    // alone, the string would end after 8 bytes. The NUL and the 0xff also show that a read
    // returns raw bytes, and the size is what the 10 and 9 byte limits below are measured against.
    std::string picture = std::string("\x89PNG\r\n\x1a\n\0\xff", 10);

    void SetUp() override {
        std::filesystem::create_directories(data + "/sub");
        std::filesystem::create_directories(root.file("data-evil"));
        std::filesystem::create_directories(root.file("outside"));
        testing_support::writeFile(data + "/sign.png", picture);
        testing_support::writeFile(root.file("data-evil/f.png"), "evil");
        testing_support::writeFile(root.file("outside/secret"), "secret");
        std::filesystem::create_symlink(root.file("outside/secret"), data + "/link.png");
    }
    std::string url(const std::string& path) const { return "file://" + path; }
};

TEST_F(FileUrl, ReadsOnlyRegularFilesInsideTheAllowedFolder) {
    struct Row {
        std::string url;
        std::string folder;
        size_t maxBytes;
        const char* error; // "" when the read succeeds
    };
    // The byte limit is inclusive: the 10-byte picture passes at 10 and fails at 9. Folder checks
    // apply to the resolved path, so "sub/../sign.png" is inside, while "../outside/secret" and
    // the link are not. "data-evil" starts with the same text as "data", so comparing plain string
    // prefixes would wrongly admit it. The folder itself does not count as inside itself, and a
    // directory within it is reported as "no file".
    const Row rows[] = {
        {url(data + "/sign.png"), data, 100, ""},
        {"file:///" + data + "/sign.png", data, 100, ""}, // "file:///" + an absolute path
        {url(data + "/sub/../sign.png"), data + "/", 100, ""},
        {url(data + "/sign.png"), data, 10, ""},
        {url(data + "/sign.png"), data, 9, "larger than 9 bytes"},
        {url(root.file("outside/secret")), data, 100, "outside the allowed folder"},
        {url(data + "/../outside/secret"), data, 100, "outside the allowed folder"},
        {url(data + "/sub/../../outside/secret"), data, 100, "outside the allowed folder"},
        {url(root.file("data-evil/f.png")), data, 100, "outside the allowed folder"},
        {url(data + "/link.png"), data, 100, "outside the allowed folder"},
        {url(data), data, 100, "outside the allowed folder"},
        {url(data + "/missing.png"), data, 100, "no file"},
        {url(data + "/sub"), data, 100, "no file"},
        {url(data + "/sign.png"), "", 100, "not allowed"},
        {url(data + "/sign.png"), root.file("gone"), 100, "missing"},
        {"file://host" + data + "/sign.png", data, 100, "not a file:/// address"},
        {"https://host/sign.png", data, 100, "not a file:/// address"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url + " in " + row.folder);
        WebResult r = eng::readFileUrl(row.url, row.folder, row.maxBytes);
        EXPECT_EQ(r.ok, *row.error == '\0');
        // An empty expected text is found at position 0, so for rows that succeed this check holds
        // whatever the error is.
        EXPECT_NE(r.error.find(row.error), std::string::npos) << r.error;
        EXPECT_EQ(r.body, r.ok ? picture : "");
        // No HTTP exchange takes place, so the status stays 0 for success and failure alike.
        EXPECT_EQ(r.status, 0);
    }
}

// All three requests are answered by the same pump, yet the one made before allowFiles still fails
// as unscripted. Whether a file may be read is therefore settled when the request is made, not
// when it is answered.
TEST_F(FileUrl, FakeReadsRealFilesOnlyWhenAllowed) {
    FakeWeb web;
    auto before = web.getBytes(url(data + "/sign.png"));
    web.allowFiles(data);
    auto inside = web.getBytes(url(data + "/sign.png"));
    auto outside = web.getBytes(url(root.file("outside/secret")));
    web.pump();
    EXPECT_NE(before->result().error.find("no reply scripted"), std::string::npos);
    EXPECT_EQ(inside->result().body, picture);
    EXPECT_FALSE(outside->result().ok);
}

class FakeWebTest : public testing::Test {
protected:
    FakeWeb web;
    // Ends in a slash because the tests append bare script names to it.
    const std::string backend = "https://backend.test/app/quorvale/";
};

TEST_F(FakeWebTest, RecordsEveryRequestWithOrderedFieldsAndAnswersAtTheNextPump) {
    web.reply(backend + "BALIZA2.php", WebResult::success("TRUE"));
    FormFields fields = {{"PASW", "p"}, {"USER_ID", "7"}, {"DEVICE_ID", "d"}};
    auto post = web.postForm(backend + "BALIZA2.php", fields);
    auto page = web.getText("https://public.test/");
    EXPECT_FALSE(post->done()) << "never done inside the call";
    EXPECT_EQ(web.inFlight(), 2);
    web.pump();
    // Stops the test here if the request is unfinished, before its result is read.
    ASSERT_TRUE(post->done());
    EXPECT_TRUE(post->result().ok);
    EXPECT_EQ(post->result().body, "TRUE");
    ASSERT_TRUE(page->done());
    EXPECT_EQ(page->result().error, "no reply scripted for https://public.test/");
    ASSERT_EQ(web.calls().size(), 2u);
    EXPECT_EQ(web.calls()[0].method, WebMethod::PostForm);
    // Vector equality compares order as well as content, so a reordered form would fail here.
    EXPECT_EQ(web.calls()[0].fields, fields);
    EXPECT_EQ(web.calls()[1].method, WebMethod::GetText);
    EXPECT_TRUE(web.calls()[1].fields.empty());
}

// Three replies serve four requests: failure, HTTP 500, success, then the same success again. A
// script that ends in a success therefore keeps succeeding however often the URL is called later.
TEST_F(FakeWebTest, RepliesForAUrlAreUsedInTurnAndTheLastOneStays) {
    const std::string url = backend + "V3_REFRESCO.php";
    web.reply(url, WebResult::failure("Could not resolve host"));
    web.reply(url, WebResult::fromHttp(500, "oops"));
    web.reply(url, WebResult::success("{}"));
    const std::pair<bool, const char*> expected[] = {
        {false, "Could not resolve host"}, {false, "HTTP 500"}, {true, ""}, {true, ""}};
    for (const auto& [ok, error] : expected) {
        // Each request is pumped before the next is made, so the replies are matched to requests
        // one at a time.
        auto request = web.postForm(url, {{"PASW", "p"}});
        web.pump();
        EXPECT_EQ(request->result().ok, ok);
        EXPECT_EQ(request->result().error, error);
    }
    EXPECT_EQ(web.callsTo(url).size(), 4u);
}

TEST_F(FakeWebTest, HeldRepliesStayInFlightUntilReleased) {
    web.reply(backend + "V4_TORNEO.php", WebResult::success("{\"A\":\"1\"}"), FakeWeb::Delivery::Held);
    web.reply(backend + "JACKPOT.php", WebResult::success("{}"), FakeWeb::Delivery::Held);
    auto torneo = web.postForm(backend + "V4_TORNEO.php", {{"PASW", "p"}});
    auto jackpot = web.postForm(backend + "JACKPOT.php", {{"PASW", "p"}});
    for (int i = 0; i < 5; ++i) web.pump();
    EXPECT_FALSE(torneo->done());
    EXPECT_EQ(web.inFlight(), 2);

    // The return value counts the requests let go by this call. Naming a URL leaves held requests
    // to other URLs waiting.
    EXPECT_EQ(web.release(backend + "V4_TORNEO.php"), 1);
    EXPECT_FALSE(torneo->done()) << "a release takes effect at the next pump";
    web.pump();
    EXPECT_TRUE(torneo->done());
    EXPECT_EQ(torneo->result().body, "{\"A\":\"1\"}");
    EXPECT_FALSE(jackpot->done());

    // Without a URL, everything still held is released. The answer is 1 and not 2 because the
    // first request has already finished.
    EXPECT_EQ(web.release(), 1);
    web.pump();
    EXPECT_TRUE(jackpot->done());
    EXPECT_EQ(web.release(), 0);
}

TEST_F(FakeWebTest, HandlerAnswersUnscriptedUrlsAndSeesTheCall) {
    std::vector<eng::WebCall> seen;
    web.setHandler([&](const eng::WebCall& call) {
        seen.push_back(call);
        // Echoes the first field's value, "p" for the coupon request; the test for emptiness keeps
        // a request without fields from indexing an empty vector.
        return WebResult::success(call.fields.empty() ? "" : call.fields[0].second);
    });
    web.reply(backend + "BALIZA2.php", WebResult::success("TRUE"));
    auto echoed = web.postForm(backend + "COUPON.php", {{"PASW", "p"}, {"COUPON", "ABC"}});
    auto scripted = web.postForm(backend + "BALIZA2.php", {{"PASW", "p"}});
    web.pump();
    EXPECT_EQ(echoed->result().body, "p");
    EXPECT_EQ(scripted->result().body, "TRUE");
    ASSERT_EQ(seen.size(), 1u) << "a scripted URL does not reach the handler";
    EXPECT_EQ(seen[0].url, backend + "COUPON.php");
    EXPECT_EQ(seen[0].fields, (FormFields{{"PASW", "p"}, {"COUPON", "ABC"}}));
}

TEST_F(FakeWebTest, DroppedAndCancelledRequestsLeaveNothingInFlight) {
    web.reply(backend + "NEXTTORNEO.php", WebResult::success("{}"), FakeWeb::Delivery::Held);
    // The returned handle is discarded, which destroys it at the end of the statement. The count
    // of 1 after the next request shows that the fake does not keep a request in flight once its
    // owner has let go.
    web.postForm(backend + "NEXTTORNEO.php", {{"PASW", "p"}}); // dropped at once
    auto cancelled = web.postForm(backend + "NEXTTORNEO.php", {{"PASW", "p"}});
    EXPECT_EQ(web.inFlight(), 1);
    // Cancelling finishes the request at once, without waiting for a pump, and leaves nothing for
    // a later release to find.
    cancelled->cancel();
    EXPECT_TRUE(cancelled->done());
    EXPECT_EQ(cancelled->result().error, "cancelled");
    EXPECT_EQ(web.inFlight(), 0);
    EXPECT_EQ(web.release(), 0);
    web.pump();
    EXPECT_FALSE(cancelled->result().ok) << "a late reply does not overwrite the cancellation";
}

} // namespace
