// The economy's store front on "VALUES": every coin change with its balance counter, the biggest-win and
// total-won statistics, the VIP points and the nine-level ladder, the experience multiplier (a timed
// double-experience boost, doubled again at the highest affordable bet), the 0.1 s real-time clock that counts
// play time and advances the game clock "HOY_TIME", and the store, social and support links.
// Nothing is cached: every value is read from and written to the store on each use, so what the back-end
// writes there is seen at once. The pure rules (ladder, multiplier, clock step) come first, then the component.
#pragma once
#include "economy/denom_core.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace eng {
class Object;
class Store;
} // namespace eng
namespace economy {
struct LobbyHost;
}

namespace economy {

// VIP points needed for each level 0..8: the one table of the thresholds, the lobby's VIP table included.
inline constexpr int VIP_TOP = 8;
inline constexpr std::array<int32_t, VIP_TOP + 1> VIP_THRESHOLDS = {0,      1'000,   2'000,   6'000,    15'000,
                                                                    50'000, 100'000, 500'000, 1'000'000};

// The level reached from `level` with `points`: raised past every threshold met, never lowered; 8 stays 8.
int vipLevelAfter(int level, int64_t points);

// The store side of the coin and VIP changes, shared with the start-up payment of what is owed (owed.h).
// "BALANCE" += coins, saturated.
void addBalance(eng::Store& store, int64_t coins);
// "COIN_WON" += coins; "MAJOR" = coins when larger.
void countWin(eng::Store& store, int64_t coins);
// "EXP_VIP" += points (held in the int32 range), and "VIP" raised past every threshold met.
struct VipChange {
    int before = 0, after = 0;
};
VipChange addVipPoints(eng::Store& store, int32_t points);

// What "TIME_XP2" says about the double-experience boost against the game clock.
enum class Boost {
    None,         // "null": no boost
    Running,      // the end is now or later
    Ended,        // the end has passed: "TIME_XP2" goes back to "null"
    ClockUnknown, // the game clock is unset or unreadable: not running, the end is kept for later
    Unreadable,   // "TIME_XP2" is no date-time: not running, cleared to "null"
};

struct ExperienceMultiplier {
    int multi = 1; // 1, 2 or 4
    Boost boost = Boost::None;
    int64_t secondsLeft = 0; // while Running
};

// The multiplier from the stored "TIME_XP2" and "HOY_TIME" texts and whether the bet is the highest affordable.
ExperienceMultiplier experienceMultiplier(std::string_view timeXp2, std::string_view hoyTime, bool betIsMax);
// "Exp x" + multi, and while the boost runs a line break and the time left ("1.02:03:04"); "" at 1.
std::string multiplierText(const ExperienceMultiplier& m);

// The game clock one second later in the stored pattern; empty when the text is "null" or unreadable.
std::optional<std::string> clockPlusOneSecond(std::string_view hoyTime);

// Which game's offered steps the bet test takes, from the store's "MAQ": a slot machine 1..15 its own; video
// poker (99), keno and the lobby every step.
DenomGame denomGameOf(int maq);

} // namespace economy

struct VALUES : eng::Component {
    // Scene references (set by the scene builder).
    eng::Handle<eng::Animator> ANIMADOR_MONEDA; // coin icon; bool "ANIMAR" plays the gain animation
    eng::Handle<eng::TextBox> TX_BALANCE;
    eng::Handle<eng::SpriteRenderer> xl_cristal;     // crystal behind the level number
    std::string cristal_azul, cristal_rojo;          // its sprite without and with a boost
    eng::Handle<eng::Object> GO_XP_RED, GO_XP_BARRA; // shown while the multiplier is above 1
    eng::Handle<eng::TextBox> TX_XP_RED, TX_LEVEL, TX_LEVEL2;

    // Seen by the clock at its last tick.
    int32_t denom = 0;
    int32_t decimas = 0;
    int64_t balance = 0;

    void start() override;

    // "BALANCE" += valor (not floored: callers check a bet is covered), then the counter and the header.
    void CHANGE_BALANCE(int64_t valor);
    int64_t MY_BALANCE() const;
    // "COIN_WON" += valor; "MAJOR" = valor when larger.
    void MAJOR_COIN(int64_t valor);
    // Adds VIP points and raises the level; a rise opens the lobby's VIP card once.
    void CHANGE_VIP(int32_t valor);
    bool IS_MOST_BALANCE(int64_t valor) const;
    void UPDATE_MENU();
    // Recomputes, stores ("EXP_MULTI") and shows the experience multiplier.
    void COMPROBAR_XP2();
    // "LUMASPIRE" the product's store page, "MARKET" the running app's store page, "FACEBOOK" the maker's
    // social page; any other mode opens nothing.
    void URL(std::string_view modo);
    // The support mail: subject "Lumaspire - Support ID:" + "USER_ID" + "&" + the device's id.
    void EMAIL();
    // A text escaped as a URL form value, spaces as "%20".
    static std::string MyEscapeURL(std::string_view url);

private:
    eng::Routine animateBalance(int64_t valor);
    eng::Routine runClock();
    void everySecond();
    void showBalance();
    void openPage(std::string_view modo, const std::string& url);

    // Calls into other services, found by name; a missing one is skipped with a log line, once
    // (`no component HUB on "SCRIPT": UPDATE_HEADER skipped`). The lobby controller is reached through the
    // interface it offers the economy (economy/lobby_host.h).
    void playSound(int id);
    economy::LobbyHost* lobby(std::string_view call);
    void callUpdateHeader();
    void callCargarFull(std::string_view card, bool show);
    void callRefrescarMenu();
    // False without the bet ladder.
    bool betIsMax();
    void skipped(std::string_view object, std::string_view type, std::string_view call);

    std::set<std::string, std::less<>> skippedLogged_;
    std::string badClockLogged_;
};
