// The cashier pages HUB fills: VIP, statistics, settings marks and the piggy bank.
#include "economy/SONIDO.h"
#include "economy/index_keys.h"
#include "economy/levels.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/object.h"
#include "engine/store.h"
#include "lobby/HUB.h"
#include "lobby/panels.h"

namespace {

// Does nothing when the handle has no box, so the pages can be filled with part of their texts
// absent.
void setText(const eng::Handle<eng::TextBox>& box, std::string_view style, std::string_view text) {
    if (eng::TextBox* b = box.get()) economy::MI_SetText(*b, style, text);
}

void mark(const eng::Handle<eng::Object>& check, bool on) {
    if (eng::Object* o = check.get()) o->setActive(on);
}

} // namespace

// Entry 7 of TX_VIP_ARR is skipped and keeps the text it has; page.styles and page.texts are read
// at the same index as the box, so the three sequences must stay aligned.
void HUB::CARGARVIP() {
    const lobby::VipPage page = lobby::vipPage(economy::readIndexKey(store(), "VIP"), store().getInt("EXP_VIP"));
    if (eng::Object* bar = BARRA_VIP.get()) bar->transform.scale = {page.bar, 1, 1};
    for (std::size_t i = 0; i < TX_VIP_ARR.size(); ++i)
        if (i != 7) setText(TX_VIP_ARR[i], page.styles[i], page.texts[i]);
}

void HUB::CARGARSTAST() { setText(TX_STATS, "GENERAL3", lobby::statsText(store())); }

void HUB::CARGARMENU() {
    if (SONIDO) SONIDO->UPDATE_MUSIC();
    const eng::Store& s = store();
    mark(CHECK_ON[0], s.getBool("MENU_MUSIC"));
    mark(CHECK_ON[1], s.getBool("MENU_VIBRACION"));
    mark(CHECK_ON[2], s.getBool("MENU_EFECTOS"));
    mark(CHECK_ON[3], s.getBool("MENU_GRAFICOS"));
}

// Does two jobs: it writes the total to TX_CERDITO and returns the growth. The store's "CERDITO"
// amount is read as a long, unlike the level.
float HUB::CERDITO() {
    eng::Store& s = store();
    const lobby::PiggyAmount a =
        lobby::piggyAmount(s.getInt("LEVEL"), economy::readIndexKey(s, "VIP"), s.getLong("CERDITO"));
    setText(TX_CERDITO, "GENERAL", economy::formatN0(a.total) + " <ICON>A</ICON>");
    return a.growth;
}

// Calling CERDITO() for its growth also rewrites TX_CERDITO, so the total and the offer text come
// from the same reading.
void HUB::CARGARCERDO() { setText(TX_CERDITO_OFFERT, "GENERAL", lobby::piggyGrowthText(CERDITO())); }

int64_t HUB::RECOMPENSA_NIVEL(int nivel) const { return economy::levelRewardCoins(nivel); }
