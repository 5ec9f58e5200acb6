// The lobby controller's offers of rewarded videos (see HUB.h, ADS_MEDIA.h): the free-coins pop-up, the
// out-of-coins card and the hourly wheel's choice between a plain spin and a doubled one after a video.
#include "economy/numbers.h"
#include "engine/store.h"
#include "games/BONUS_XL.h"
#include "lobby/ADS_MEDIA.h"
#include "lobby/HUB.h"

bool HUB::videoReady() const { return ADS_MEDIA && ADS_MEDIA->VIDEOCARGADO; }

void HUB::tapAds(lobby::Tap tap) {
    using lobby::Tap;
    const int level = store().getInt("LEVEL");
    ::BONUS_XL* wheel = hourlyWheel();
    const bool xlReady = wheel && wheel->ISREADY();
    // Each card button acts once, while its card is the one up.
    auto cardTap = [&](std::string_view mode) {
        if (cardMode_ != mode || cardPaid_) return false;
        cardPaid_ = true;
        return true;
    };
    switch (tap) {
    case Tap::FreeCoins:
        CARGAR_POP("ADS_FOR_COINS", "WATCH AD",
                   "WATCH THIS VIDEO-AD AND WIN " + economy::formatN0(lobby::freeCoinsVideoReward(level)) +
                       " <ICON>A</ICON>",
                   "WATCH AD", true, false);
        return;
    case Tap::OutcoinAds:
        // Without a loaded video the tap would count an ad nobody sees and take the card for nothing.
        if (!videoReady() || !cardTap("OUTCOIN")) return;
        ADS_MEDIA->mostrarvideo("COIN", lobby::outOfCoinsVideoReward(level));
        CARGAR_FULL("OUTCOIN", false);
        return;
    case Tap::XlSpin:
        if (!xlReady) return;
        if (videoReady())
            CARGAR_FULL("XL", true);
        else
            wheel->SPIN(1);
        return;
    case Tap::FullXl:
        // The doubled spin starts with the video, watched to the end or not.
        if (!cardTap("XL")) return;
        if (ADS_MEDIA) ADS_MEDIA->mostrarvideo("NADA", 0);
        CARGAR_FULL("XL", false);
        if (wheel) wheel->SPIN(2);
        return;
    case Tap::ExitXl:
        if (!xlReady || !cardTap("XL")) return;
        CARGAR_FULL("XL", false);
        wheel->SPIN(1);
        return;
    default: return;
    }
}
