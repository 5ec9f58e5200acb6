// The achievements panel (see LOGROS.h).
#include "lobby/LOGROS.h"

#include <string>

#include "economy/CARTELES_HUB.h"
#include "economy/index_keys.h"
#include "economy/numbers.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"

namespace {

// Texts here are plain, with no style.
void setPlain(const eng::Handle<eng::TextBox>& box, const std::string& text) {
    if (eng::TextBox* b = box.get()) {
        b->style.clear();
        b->text = text;
    }
}

} // namespace

void LOGROS::onEnable() {
    // Later enables stop here, so after the first drawing this class changes a row only through
    // the ADD methods.
    if (drawn_) return;
    drawn_ = true;
    for (int row = 0; row < lobby::ACHIEVEMENT_ROWS; ++row) drawRow(row);
}

lobby::AchievementTexts LOGROS::texts(int row) {
    const lobby::Achievement& a = lobby::ACHIEVEMENTS[std::size_t(row)];
    return lobby::achievementTexts(row, store().getInt(a.counter), economy::readIndexKey(store(), a.level));
}

void LOGROS::drawRow(int row) {
    const lobby::AchievementTexts t = texts(row);
    setPlain(TX_NAME[std::size_t(row)], t.goal);
    setPlain(TX_PREMIO[std::size_t(row)], t.reward);
    setPlain(TX_PORCEN[std::size_t(row)], t.percent);
}

void LOGROS::drawPercent(int row) { setPlain(TX_PORCEN[std::size_t(row)], texts(row).percent); }

void LOGROS::ADDSPIN() {
    // Reads "L_SPIN" as the store holds it, so the spin must be counted before this call.
    if (!texts(lobby::SPIN_ROW).complete) return drawPercent(lobby::SPIN_ROW);
    completed(lobby::SPIN_ROW, "JUEGA ", " SPIN", nullptr);
}

void LOGROS::ADDBIGWIN() {
    // Widened to 64 bits before the 1 is added, so a counter at 2147483647 is held there instead
    // of overflowing. It is stored first because texts() reads it back: at level 0, with a goal of
    // 5, a stored 3 becomes 4 and shows 80%, while a stored 4 completes the row.
    store().setInt("L_BIGWIN", economy::clampToInt32(int64_t{store().getInt("L_BIGWIN")} + 1));
    if (!texts(lobby::BIGWIN_ROW).complete) return drawPercent(lobby::BIGWIN_ROW);
    completed(lobby::BIGWIN_ROW, "GANA ", " BIGWIN", "LOGRO DESBLOQUEADO");
}

void LOGROS::ADDCREDITOS(float number) {
    const int64_t sum = economy::saturatingAdd(store().getInt("L_CREDITOS"), economy::roundToLong(number));
    store().setInt("L_CREDITOS", economy::clampToInt32(sum));
    // This row is never reported complete, so its percent can pass 100: 12,500 credits at level 0
    // show 125%.
    drawPercent(lobby::CREDITOS_ROW);
    const int level = economy::readIndexKey(store(), "L_CREDITOS_LEVEL");
    if (store().getInt("L_CREDITOS") >= lobby::achievementGoal(lobby::CREDITOS_ROW, level))
        eng::log::info("LOGRO DESBLOQUEADO");
}

// The toast's title carries the goal without grouping.
void LOGROS::completed(int row, const char* verb, const char* what, const char* logLine) {
    const int level = economy::readIndexKey(store(), lobby::ACHIEVEMENTS[std::size_t(row)].level);
    const std::string title = verb + std::to_string(lobby::achievementGoal(row, level)) + what;
    // Without the signs the toast is skipped, but the row is still redrawn.
    if (!CARTELES_HUB) CARTELES_HUB = world().lookup<::CARTELES_HUB>("CARTELES_HUB", "CARTELES_HUB");
    if (::CARTELES_HUB* signs = CARTELES_HUB.get()) signs->LOGROS_SHOW(true, title, "COMPLETADO", true);
    // The whole row is redrawn, since a completed one swaps its goal and reward texts.
    drawRow(row);
    if (logLine) eng::log::info(logLine);
}
