// `LOGROS` on the cashier's "PANEL_LOGROS": the achievements panel. Six categories, each a goal line, a reward
// line and a percent, drawn from the store the first time the panel is shown. The panel pays nothing and
// advances no level; its counting operations redraw one row and show the achievement toast of the lobby's
// signs when a spin or big-win goal is reached.
#pragma once
#include <array>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "lobby/achievements.h"

struct CARTELES_HUB;

struct LOGROS : eng::Component {
    std::array<eng::Handle<eng::TextBox>, lobby::ACHIEVEMENT_ROWS> TX_NAME, TX_PREMIO, TX_PORCEN;
    eng::Handle<::CARTELES_HUB> CARTELES_HUB; // looked up by name when left empty

    void onEnable() override;
    // The spin row after a spin: its percent, or the completed row and the toast. It does not count.
    void ADDSPIN();
    // "L_BIGWIN" + 1, then as ADDSPIN for the big-win row.
    void ADDBIGWIN();
    // "L_CREDITOS" + the credits rounded (halves to even), held at the 32-bit range; the row's percent.
    void ADDCREDITOS(float number);

    bool drawn() const { return drawn_; }

private:
    lobby::AchievementTexts texts(int row);
    void drawRow(int row);
    void drawPercent(int row);
    void completed(int row, const char* verb, const char* what, const char* logLine);

    bool drawn_ = false;
};
