// Web requests and results, form encoding, local file reads, the pending-reply queue and the scripted fake
// transport; see web.h and web_pending.h.
#include "engine/web.h"

#include "engine/web_pending.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace eng {

namespace fs = std::filesystem;

// Builds web results, completes requests, reads local files and answers requests from a script. In
// the fake transport a request gets its answer the moment it is made, but the answer waits in
// PendingReplies until pump() delivers it, so callers see the same delay as with a real transfer.
// A held answer also needs release() before that pump. Requests finish at most once, and those
// dropped or cancelled meanwhile are skipped.
const char* methodName(WebMethod method) {
    switch (method) {
    case WebMethod::PostForm: return "POST";
    case WebMethod::GetText: return "GET";
    case WebMethod::GetBytes: return "GET bytes";
    }
    return "?";
}

WebResult WebResult::success(std::string body, int status) { return {true, status, std::move(body), {}}; }

WebResult WebResult::failure(std::string error, int status) { return {false, status, {}, std::move(error)}; }

// 204 is a success even with an empty body; 404 becomes the failure "HTTP 404" with the server's
// page still in `body`.
WebResult WebResult::fromHttp(int status, std::string body) {
    if (status >= 200 && status < 300) return success(std::move(body), status);
    WebResult result = failure("HTTP " + std::to_string(status), status);
    result.body = std::move(body);
    return result;
}

void WebRequest::cancel() {
    if (done_) return;
    // The transfer is stopped before the request is marked done, so no transport work goes on for
    // a request that already has its outcome.
    abort();
    finish(WebResult::failure("cancelled"));
}

void WebRequest::finish(WebResult result) {
    // The first outcome wins: a reply that arrives after a cancel cannot replace "cancelled".
    if (done_) return;
    result_ = std::move(result);
    done_ = true;
}

// ---- Forms

std::string formEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Testing `out` is enough to place the separator, since even a pair with empty name and
        // value has added "=".
        if (!out.empty()) out += '&';
        out += percentEncode(name) + '=' + percentEncode(value);
    }
    return out;
}

// ---- Local files

namespace {

// The absolute path of a "file:///path" address (extra leading slashes folded into one); "" for any other.
std::string fileUrlPath(std::string_view url) {
    if (urlScheme(url) != "file") return {};
    // urlScheme ignores case, so "FILE:" gets here too; either spelling is five characters long.
    std::string_view rest = url.substr(5); // after "file:"
    if (!rest.starts_with("///")) return {};
    while (rest.starts_with("//")) rest.remove_prefix(1);
    return std::string(rest);
}

// Whether `path` lies below `folder` (both canonical); the folder itself is not inside.
bool isInside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not characters: with folder /data/web, /data/web/a.txt is
    // inside but /data/web2/a.txt is not, as a text prefix test would claim.
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return f == folder.end() && p != path.end();
}

WebResult readWholeFile(const fs::path& file, size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return WebResult::failure("no file " + file.string());
    uintmax_t size = fs::file_size(file, ec);
    if (ec) return WebResult::failure("cannot read file " + file.string());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes)
        return WebResult::failure("file " + file.string() + " larger than " + std::to_string(maxBytes) + " bytes");
    std::string bytes(static_cast<size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    // Fails if the file shrank after it was measured, as fewer bytes arrive than asked for. An
    // empty file reads zero bytes and succeeds with an empty body.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return WebResult::failure("cannot read file " + file.string());
    return WebResult::success(std::move(bytes), 0);
}

} // namespace

WebResult readFileUrl(std::string_view url, const std::string& allowedFolder, size_t maxBytes) {
    std::string path = fileUrlPath(url);
    if (path.empty()) return WebResult::failure("not a file:/// address: " + std::string(url));
    if (allowedFolder.empty()) return WebResult::failure("file reads not allowed: " + path);
    std::error_code ec;
    // canonical() needs the folder to exist, whereas weakly_canonical() below accepts a missing
    // target; a missing file inside the folder is thus reported by readWholeFile as "no file".
    fs::path folder = fs::canonical(allowedFolder, ec);
    if (ec) return WebResult::failure("allowed folder " + allowedFolder + " missing");
    // Links are followed before the check, so one inside the folder cannot reach out of it.
    fs::path target = fs::weakly_canonical(path, ec);
    if (ec || !isInside(target, folder)) return WebResult::failure("file outside the allowed folder: " + path);
    return readWholeFile(target, maxBytes);
}

// ---- Pending replies

bool PendingReplies::live(const Entry& entry) {
    // The queue does not keep requests alive: lock() gives null once the caller has dropped its
    // last pointer.
    auto request = entry.request.lock();
    return request && !request->done();
}

void PendingReplies::add(const std::shared_ptr<WebRequest>& request, WebResult result, bool held) {
    entries_.push_back({request, std::move(result), held});
}

int PendingReplies::release(std::string_view url) {
    int released = 0;
    for (Entry& e : entries_) {
        // live() must come before the url test, which dereferences lock() and would hit null for a
        // dropped request.
        if (!e.held || !live(e) || (!url.empty() && e.request.lock()->url() != url)) continue;
        e.held = false;
        ++released;
    }
    return released;
}

void PendingReplies::deliver() {
    std::vector<Entry> kept;
    for (Entry& e : entries_) {
        // Entries of dropped or finished requests are neither delivered nor kept, which is how the
        // queue sheds them.
        if (!live(e)) continue;
        if (e.held)
            kept.push_back(std::move(e));
        else
            e.request.lock()->finish(std::move(e.result));
    }
    entries_ = std::move(kept);
}

int PendingReplies::waiting() const { return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), live)); }

// ---- Fake transport

FakeWeb::FakeWeb() : pending_(std::make_unique<PendingReplies>()) {}

// Defined here, where PendingReplies is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
FakeWeb::~FakeWeb() = default;

std::shared_ptr<WebRequest> FakeWeb::postForm(const std::string& url, const FormFields& fields) {
    return start({WebMethod::PostForm, url, fields});
}

std::shared_ptr<WebRequest> FakeWeb::getText(const std::string& url) { return start({WebMethod::GetText, url, {}}); }

std::shared_ptr<WebRequest> FakeWeb::getBytes(const std::string& url) { return start({WebMethod::GetBytes, url, {}}); }

void FakeWeb::pump() { pending_->deliver(); }

void FakeWeb::reply(const std::string& url, WebResult reply, Delivery delivery) {
    replies_[url].push_back({std::move(reply), delivery});
}

void FakeWeb::setHandler(Handler handler, Delivery delivery) {
    handler_ = std::move(handler);
    handlerDelivery_ = delivery;
}

int FakeWeb::release(std::string_view url) { return pending_->release(url); }

int FakeWeb::inFlight() const { return pending_->waiting(); }

std::vector<WebCall> FakeWeb::callsTo(std::string_view url) const {
    std::vector<WebCall> found;
    for (const WebCall& c : calls_)
        if (c.url == url) found.push_back(c);
    return found;
}

std::shared_ptr<WebRequest> FakeWeb::start(WebCall call) {
    auto request = std::make_shared<WebRequest>(call.method, call.url);
    // The answer is fixed now, not at the pump: replies scripted later do not affect this request,
    // and a handler runs inside the call that made it, before that call appears in calls().
    Scripted answered = answer(call);
    pending_->add(request, std::move(answered.result), answered.delivery == Delivery::Held);
    calls_.push_back(std::move(call));
    return request;
}

FakeWeb::Scripted FakeWeb::answer(const WebCall& call) {
    if (auto it = replies_.find(call.url); it != replies_.end()) {
        std::vector<Scripted>& queue = it->second;
        // The queue is never empty, because reply() creates it with an entry and the last one is
        // not erased. With A and B scripted, three requests get A, B, B. The copy is taken before
        // the erase destroys the original.
        Scripted next = queue.front();
        if (queue.size() > 1) queue.erase(queue.begin());
        return next;
    }
    if (!fileFolder_.empty() && urlScheme(call.url) == "file")
        return {readFileUrl(call.url, fileFolder_, WebLimits{}.maxBodyBytes), Delivery::NextPump};
    if (handler_) return {handler_(call), handlerDelivery_};
    return {WebResult::failure("no reply scripted for " + call.url), Delivery::NextPump};
}

} // namespace eng
