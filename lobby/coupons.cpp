// The coupon page (see coupons.h), and the lobby controller's coupon line.
#include "lobby/coupons.h"

#include <filesystem>

#include "backend/CONECT_BD.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/capture.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/share_card.h"

namespace {

// Pairs in a full code, such as "01-02-03" for a coupon; a friend's code has five.
constexpr int COUPON_PAIRS = 3, REFERRAL_PAIRS = 5;
// Slots 0 to 2 show the coupon's pairs and 3 to 7 the friend's, so MR_COUPON needs at least eight
// entries.
constexpr int REFERRAL_ROW = 3; // first slot of the referral row in MR_COUPON

void show(const eng::Handle<eng::Object>& o, bool on) {
    if (eng::Object* obj = o.get()) obj->setActive(on);
}

void setText(const eng::Handle<eng::TextBox>& box, std::string_view markup) {
    if (eng::TextBox* b = box.get()) economy::MI_SetText(*b, "GENERAL", markup);
}

std::string twoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

void HUB::COUPON_ERROR(const std::string& error) {
    // The page is found on the controller's own object, so both components have to sit together.
    if (auto* page = object().get<Coupons>())
        page->COUPON_ERROR(error);
    else
        eng::log::info("no coupon page: line " + eng::log::quote(error) + " not shown");
}

// --- Entry ------------------------------------------------------------------------------------------------------

void Coupons::openPage() {
    show(COUPON_CODES, true);
    show(COUPON_REF, false);
    show(COUPON_MENSAJE, false);
    codeMode(true);
}

void Coupons::tap(const eng::Object& hit, std::string_view name, int pair) {
    if (name.starts_with("ICON")) return enterPair(pair, hit);
    if (name == "P_COUPON" || name == "P_REFERIDOS") return codeMode(name == "P_COUPON");
    if (name == "COUPON_RESET") return RESTARCOUPONES();
    if (name == "COUPON_CHECK") {
        // An incomplete code does nothing, and each mode sends its own request: three pairs for a
        // coupon, five for a friend's code.
        if (MODO_COUPON && MODO_COUPON_NUMBER == COUPON_PAIRS) startRoutine(CHECK_COUPON());
        if (!MODO_COUPON && MODO_COUPON_NUMBER == REFERRAL_PAIRS) startRoutine(CHECK_REF());
        return;
    }
    if (name == "COUPON_REF") return showOwnCode();
    if (name == "COUPON_CHECK_REF") {
        startRoutine(CHECK_MISREF());
        return;
    }
    if (name == "COUPON_BACK") {
        // The mode stays, and so does its row: the coupon row over a friend's code would hide the pairs.
        show(MATRIZ, true);
        show(COUPON_CODES, true);
        show(COUPON_R3, MODO_COUPON);
        show(COUPON_R5, !MODO_COUPON);
        show(COUPON_REF, false);
        show(COUPON_MENSAJE, false);
        // The code is emptied as well, so going back always starts from a blank row.
        return RESTARCOUPONES();
    }
    if (name == "COUPON_SHARE" && !isProcessing) {
        // Taken from the tap on: a second tap while the card is prepared would fetch and share it again.
        isProcessing = true;
        startRoutine(captureScreenshot());
    }
}

void Coupons::codeMode(bool coupon) {
    MODO_COUPON = coupon;
    show(MATRIZ, true);
    show(COUPON_REF, false);
    show(COUPON_R3, coupon);
    show(COUPON_R5, !coupon);
    // Pairs already entered belong to the other mode's length and slots, so a change of mode has
    // to discard them.
    RESTARCOUPONES();
}

void Coupons::RESTARCOUPONES() {
    setText(TX_COUPON_ERROR, "");
    MODO_COUPON_NUMBER = 0;
    CODE_CUPON.clear();
    // Clears the slots of both rows, not just the visible one, so no old icon appears when the
    // mode changes.
    for (auto& slot : MR_COUPON)
        if (eng::MeshRenderer* r = slot.get()) r->material() = M_invisible;
}

void Coupons::enterPair(int pair, const eng::Object& icon) {
    const int pairs = MODO_COUPON ? COUPON_PAIRS : REFERRAL_PAIRS;
    // Further icons are ignored once the row is full, which also keeps the slot below inside its
    // row.
    if (MODO_COUPON_NUMBER >= pairs) return;
    // The friend's row starts at slot 3, so its second pair goes to 1 + 3 = 4.
    const auto slot = std::size_t(MODO_COUPON_NUMBER + (MODO_COUPON ? 0 : REFERRAL_ROW));
    const auto* look = icon.getInChildren<eng::MeshRenderer>(true);
    if (eng::MeshRenderer* r = MR_COUPON[slot].get(); r && look) r->material() = look->drawn();
    // The code grows even when the icon or slot has no renderer, so text and count stay in step.
    // Pairs 4, 12 and 7 build "04-12-07", with no dash after the last.
    CODE_CUPON += twoDigits(pair);
    if (MODO_COUPON_NUMBER + 1 < pairs) CODE_CUPON += "-";
    ++MODO_COUPON_NUMBER;
}

void Coupons::showOwnCode() {
    show(MATRIZ, false);
    show(COUPON_R3, false);
    show(COUPON_R5, false);
    show(COUPON_REF, true);
    show(COUPON_MENSAJE, false);
    // Widened to 64 bits before the multiplication, which is held at the limit instead of
    // overflowing.
    const int64_t friends = store().getInt("REFERIDOS");
    setText(TX_COUPON_REFERIDOS, "REFERRED FRIENDS:\n\n" + std::to_string(friends));
    setText(TX_COUPON_REFERIDOS_COIN,
            "TOTAL WON:\n\n" + economy::formatN0(economy::saturatingMultiply(friends, backend::REFERRAL_COINS)));
    RESTARCOUPONES();
}

// The back-end's lines are outside text: escaped, so they show as sent and cannot open a style.
void Coupons::COUPON_ERROR(const std::string& error) { setText(TX_COUPON_ERROR, economy::escapeMarkup(error) + "\n"); }

// --- Requests ---------------------------------------------------------------------------------------------------

::CONECT_BD* Coupons::link() {
    // The server component is looked up once and kept; while the handle is empty, each call
    // searches again.
    if (!link_) link_.reset(world().lookup<::CONECT_BD>("SERVER", "CONECT_BD"));
    return link_.get();
}

// Runs a request to its end with the waiting sign up. The routine is started on the server
// component and this one waits on its handle, so callers can go on as soon as the request has
// finished.
eng::Routine Coupons::awaitLink(eng::Routine request) {
    ::CONECT_BD* server = link();
    if (!server) co_return;
    show(YIELD, true);
    eng::RoutineHandle running = server->startRoutine(std::move(request));
    co_await running;
    show(YIELD, false);
}

eng::Routine Coupons::CHECK_COUPON() { co_await checkCode(true); }

eng::Routine Coupons::CHECK_REF() { co_await checkCode(false); }

// Hides every input first, so no pair can be changed while the request runs, and brings up the
// message panel only after awaitLink() returns.
eng::Routine Coupons::checkCode(bool coupon) {
    show(MATRIZ, false);
    show(COUPON_R3, false);
    show(COUPON_R5, false);
    show(COUPON_REF, false);
    ::CONECT_BD* server = link();
    if (!server) co_return;
    // The code is handed over before the wait, while CODE_CUPON still holds what was entered.
    eng::Routine request = coupon ? server->CHECK_COUPON(CODE_CUPON) : server->CHECK_COUPON_REF(CODE_CUPON);
    co_await awaitLink(std::move(request));
    show(COUPON_MENSAJE, true);
}

eng::Routine Coupons::CHECK_MISREF() {
    show(COUPON_REF, false);
    ::CONECT_BD* server = link();
    if (!server) co_return;
    eng::Routine request = server->CHECK_MISREF();
    co_await awaitLink(std::move(request));
    show(COUPON_MENSAJE, true);
}

// --- Share ------------------------------------------------------------------------------------------------------

eng::Routine Coupons::captureScreenshot() {
    // A stored code that is no referral code counts as none: it is fetched again.
    if (!lobby::referralPairs(store().getString("MICODEREF"))) {
        // Without a server the routine still goes on: ShareScreenshot() tests the code again and
        // stops there, clearing isProcessing.
        if (::CONECT_BD* server = link()) {
            eng::Routine request = server->CHECK_YOURCODE_REF();
            co_await awaitLink(std::move(request));
        }
    }
    co_await eng::endOfFrame();
    Share();
}

void Coupons::Share() {
    // Stands in when the services carry no settings, so the message always has a page to name.
    const eng::Settings defaults;
    const eng::Settings* given = world().services().settings;
    subject = "It is FREE!";
    ShareMessage = "Here is my personal code for the best 3D mobile Casino. Redeem it within the app and we'll both "
                   "receive a bunch of coins! Download it for free at: " +
                   (given ? *given : defaults).shareInfoPage;
    startRoutine(ShareScreenshot());
}

eng::Routine Coupons::ShareScreenshot() {
    // Read afresh, since the request before may have just stored the code.
    const std::string code = store().getString("MICODEREF");
    const auto pairs = lobby::referralPairs(code);
    // The code names the file: anything but a code makes no card and shares nothing.
    if (!pairs) {
        eng::log::warn("referral card not shared: MICODEREF " + eng::log::quote(code) + " is no code NN-NN-NN-NN-NN");
        // Every way out of this routine has to clear the flag, or COUPON_SHARE would ignore all
        // later taps.
        isProcessing = false;
        co_return;
    }
    const std::string& folder = world().services().dataFolder;
    eng::Platform* platform = world().services().platform;
    if (folder.empty() || !platform) {
        eng::log::warn("referral card not shared: no data folder or share sheet");
        isProcessing = false;
        co_return;
    }
    isProcessing = true;
    co_await eng::endOfFrame();
    const std::string path = folder + "/" + code + ".jpg";
    // With an error code the existence test does not throw; a failed test counts as no file and
    // the card is drawn.
    std::error_code ec;
    // One file per code: a card drawn earlier is shared again as it is, without drawing or the
    // one-second wait.
    if (!std::filesystem::exists(path, ec)) {
        // The card is drawn at the screen's size and cut to its centred square, whichever way the screen is.
        const eng::Vec2 screen = world().screenSize();
        const int width = economy::roundToInt(screen.x), height = economy::roundToInt(screen.y);
        const lobby::SquareCrop square = lobby::centredSquare(width, height);
        // A square without a side means there is no screen size to draw at. The text is then
        // already set, so the drawing is skipped and the failure is logged below.
        std::string error = square.side > 0 ? "" : "no screen size";
        if (error.empty())
            error = eng::writeJpeg(path, lobby::cropTexture(lobby::drawReferralCard(*pairs, width, height), square));
        if (!error.empty()) {
            eng::log::warn("referral card not shared: " + error);
            isProcessing = false;
            co_return;
        }
        co_await eng::wait(1);
    }
    if (!platform->share(ShareMessage, path))
        eng::log::warn("referral card " + path + " not handed to the share sheet");
    // Cleared whether or not the share sheet took the card, so the player can try again.
    isProcessing = false;
}
