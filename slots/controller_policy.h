// What sets the second slot controller (`MECANIC_SLOT1`) apart from the first (`MECANIC_SLOT`): one controller,
// asking this record where the two differ. Everything not named here is the same in both.
#pragma once

namespace slots {

// 1 in this many draws of a "JACKPOT" machine force the outcome.
inline constexpr int JACKPOT_FORCE_ODDS = 99'999;

struct ControllerPolicy {
    // The reel glow of anticipation, streaks, respins and free-spin runs, in the machine's glow colour.
    bool reelGlow = true;
    // Anticipation by the tension sweep, extending from the first reel's stop by SWEEP_STEPS, instead of the
    // suspense sound and the third reel's extension at the second reel's stop.
    bool sweepAnticipation = false;
    bool tournamentPoints = true;
    bool quickStopOnRespin = true;   // a press while a respin machine's reels turn stops them
    bool watchRespunReelOnly = true; // a respin's stop clicks come from the respun reel alone
    double respinFreeHold = 0;       // seconds the free mode stays shown once a respin has started
    int jackpotForceOdds = JACKPOT_FORCE_ODDS;
};

inline constexpr int SWEEP_STEPS = 50; // extension per anticipation symbol under the sweep

inline constexpr ControllerPolicy FIRST_CONTROLLER{};
// Its 1-in-9 forced outcome makes jackpots frequent: no shipped scene selects it.
inline constexpr ControllerPolicy SECOND_CONTROLLER{.reelGlow = false,
                                                    .sweepAnticipation = true,
                                                    .tournamentPoints = false,
                                                    .quickStopOnRespin = false,
                                                    .watchRespunReelOnly = false,
                                                    .respinFreeHold = 1,
                                                    .jackpotForceOdds = 9};

} // namespace slots
