// The keno room template "ROOM_KENO": the table with its 80 cells, five buttons, twenty balls and texts on
// `KENO_CS`, and the lobby's keno overlay "LOBBY_KENO" with the way back "SLOT_LOBBYKENO".
#include <string>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "games/KENO_CS.h"
#include "lobby/HUB.h"
#include "scenes/games.h"
#include "scenes/rooms.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

constexpr const char* ROOM = "ROOM_KENO";
constexpr float BOARD_SCALE = 5; // the board's own units to the table's
constexpr const char* BUTTONS[] = {"PLAY", "RESET", "RANDOM", "BETMAS", "BETMENOS"};

eng::Material material(const char* name, eng::Color colour) {
    eng::Material m;
    m.name = name;
    m.colors["_Color"] = colour;
    return m;
}

// A 3D tap target the lobby's dispatcher splits at "_".
eng::Object& boardTarget(eng::World& w, const std::string& name, eng::Object& parent, eng::Vec3 size) {
    eng::Object& o = w.create(name, &parent);
    o.tag = "split";
    o.add<eng::BoxCollider>().size = size;
    return o;
}

void buildCells(eng::World& w, eng::Object& table, KENO_CS& keno) {
    for (int n = 1; n <= games::KENO_NUMBERS; ++n) {
        const int column = (n - 1) % 10, row = (n - 1) / 10;
        eng::Object& cell = boardTarget(w, "KENO_CASILLA_" + std::to_string(n), table, {0.1f, 0.08f, 0.02f});
        cell.transform.position = {-0.5f + 0.11f * float(column), 0.35f - 0.09f * float(row), 0};
        eng::MeshRenderer& mesh = cell.add<eng::MeshRenderer>();
        mesh.mesh = "quad";
        mesh.material() = keno.KENO_OFF;
        keno.MESH_KENO[std::size_t(games::KENO_NUMBERS - n)] = &mesh; // id = 81 - n
        child(w, "NUMERO", cell, {0, 0, 0.011f}).add<eng::TextBox>().text = std::to_string(n);
    }
}

// Each button sits at its parent's origin: the press look moves it and puts it back there.
void buildButtons(eng::World& w, eng::Object& table) {
    for (int b = 0; b < 5; ++b) {
        eng::Object& slot = child(w, BUTTONS[b], table, {-0.44f + 0.22f * float(b), -0.5f, 0});
        boardTarget(w, std::string("KENO_BUTTON_") + BUTTONS[b], slot, {0.18f, 0.08f, 0.04f});
    }
}

void buildBalls(eng::World& w, eng::Object& table, KENO_CS& keno) {
    for (int i = 0; i < games::KENO_BALLS; ++i) {
        const std::string name = "BALL_" + std::to_string(i);
        eng::Object& ball = child(w, name.c_str(), table, {-0.57f + 0.06f * float(i), 0.5f, 0.02f});
        ball.transform.scale = {0, 0, 0};
        keno.BALL[std::size_t(i)] = &ball;
        eng::MeshRenderer& circle = child(w, "CIRCLE", ball).add<eng::MeshRenderer>();
        circle.mesh = "quad";
        circle.material() = keno.BALL_BLANCO;
        keno.BALL_CIRCLE[std::size_t(i)] = &circle;
        keno.BALL_NUMBER[std::size_t(i)] = &textBox(w, "NUMBER", ball);
    }
}

void buildRoom(eng::Object& root) {
    eng::World& w = root.world();
    KENO_CS& keno = root.add<KENO_CS>();
    keno.KENO_OFF = material("KENO_OFF", {0.85f, 0.85f, 0.85f, 1});
    keno.KENO_ON = material("KENO_ON", {1, 0.85f, 0.1f, 1});
    keno.KENO_WIN = material("KENO_WIN", {0.1f, 0.9f, 0.2f, 1});
    keno.KENO_LOSSER = material("KENO_LOSSER", {0.9f, 0.2f, 0.2f, 1});
    keno.BALL_BLANCO = material("BALL_BLANCO", {1, 1, 1, 1});
    keno.BALL_VERDE = material("BALL_VERDE", {0.1f, 0.9f, 0.2f, 1});
    keno.CURVA_bola = {{{0, 0}, {0.7f, 1.15f}, {1, 1}}};
    // Local +z of the centre points at the lobby camera, about 22 away and 2 above: the table stands in front
    // of the room, within the table view's far plane, and the board fills the zoomed view.
    eng::Object& centre = roomCentre(w, root);
    keno.GO_MODOJUEGO_GENERAL = &child(w, "GENERAL", centre);
    eng::Object& stand = child(w, "SOPORTE", centre, {0, 2.2f, 4});
    eng::Object& table = child(w, "MESA", stand, {0, 0, 1.75f});
    table.transform.scale = {1.1f, 1.1f, 1.1f};
    keno.GO_MODOJUEGO_MESA = &table;
    eng::Object& board = child(w, "TABLERO", table);
    board.transform.scale = {BOARD_SCALE, BOARD_SCALE, BOARD_SCALE};
    buildCells(w, board, keno);
    buildButtons(w, board);
    buildBalls(w, board, keno);
    keno.TX_DENOM = &child(w, "TX_DENOM", board, {-0.3f, -0.62f, 0.01f}).add<eng::TextBox>();
    keno.TX_WIN = &child(w, "TX_WIN", board, {0.3f, -0.62f, 0.01f}).add<eng::TextBox>();
    keno.TX_HITS = &child(w, "TX_HITS", board, {0.75f, 0, 0.01f}).add<eng::TextBox>();
    keno.TX_SELECT = &child(w, "TX_SELECT", board, {-0.75f, 0, 0.01f}).add<eng::TextBox>();
}

} // namespace

void buildKenoObjects(eng::World& world) {
    world.registerTemplate(ROOM, buildRoom);
    eng::Object& overlay = world.create("LOBBY_KENO");
    overlay.transform.position = {-800.055f, 2, -0.02f};
    button(world, "SLOT_LOBBYKENO", overlay, lobby::LAYERS::UI, {0, 0, 0}, {2.4f, 1.2f});
}

} // namespace scenes
