// The header, cashier overlay, ticket fade and avatar picker (see header.h).
#include "lobby/header.h"

#include <cstdio>

#include "economy/TIMEAPP.h"
#include "economy/index_keys.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "lobby/cards.h"

namespace lobby {

// The last line relies on integer division: 10 to 14 all give 5, and 17 gives 7 / 5 + 5 = 6. The
// returns above it keep lower levels out, and zero or a negative level lands in bracket 1.
int levelBracket(int nivel) {
    if (nivel < 3) return 1;
    if (nivel < 5) return 2;
    if (nivel < 7) return 3;
    if (nivel < 10) return 4;
    return (nivel - 10) / 5 + 5;
}

// Remainder gives the column and integer division the row, so index 10 in 9 columns is column 1,
// row 1, at (0.626, -0.626) with the default pitch. `columns` must not be zero.
eng::Vec3 pickerCell(int index, int columns, float pitch) {
    return {float(index % columns) * pitch, -float(index / columns) * pitch, 0};
}

namespace {
// Pads to two digits, so 7 becomes "07"; a longer number keeps all its digits. snprintf cuts
// anything that would not fit the buffer.
std::string numbered(const char* prefix, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}
} // namespace

std::string avatarSprite(int n) { return numbered("ava", n); }
std::string frameSprite(int n) { return numbered("ava_marco_", n); }

} // namespace lobby

namespace {

constexpr float PANEL_ALPHA = 0.7f;
constexpr float CELL_SCALE = 0.6f;
constexpr double UNLOCK_DELAY = 0.25;
constexpr int GUEST = 2, SOCIAL = 1;

// An empty handle is skipped, so a scene that leaves out one of these objects still runs the rest.
void show(const eng::Handle<eng::Object>& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}

void setAlpha(const eng::Handle<eng::SpriteRenderer>& sprite, float a) {
    if (auto* s = sprite.get()) s->color.a = a;
}

void setSprite(const eng::Handle<eng::SpriteRenderer>& sprite, const std::string& name) {
    if (auto* s = sprite.get()) s->sprite = name;
}

} // namespace

// Only handles left empty are looked up by name; one already set by the scene is kept.
void CARTELERIA::awake() {
    if (!HUB_CS) HUB_CS = world().lookup<::HUB>("SCRIPT", "HUB");
    if (!LOBBY_MOVE) LOBBY_MOVE = world().lookup<::Drag>("LOBBY_MOVE", "Drag");
    if (!TIMEAPP) TIMEAPP = world().findComponent<::TIMEAPP>("TIMESCALE");
}

void CARTELERIA::start() {
    tier_ajuste = 5;
    CREAR_AVATARES();
    // 5 * 2000 = 10000, the same figure as PIGGY_BASE in lobby/panels.cpp, which also holds its
    // own copy of the MUVP factors. A change to either has to be made in both places.
    CERDO_BASE = int64_t{tier_ajuste} * 2000;
    MULTIBASE[4] = 150;
    MUVP = {1, 1.1f, 1.2f, 1.3f, 1.5f, 1.7f, 2, 2.5f, 3};
}

// --- Header -----------------------------------------------------------------------------------------------------

void CARTELERIA::DATA_HEADER() {
    eng::Store& s = store();
    if (auto* line = TX_HEADER[0].get())
        economy::MI_SetText(*line, "GENERAL", lobby::headerLine(s.getString("USER_FB_first_name"), s.getInt("LEVEL")));
    // The stored VIP index counts from 0 and the icon from 1, so index 0 shows as 1.
    if (auto* line = TX_HEADER[1].get())
        economy::MI_SetText(*line, "GENERAL",
                            "<ICON>A</ICON>" + economy::formatN0(s.getLong("BALANCE")) + "  <ICON>" +
                                std::to_string(economy::readIndexKey(s, "VIP") + 1) + "</ICON> " +
                                economy::formatN0(s.getInt("EXP_VIP")));
    // Any other connection value leaves both login buttons as they were.
    const int connected = s.getInt("USER_CONECTADO");
    if (connected == GUEST || connected == SOCIAL) {
        show(LOGIN, connected == GUEST);
        show(LOGIN2, connected == GUEST);
    }
}

void CARTELERIA::showBackButton(bool back) {
    show(cashierBack, back);
    show(cashierClose, !back);
}

// --- Cashier overlay --------------------------------------------------------------------------------------------

void CARTELERIA::CARGAR_CARTEL(std::string_view NAME) {
    // The hold is set for every NAME, not just "CAJERO", so each opening needs an OCULTAR_CARTEL
    // to free the stage again.
    if (LOBBY_MOVE) LOBBY_MOVE->hold(StageHold::Cashier);
    // A release still pending from the last close would free the stage under this opening.
    stopRoutine(unlock_);
    // While HUB's MAQ is set, the camera is switched on just for the overlay; afterHide switches
    // it off again.
    if (HUB_CS && HUB_CS->MAQ) camera3D(true);
    if (NAME != "CAJERO") return;
    // Both directions run through slide_, and the old one is stopped first so that two routines
    // never move the panel at once.
    stopRoutine(slide_);
    slide_ = startRoutine(CARGAR_C_CAJERO(true));
}

void CARTELERIA::OCULTAR_CARTEL(std::string_view NAME) {
    if (NAME == "CAJERO") {
        stopRoutine(slide_);
        slide_ = startRoutine(CARGAR_C_CAJERO(false));
    }
    // Restarting the delay means that repeated closes end in a single release, 0.25 s after the
    // last one.
    stopRoutine(unlock_);
    unlock_ = startRoutine(afterHide());
}

eng::Routine CARTELERIA::afterHide() {
    co_await eng::wait(UNLOCK_DELAY);
    // MAQ is read after the wait, so the camera follows the state at that moment and not the one
    // at the time of closing.
    camera3D(!(HUB_CS && HUB_CS->MAQ));
    if (LOBBY_MOVE) LOBBY_MOVE->release(StageHold::Cashier);
}

// Slides the panel between y -40 (hidden) and -40 + 14.2 = -25.8 (shown) while the dark background
// fades along with it. The routine may be stopped at any wait, and the opposite slide then starts
// from its own end of the path.
eng::Routine CARTELERIA::CARGAR_C_CAJERO(bool in) {
    eng::Handle<eng::Object> panel = CARTEL[1];
    if (in) {
        show(panel, true);
        DATA_HEADER();
    }
    float a = 0;
    for (bool last = false; !last;) {
        a += 0.03f * multidelta();
        // The pass that goes beyond 1.07 is still drawn before the loop ends. At the fallback
        // speed a step is 0.05, which makes 22 passes, the last at about 1.10.
        last = a > 1.07f;
        const float c = economy::clamp01(CURVA_CAJERO.evaluate(a));
        // Fetched on each pass, since the object may be gone after a wait.
        eng::Object* p = panel.get();
        if (in) {
            setAlpha(FONDO_NEGRO, PANEL_ALPHA * c);
            if (p) p->transform.position = {-0.25f, -40 + 14.2f * c, -1};
        } else {
            // On the way out the background still follows CURVA_CAJERO; only the panel's movement
            // uses the exit curve.
            setAlpha(FONDO_NEGRO, PANEL_ALPHA - PANEL_ALPHA * c);
            const float d = economy::clamp01(CURVA_CAJERO_exit.evaluate(a));
            if (p) p->transform.position = {-0.25f, -25.8f - 14.2f * d, -1};
        }
        co_await eng::wait(0.01);
    }
    // The panel must stay active until the slide out has finished, or it would vanish at the first
    // frame.
    if (!in) show(panel, false);
}

// --- Ticket -----------------------------------------------------------------------------------------------------

eng::RoutineHandle CARTELERIA::CARGAR_C_TICKET(bool MODO, bool MODO2) {
    // The camera switches at once, before the first step of the fade. The returned handle lets the
    // caller follow or stop the fade.
    camera3D(!MODO);
    return startRoutine(TICKET(MODO2));
}

eng::Routine CARTELERIA::TICKET(bool MODO2) {
    if (MODO2) {
        show(CARTEL[0], true);
        for (float a = 0; a < 1; a += 0.02f * multidelta()) {
            setAlpha(FONDO_FADE, a);
            co_await eng::wait(0.01);
        }
        // The loop ends before it draws the final value, so full black is set here exactly. The
        // ticket object stays active, covering the screen, until a fade back turns it off.
        setAlpha(FONDO_FADE, 1);
        co_return;
    }
    for (float a = 1; a > 0; a -= 0.02f * multidelta()) {
        setAlpha(FONDO_FADE, a);
        co_await eng::wait(0.01);
    }
    setAlpha(FONDO_FADE, 0);
    show(CARTEL[0], false);
}

void CARTELERIA::camera3D(bool on) {
    // setActive is called only when the state really changes.
    if (auto* camera = CAMARA3D.get(); camera && camera->activeSelf() != on) camera->setActive(on);
}

float CARTELERIA::multidelta() const {
    // A frame of no time would leave a fade where it is; one step of a 60 Hz frame keeps it going.
    const float m = TIMEAPP ? TIMEAPP->multidelta : 0;
    // 100 / 60 is about 1.67, which makes a cashier step 0.05 and a ticket step 0.033. A missing
    // TIMEAPP takes this path too.
    return m > 0 ? m : 100.0f / 60;
}

// --- Avatar picker ----------------------------------------------------------------------------------------------

void CARTELERIA::CREAR_AVATARES() {
    eng::Store& s = store();
    // 0 means that nothing was chosen yet and becomes avatar 1.
    if (s.getInt("USER_AVATAR") == 0) s.setInt("USER_AVATAR", 1);
    // A socially connected player with avatar 1 uses the network picture, so the header sprites
    // are left alone here.
    if (!(s.getInt("USER_CONECTADO") == SOCIAL && s.getInt("USER_AVATAR") == 1)) {
        const std::string sprite = lobby::avatarSprite(s.getInt("USER_AVATAR"));
        setSprite(HEADER_AVATAR, sprite);
        setSprite(TORUNAMEN_AVATAR, sprite);
    }
    // Starts at 1 because the first grid place belongs to avatar 1. Index 1 makes "AVATAR_2" with
    // sprite "ava02" in column 1, and index 35 makes "AVATAR_36" in column 8, row 3.
    for (int i = 1; i < AVATARS; ++i)
        makeCell(PARENT_AVATAR.get(), "AVATAR_" + std::to_string(i + 1), lobby::pickerCell(i, 9),
                 lobby::avatarSprite(i + 1));
    // Six columns give three rows of frames, shifted as a block: frame 1 stands at (-1.75, 0.55)
    // and frame 7 one pitch below it.
    for (int j = 0; j < FRAMES; ++j)
        makeCell(PARENT_MARCOS.get(), "MARCO_" + std::to_string(j + 1),
                 lobby::pickerCell(j, 6) + eng::Vec3{-1.75f, 0.55f, 0}, lobby::frameSprite(j + 1));
}

eng::Object* CARTELERIA::makeCell(eng::Object* parent, const std::string& name, eng::Vec3 at,
                                  const std::string& sprite) {
    // Without a parent or a template no cell is made, and the rest of start() still runs.
    if (!parent || PREF_AVATAR.empty()) return nullptr;
    eng::Object* cell = world().instantiate(PREF_AVATAR, parent);
    if (!cell) return nullptr;
    cell->setName(name);
    cell->transform.position = at;
    cell->transform.scale = {CELL_SCALE, CELL_SCALE, CELL_SCALE};
    if (auto* picture = cell->get<eng::SpriteRenderer>()) picture->sprite = sprite;
    return cell;
}

void CARTELERIA::CHANGEAVATAR(eng::Object* ava, int n) {
    eng::Store& s = store();
    if (n == 1 && s.getInt("USER_CONECTADO") == GUEST) {
        // The first cell is the social-network picture: a guest is offered the login instead.
        if (HUB_CS) HUB_CS->IRAFACEBOOK();
        return;
    }
    // The choice is saved before the picture is looked at, so a null `ava` or one without a sprite
    // still stores `n` and only leaves the header pictures unchanged.
    s.setInt("USER_AVATAR", n);
    const auto* picture = ava ? ava->get<eng::SpriteRenderer>() : nullptr;
    if (!picture) return;
    setSprite(HEADER_AVATAR, picture->sprite);
    setSprite(TORUNAMEN_AVATAR, picture->sprite);
}
