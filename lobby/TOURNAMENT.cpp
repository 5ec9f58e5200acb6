// The tournament panel (see TOURNAMENT.h). Sections: start and tick, states, refresh, rows, animations.
#include "lobby/TOURNAMENT.h"

#include <algorithm>
#include <limits>

#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "economy/index_keys.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/NEXTTOURNAMENT.h"
#include "lobby/cards.h"
#include "lobby/header.h"
#include "lobby/panels.h"
#include "lobby/tournament_rules.h"

namespace {

constexpr int X2_EFFECT = 23;
// The own cell's resting size, set when the panel is shown and again when a move ends.
constexpr float OWN_SCALE = 1.03f;
constexpr int64_t FIRST_SOCIAL_ID = 100; // ids below are built-in avatars

void setText(const eng::Handle<eng::TextBox>& box, std::string_view style, std::string_view markup) {
    if (eng::TextBox* b = box.get()) economy::MI_SetText(*b, style, markup);
}

void show(const eng::Handle<eng::Object>& o, bool on) {
    if (eng::Object* obj = o.get()) obj->setActive(on);
}

void place(const eng::Handle<eng::Object>& o, eng::Vec3 at) {
    if (eng::Object* obj = o.get()) obj->transform.position = at;
}

// Groups each state shows (1) or hides (0); -1 leaves a group as it is.
struct StateRow {
    std::string_view state;
    std::array<int, TOURNAMENT::GROUPS> groups;
};
// The columns follow the order of TOURNAMENT::Group, so a change to that enum needs the same
// change in each row here.
constexpr std::array<StateRow, 6> STATES{{
    {"REPARTIR", {1, 0, 0, 0, 0, 0, 0, 0}},
    {"START", {0, 0, -1, -1, 0, 0, 1, 1}},
    {"RANKING", {0, 0, -1, -1, 0, 1, 0, 1}},
    {"OFFLINE_SERVER", {0, 1, 1, 0, 0, 0, 0, 0}},
    {"OFFLINE_INTERNET", {0, 1, 0, 1, 0, 0, 0, 0}},
    {"LOADING", {0, 0, -1, -1, 1, 0, 0, 0}},
}};

} // namespace

// --- Start and tick ---------------------------------------------------------------------------------------------

void TOURNAMENT::awake() { findServices(); }

// Looks up only the handles that are still empty. fillNextTexts calls it again, so an object that
// was not there at awake is picked up later.
void TOURNAMENT::findServices() {
    if (!NEXTTOURNAMENT) NEXTTOURNAMENT = world().findComponent<::NEXTTOURNAMENT>("NEXTTOURNAMENT");
    if (!SONIDO) SONIDO = world().findComponent<::SONIDO>("SONIDO");
    if (!TIMEAPP) TIMEAPP = world().findComponent<::TIMEAPP>("TIMESCALE");
}

bool TOURNAMENT::panelActive() const { return PANEL && PANEL->activeInHierarchy(); }

void TOURNAMENT::update() {
    const bool shown = panelActive();
    // Acts only on the change from hidden to shown. The component itself stays active while the
    // panel is hidden, so it has to watch for this itself.
    if (shown && !shown_) panelShown();
    shown_ = shown;
    FRACCION += static_cast<float>(time().deltaTime);
    if (FRACCION < 1) return;
    // The count restarts from 0 and not from the remainder, so one frame gives at most one tick
    // however long it lasted.
    FRACCION = 0;
    everySecond();
}

void TOURNAMENT::panelShown() {
    // On the first showing only: the rows get placeholder names, and the place comparison starts
    // from the current place, so a refresh with an unchanged place gives no move.
    if (!built_) {
        built_ = true;
        for (int i = 0; i < ROWS; ++i) OTRO_NAME[std::size_t(i)] = "loading" + std::to_string(i);
        OTRO_AVATAR.fill(0);
        oldposicion = VAR_YO_POS;
    }
    show(X2, false);
    showSpeedLines(false);
    if (eng::Object* own = YO.go.get()) own->transform.scale = {OWN_SCALE, OWN_SCALE, OWN_SCALE};
}

void TOURNAMENT::everySecond() {
    // Stops at the lowest int, as going below it would overflow.
    if (VAR_TIME > std::numeric_limits<int>::min()) --VAR_TIME;
    // At 0 the countdown is still shown. The next tick makes it -1, which switches to "REPARTIR"
    // and shows "END". Later ticks ask for the same state again, and ESTADO returns at once, so
    // the cells are not rewritten every second.
    if (VAR_TIME < 0) ESTADO("REPARTIR");
    setText(TX_INFO[0], "SCOREWIN_DORADO", TIEMPO(VAR_TIME));
    fillNextTexts();
}

std::string TOURNAMENT::TIEMPO(int segundo) { return lobby::panelTime(segundo); }

void TOURNAMENT::fillNextTexts() {
    findServices();
    const ::NEXTTOURNAMENT* next = NEXTTOURNAMENT.get();
    if (!next) return;
    // Names are escaped because setText reads its text as markup; the countdowns hold none.
    setText(TX_NEXT[0], "TITULO", economy::escapeMarkup(next->NEXT_T_NAME1));
    setText(TX_NEXT[1], "TITULO", economy::escapeMarkup(next->NEXT_T_NAME2));
    setText(TX_NEXT[2], "TITULO", economy::escapeMarkup(next->SPECIAL_T_NAME));
    setText(TX_NEXT[3], "SCOREWIN_DORADO", next->TIEMPO(next->NEXT_T_TIME1));
    setText(TX_NEXT[4], "SCOREWIN_DORADO", next->TIEMPO(next->NEXT_T_TIME2));
    setText(TX_NEXT[5], "SCOREWIN_DORADO", next->TIEMPO(next->SPECIAL_T_TIME));
}

void TOURNAMENT::M_PREMIOS() {
    show(GO_PREMIOS, true);
    show(GO_NEXT, false);
}

void TOURNAMENT::M_NEXT() {
    // Filled before it is shown, so the texts are current without waiting for the next tick.
    fillNextTexts();
    show(GO_NEXT, true);
    show(GO_PREMIOS, false);
}

// --- States -----------------------------------------------------------------------------------------------------

void TOURNAMENT::ESTADO(std::string_view STATE) {
    // The resets below therefore run only on entering a state. The component starts in "LOADING"
    // with aparezco and oldaparezco already at the values that state sets.
    if (STATE == MI_STATE) return;
    const auto row = std::find_if(STATES.begin(), STATES.end(), [&](const StateRow& r) { return r.state == STATE; });
    if (row == STATES.end()) {
        eng::log::warn("TOURNAMENT: unknown state " + eng::log::quote(STATE) + " ignored");
        return;
    }
    MI_STATE = std::string(STATE);
    for (std::size_t g = 0; g < GRUPOS.size(); ++g)
        if (row->groups[g] >= 0) show(GRUPOS[g], row->groups[g] == 1);
    if (STATE == "REPARTIR") {
        // Puts placeholders over the last ranking's figures in the own cell and the four rows.
        for (const Cell* cell : {&YO, &CELDAS[0], &CELDAS[1], &CELDAS[2], &CELDAS[3]}) {
            if (eng::TextBox* name = cell->name.get()) economy::MI_SetText_max(*name, "GENERAL", "LOADING");
            setText(cell->prize, "GENERAL3", "? <ICON>E</ICON>");
            setText(cell->place, "GENERAL3", "#???");
            setText(cell->points, "GENERAL3", "? PTS");
        }
    } else if (STATE == "START") {
        // The same position as placeGauge(0); the next refresh in this state sets the real
        // progress.
        if (eng::MeshRenderer* gauge = GAUGE_MATERIAL.get()) gauge->material().textureOffsets["_MainTex"] = {0, -1};
        place(GAUGE, {0, -4, 0});
    } else if (STATE == "LOADING") {
        showSpeedLines(false);
        for (int i = 0; i < ROWS; ++i) {
            OTRO_AVATAR[std::size_t(i)] = 0;
            OTRO_NAME[std::size_t(i)] = "loading" + std::to_string(i);
        }
        aparezco = 0;
        // -1 marks the own cell as not placed yet, so the next ranking refresh puts it straight on
        // its row instead of starting from an old one.
        oldaparezco = -1;
        VAR_YO_POS = 0;
    }
}

// --- Refresh ----------------------------------------------------------------------------------------------------

eng::RoutineHandle TOURNAMENT::CARGARRANK(int /*REPEAT*/) { return startRoutine(refresh()); }

// Works by state: all but "LOADING" update the pool, "START" fills the progress and ends, and
// "RANKING" goes on to the move and the rows. The pool comes first because the prizes of both
// later parts are computed from PREMIO_POOL.
eng::Routine TOURNAMENT::refresh() {
    if (MI_STATE != "LOADING") refreshPool();
    if (MI_STATE == "START") {
        setText(TX_START[0], "GENERAL3",
                economy::formatN0(lobby::placePrize(VAR_PLAYER, PREMIO_POOL, 1)) + " <ICON>A</ICON>");
        setText(TX_START[1], "GENERAL3", lobby::formatFixed(PUNTOS_START, 1) + "/5.0");
        // No place is held in this state, so an old one must not enter the next comparison.
        cambio = VAR_YO_POS = oldposicion = 0;
        // Past the goal the gauge reads empty, as the start's progress has been used up.
        placeGauge(PUNTOS_START > 5 ? 0 : economy::clamp01(PUNTOS_START / 5));
    }
    if (MI_STATE != "RANKING") co_return;
    // Positive when the player climbs: from place 5 to 3 gives 2, from 3 to 5 gives -2.
    // oldposicion is overwritten only after the difference is taken.
    cambio = oldposicion - VAR_YO_POS;
    oldposicion = VAR_YO_POS;
    aparezco = lobby::ownRow(VAR_YO_POS, VAR_PLAYER);
    // Placed before a move starts, so that the first move runs from the cell's first row.
    if (oldaparezco == -1) {
        oldaparezco = aparezco;
        // Rows lie 2 units apart: row 1 at y 0, row 3 at y -4.
        place(YO.go, {0, 2 - 2 * float(aparezco), -1});
    }
    // Not awaited, so the rows are refilled while the cell is moving. At a multiplier of 1 the
    // move takes 34 steps of 0.015 s, about half a second, and the refill comes after 0.3 s.
    if (cambio != 0) startRoutine(ANIMARCAMBIO(cambio));
    co_await eng::wait(0.3);
    fillRows();
    co_await eng::wait(0.1);
}

void TOURNAMENT::refreshPool() {
    // Corrects the field itself, so the pool and the "x" text below both use 1.
    if (VAR_MULTI <= 0) VAR_MULTI = 1;
    PREMIO_POOL = lobby::prizePool(VAR_PLAYER, VAR_MULTI);
    const lobby::Bracket bracket = lobby::PREMIADOS(VAR_PLAYER);
    ID_RANGO = bracket.row;
    TIER_PREMIADOS = bracket.lines;
    setText(TX_POOL, "GENERAL", lobby::poolText(VAR_PLAYER, PREMIO_POOL));
    // A previous value of 0 counts as no bracket yet: going from 0 to 3 is silent, while 3 to 4
    // plays the effect. OLD_ID_RANGO must be updated after this test.
    if (ID_RANGO != OLD_ID_RANGO && OLD_ID_RANGO != 0) {
        if (SONIDO) SONIDO->SONAR(X2_EFFECT);
        show(X2, true);
        if (eng::Animator* a = X2_ANIMATOR.get()) a->play("x2");
    }
    OLD_ID_RANGO = ID_RANGO;
    setText(TX_INFO[1], "GENERAL", "<ICON>C</ICON>" + std::to_string(VAR_PLAYER));
    setText(TX_INFO[4], "TITULO", economy::escapeMarkup(VAR_NAME) + " x" + std::to_string(VAR_MULTI));
    setText(TX_INFO[3], "GENERAL", economy::formatN0(PREMIO_POOL) + " <ICON>A</ICON>");
}

void TOURNAMENT::placeGauge(float g) {
    if (eng::MeshRenderer* gauge = GAUGE_MATERIAL.get()) gauge->material().textureOffsets["_MainTex"] = {0, g - 1};
    place(GAUGE, {0, 4 * g - 4, 0});
}

// --- Rows -------------------------------------------------------------------------------------------------------

void TOURNAMENT::fillRows() {
    // Rows count from 1, as aparezco does, and the arrays from 0. With aparezco at 0 all four rows
    // are filled as rivals.
    for (int c = 1; c <= ROWS; ++c) {
        // The own cell stands over its row.
        show(CELDAS[std::size_t(c - 1)].go, c != aparezco);
        if (c != aparezco) fillRival(c);
    }
    fillOwn();
}

void TOURNAMENT::fillRival(int c) {
    const Cell& cell = CELDAS[std::size_t(c - 1)];
    const std::optional<int> p = lobby::cellPlace(c, VAR_YO_POS, aparezco, VAR_PLAYER);
    if (!p) return blankCell(cell);
    // Rival data is kept by row, so the entry for the row under the own cell is not shown.
    const std::size_t i = std::size_t(c - 1);
    setText(cell.place, "GENERAL3", "#" + std::to_string(*p));
    setText(cell.prize, "GENERAL3",
            economy::formatN0(lobby::placePrize(VAR_PLAYER, PREMIO_POOL, *p)) + " <ICON>E</ICON>");
    setText(cell.name, "GENERAL", lobby::rivalName(OTRO_NAME[i]));
    setText(cell.points, "GENERAL3", economy::formatN0(economy::roundToLong(OTRO_PUNTOS[i])) + " PTS");
    showPicture(c, OTRO_AVATAR[i]);
}

// A row with no player in it shows nothing rather than a place of 0 or below, or past the last.
void TOURNAMENT::blankCell(const Cell& cell) {
    for (const auto* box : {&cell.place, &cell.prize, &cell.name, &cell.points}) setText(*box, "GENERAL3", "");
    // Both are cleared, as showPicture may have set either one.
    if (eng::SpriteRenderer* avatar = cell.avatar.get()) {
        avatar->sprite.clear();
        avatar->texture.reset();
    }
}

void TOURNAMENT::fillOwn() {
    // A place of 0 or one past the last player leaves the place text empty.
    const bool placed = VAR_YO_POS >= 1 && VAR_YO_POS <= VAR_PLAYER;
    const int vip = economy::readIndexKey(store(), "VIP");
    setText(YO.place, "GENERAL3", placed ? "#" + std::to_string(VAR_YO_POS) : "");
    setText(YO.name, "GENERAL3", "YOU");
    // The level counts from 0 and the icons from 1, so level 2 shows icon 3.
    setText(YO_VIP, "GENERAL3",
            "+ <ICON>" + std::to_string(vip + 1) + "</ICON>" +
                std::to_string(lobby::VIP_ROWS[std::size_t(vip)].torneos) + "%");
    setText(YO.prize, "GENERAL3",
            economy::formatN0(lobby::placePrize(VAR_PLAYER, PREMIO_POOL, VAR_YO_POS)) + "<ICON>E</ICON>");
    setText(YO.points, "GENERAL3", economy::formatN0(economy::roundToLong(VAR_YO_PUNTOS)) + "  PTS");
}

void TOURNAMENT::showPicture(int c, int64_t id) {
    // Recorded before any load starts, because loadPicture compares against it when the picture
    // arrives.
    shownAvatar_[std::size_t(c - 1)] = id;
    eng::SpriteRenderer* avatar = CELDAS[std::size_t(c - 1)].avatar.get();
    if (!avatar) return;
    // Drops the previous player's picture first, so that the sprite set below is not left with it.
    avatar->texture.reset();
    if (id < FIRST_SOCIAL_ID) {
        avatar->sprite = lobby::avatarSprite(id == 1 ? 2 : static_cast<int>(id));
        return;
    }
    if (auto found = SPRITES_FACEBOOK->find(id); found != SPRITES_FACEBOOK->end()) {
        avatar->texture = found->second;
        return;
    }
    // The no-picture avatar until the load ends, not the row's last player.
    avatar->sprite = lobby::avatarSprite(2);
    // insert reports true only for a new id, so a player seen in several rows or refreshes has one
    // load at a time.
    if (LONG_FACEBOOK.insert(id).second) startRoutine(loadPicture(id));
}

eng::Routine TOURNAMENT::loadPicture(int64_t id) {
    Facebook_mio* face = world().lookup<Facebook_mio>("SERVER", "Facebook_mio");
    if (face) {
        // The routine's own reference keeps the cache alive across the wait.
        std::shared_ptr<Facebook_mio::PictureCache> cache = SPRITES_FACEBOOK;
        // An empty renderer is passed because the rows are set below, once it is known which of
        // them still show this id.
        eng::Handle<eng::SpriteRenderer> none;
        co_await face->CARGARAVATAR_TORNEO(id, cache, none);
    }
    // The cache entry is the only sign of success, so a missing login component and a failed load
    // end the same way.
    const auto found = SPRITES_FACEBOOK->find(id);
    if (found == SPRITES_FACEBOOK->end()) {
        LONG_FACEBOOK.erase(id); // asked again at a later refresh
        co_return;
    }
    // Only rows that still show this player: the ranking may have moved on while the picture loaded.
    for (int c = 1; c <= ROWS; ++c)
        if (shownAvatar_[std::size_t(c - 1)] == id)
            if (eng::SpriteRenderer* avatar = CELDAS[std::size_t(c - 1)].avatar.get()) avatar->texture = found->second;
}

// --- Animations -------------------------------------------------------------------------------------------------

void TOURNAMENT::showSpeedLines(bool on) { show(LINEAS, on); }

// Moves the own cell from row oldaparezco to row aparezco while the speed lines fade and scroll.
// The sign of `change` sets the scroll direction and its size the distance.
eng::Routine TOURNAMENT::ANIMARCAMBIO(int change) {
    showSpeedLines(true);
    // The multiplier shortens the animation by enlarging the step: 1 gives 34 steps, 2 gives 17.
    for (float f = 0; f <= 1; f += 0.03f * multiplicador()) {
        const float fade = curva_fade.evaluate(f);
        if (eng::SpriteRenderer* bg = LINEAS_FONDO.get()) bg->color.a = fade;
        if (eng::MeshRenderer* lines = LINEAS_MATERIAL.get()) {
            lines->material().colors["_Color"].a = fade;
            lines->material().textureOffsets["_MainTex"] = {0, curva_rank.evaluate(f) * float(change)};
        }
        const float from = 2 - 2 * float(oldaparezco), to = 2 - 2 * float(aparezco);
        place(YO.go, {0, from + (to - from) * economy::clamp01(f), -1});
        const float zoom = curva_zoom.evaluate(f);
        if (eng::Object* own = YO.go.get()) own->transform.scale = {zoom, zoom, zoom};
        const float shadow = curva_sombra.evaluate(f);
        place(YO_SOMBRA, {shadow, -shadow, 0.1f});
        co_await eng::wait(0.015);
    }
    // The loop ends on the zoom curve's last value, which need not be the resting size.
    if (eng::Object* own = YO.go.get()) own->transform.scale = {OWN_SCALE, OWN_SCALE, OWN_SCALE};
    showSpeedLines(false);
    // Set only after the loop, which reads it as the starting row at every step.
    oldaparezco = aparezco;
}

eng::RoutineHandle TOURNAMENT::mostrar_prize() {
    if (PRIZE_ANIMADO) return {};
    return startRoutine(slidePrize());
}

eng::Routine TOURNAMENT::slidePrize() {
    // Clears the flag in its destructor, so it is released however the routine ends, even if it is
    // destroyed during a wait. The handle is checked because the panel may be gone by then.
    struct Sliding {
        eng::Handle<TOURNAMENT> panel;
        ~Sliding() {
            if (panel) panel->PRIZE_ANIMADO = false;
        }
    } sliding{this};
    PRIZE_ANIMADO = true;
    for (float f = 0; f <= 1; f += 0.03f * multiplicador()) {
        const float c = economy::clamp01(curva_PRIZE.evaluate(f));
        // The table is out at x -15 and in at x -6.79, 8.21 apart; PRIZE_PANTALLA picks the
        // direction.
        place(PRIZE_TABLE, {PRIZE_PANTALLA ? -6.79f - 8.21f * c : -15 + 8.21f * c, -0.27f, -0.3f});
        co_await eng::wait(0.01);
    }
    // Flipped after the loop, as a change during it would reverse the slide.
    PRIZE_PANTALLA = !PRIZE_PANTALLA;
}

// Without a TIMEAPP the animations run at normal speed. The value must be above 0, since their
// loops advance by it and end only when f passes 1.
float TOURNAMENT::multiplicador() const { return TIMEAPP ? TIMEAPP->multiplicador : 1.0f; }
