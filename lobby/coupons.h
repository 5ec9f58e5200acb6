// `Coupons` on "SCRIPT", beside the lobby controller: the cashier's coupon page. The player enters a coupon code
// (three pairs) or a friend's referral code (five pairs) by tapping number icons, the back-end link checks it
// and sends back the result line; the own-code page shows how many friends used the player's code and shares
// that code as a picture. The back-end link writes its lines through `HUB::COUPON_ERROR`, which lands here.
//
// The routines run on "SCRIPT", which is never switched off, so a page change while a request runs does not
// leave the waiting sign up.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

struct CONECT_BD;

struct Coupons : eng::Component {
    bool MODO_COUPON = true; // true: a coupon code of three pairs; false: a friend's code of five
    int MODO_COUPON_NUMBER = 0;
    std::string CODE_CUPON;
    std::array<eng::Handle<eng::MeshRenderer>, 8> MR_COUPON; // 0..2 the coupon row, 3..7 the referral row
    eng::Material M_invisible;
    eng::Handle<eng::Object> MATRIZ, COUPON_R3, COUPON_R5, COUPON_CODES, COUPON_REF, COUPON_MENSAJE, YIELD;
    eng::Handle<eng::TextBox> TX_COUPON_ERROR, TX_COUPON_REFERIDOS, TX_COUPON_REFERIDOS_COIN;
    bool isProcessing = false; // a share is being prepared
    std::string subject, ShareMessage;

    // The cashier switched to the coupon page: entry page, coupon mode, entry reset.
    void openPage();
    // A tap on the page by the tapped object's name; `pair` is the number of an "ICON" tap.
    void tap(const eng::Object& hit, std::string_view name, int pair);

    void RESTARCOUPONES();
    void COUPON_ERROR(const std::string& error);
    eng::Routine CHECK_COUPON();
    eng::Routine CHECK_REF();
    eng::Routine CHECK_MISREF();
    eng::Routine captureScreenshot();
    void Share();
    eng::Routine ShareScreenshot();

private:
    void codeMode(bool coupon);
    eng::Routine checkCode(bool coupon);
    void enterPair(int pair, const eng::Object& icon);
    void showOwnCode();
    ::CONECT_BD* link();
    // Starts `request` on the back-end link and waits for it with the waiting sign up.
    eng::Routine awaitLink(eng::Routine request);

    eng::Handle<::CONECT_BD> link_;
};
