// The tournament panel and the achievements: "TOURNAMENT" and "NEXTTOURNAMENT" at the root (their countdowns
// go on inside a machine), the panel "TORNEO_PANEL" in the lobby's bottom bar, off screen to the left until
// "HUB_PRIZE" slides it in (state groups, info texts, pool box, start gauge, x2 effect, speed lines, the own
// cell and four ranking rows, the next-tournaments page), and the six achievement rows of "PANEL_LOGROS".
#include <string>

#include "engine/display.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/LOGROS.h"
#include "lobby/NEXTTOURNAMENT.h"
#include "lobby/TOURNAMENT.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

// The order must match the group indices in TOURNAMENT: `buildPanel` names group g after entry g
// and later picks groups by LOADING, INFO, START and RANKING. A missing entry would be a null
// name.
constexpr const char* GROUP_NAMES[TOURNAMENT::GROUPS] = {"GO_REPARTIR", "GO_OFFLINE", "GO_SERVIDOR", "GO_INTERNET",
                                                         "GO_LOADING",  "GO_RANKING", "GO_START",    "GO_INFO"};

std::string numbered(const char* prefix, std::size_t i) { return prefix + std::to_string(i); }

// Texts have the same names in every cell, so they are told apart by the handles in the returned
// `Cell` and not by a search by name.
TOURNAMENT::Cell cell(eng::World& world, const std::string& name, eng::Object& parent, float y) {
    eng::Object& go = child(world, name.c_str(), parent, {0, y, -0.1f});
    TOURNAMENT::Cell c;
    c.go = &go;
    c.place = &textBox(world, "TX_POS", go);
    c.name = &textBox(world, "TX_NAME", go);
    c.prize = &textBox(world, "TX_PREMIO", go);
    c.points = &textBox(world, "TX_PUNTOS", go);
    c.avatar = &sprite(child(world, "AVATAR", go, {-2.5f, 0, 0}), 2);
    return c;
}

// Row i is named from 1 and stands at y 2 - 2 * (i + 1): "CELDA_1" at 0, "CELDA_2" at -2,
// "CELDA_4" at -6. The player's own cell starts at y 0 as well, level with the first row.
void buildRanking(eng::World& world, eng::Object& ranking, TOURNAMENT& panel) {
    for (std::size_t i = 0; i < panel.CELDAS.size(); ++i)
        panel.CELDAS[i] = cell(world, numbered("CELDA_", i + 1), ranking, 2 - 2 * float(i + 1));
    panel.YO = cell(world, "CELDA_YO", ranking, 0);
    // Replaces the -0.1 that `cell` gave it, so the own cell passes in front of the rows where
    // they overlap.
    panel.YO.go->transform.position.z = -1;
    panel.YO_VIP = &textBox(world, "TX_VIP", *panel.YO.go);
    // 0.1 behind its cell, at -0.9, which is still in front of the rows.
    panel.YO_SOMBRA = &child(world, "SOMBRA", *panel.YO.go, {0, 0, 0.1f});
    eng::Object& lines = hidden(world, "LINEAS", ranking);
    panel.LINEAS = &lines;
    panel.LINEAS_FONDO = &sprite(lines, 1);
    panel.LINEAS_MATERIAL = &child(world, "LINEAS_MAT", lines).add<eng::MeshRenderer>();
}

// PANEL and PRIZE_TABLE are handles to the same object, so moving or switching one does the same
// to the other. The groups must be made first, because the info, start and ranking parts are hung
// on them through `GRUPOS`.
void buildPanel(eng::World& world, eng::Object& bar, TOURNAMENT& panel) {
    eng::Object& root = child(world, "TORNEO_PANEL", bar, {-15, -0.27f, -0.3f});
    panel.PANEL = &root;
    panel.PRIZE_TABLE = &root;
    for (std::size_t g = 0; g < panel.GRUPOS.size(); ++g) {
        eng::Object& group = child(world, GROUP_NAMES[g], root);
        group.setActive(g == TOURNAMENT::LOADING); // the panel starts loading
        panel.GRUPOS[g] = &group;
    }
    eng::Object& info = *panel.GRUPOS[TOURNAMENT::INFO];
    for (std::size_t i = 0; i < panel.TX_INFO.size(); ++i)
        panel.TX_INFO[i] = &textBox(world, numbered("TX_INFO_", i).c_str(), info);
    eng::Object& start = *panel.GRUPOS[TOURNAMENT::START];
    for (std::size_t i = 0; i < panel.TX_START.size(); ++i)
        panel.TX_START[i] = &textBox(world, numbered("TX_START_", i).c_str(), start);
    eng::Object& gauge = child(world, "GAUGE", start, {0, -4, 0});
    panel.GAUGE = &gauge;
    panel.GAUGE_MATERIAL = &gauge.add<eng::MeshRenderer>();
    buildRanking(world, *panel.GRUPOS[TOURNAMENT::RANKING], panel);
    // The effect, the pool box and the next-tournaments page hang on the panel and not on a state
    // group, so a change of group leaves them as they are.
    eng::Object& x2 = hidden(world, "X2", root);
    panel.X2 = &x2;
    panel.X2_ANIMATOR = &x2.add<eng::Animator>();

    eng::Object& prizes = child(world, "GO_PREMIOS", root);
    panel.GO_PREMIOS = &prizes;
    panel.TX_POOL = &textBox(world, "TX_POOL", prizes);
    eng::Object& next = hidden(world, "GO_NEXT_T", root);
    panel.GO_NEXT = &next;
    for (std::size_t i = 0; i < panel.TX_NEXT.size(); ++i)
        panel.TX_NEXT[i] = &textBox(world, numbered("TX_NEXT_", i).c_str(), next);
    // Both page buttons also belong to the panel itself, so they remain whichever group is active.
    uiButton(world, "TORNEO_CURRENT", root, {-2, 5, -0.1f}, {2, 0.8f});
    uiButton(world, "TORNEO_NEXT", root, {2, 5, -0.1f}, {2, 0.8f});
}

// The length of `TX_NAME` sets the number of rows, so `TX_PREMIO` and `TX_PORCEN` must be at least
// as long. Rows are 1.4 apart: row 0 at y 4, row 5 at -3. The controller sits on the page and is
// switched on and off with it.
void buildAchievements(eng::World& world, eng::Object& page) {
    LOGROS& logros = page.add<LOGROS>();
    for (std::size_t row = 0; row < logros.TX_NAME.size(); ++row) {
        eng::Object& line = child(world, numbered("LOGRO_", row).c_str(), page, {-6, 4 - 1.4f * float(row), -0.1f});
        logros.TX_NAME[row] = &textBox(world, "TX_NAME", line);
        logros.TX_PREMIO[row] = &textBox(world, "TX_PREMIO", line);
        logros.TX_PORCEN[row] = &textBox(world, "TX_PORCEN", line);
    }
}

} // namespace

// Both controllers are made in any case, but without the bottom bar or the achievements page the
// matching part is skipped silently and its handles stay unset. So this runs after `buildGroups`
// and `buildHeaderObjects`, and before the pass in `buildLobbyHudObjects` that puts everything
// under "BOTTON" and "CAJERO_HOLDER" on the interface layer.
void buildTournamentObjects(eng::World& world, HUB& hub) {
    world.create("NEXTTOURNAMENT").add<NEXTTOURNAMENT>();
    TOURNAMENT& panel = world.create("TOURNAMENT").add<TOURNAMENT>();
    if (eng::Object* bar = hub.BOTTON.get()) buildPanel(world, *bar, panel);
    if (eng::Object* page = hub.PANEL_LOGROS.get()) buildAchievements(world, *page);
}

} // namespace scenes
