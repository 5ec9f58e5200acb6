// The bonus board's game objects (see board_objects.h). Tap targets sit on the machine camera's layer.
#include "scenes/board_objects.h"

#include <string>
#include <utility>

#include "engine/display.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "scenes/scene_kit.h"
#include "slots/bonus_10.h"
#include "slots/bonus_hydra_parts.h"
#include "slots/streak_ladder.h"

namespace scenes {
namespace {

// Builds the objects of four bonus boards under the parent `all` and hands them to the board that
// will run them. The board finds them by their position in its lists, so the order of the
// emplace_back calls is part of the contract and must change together with the code that reads
// them. The same list can hold different things on different boards: billetes_GO gets rung lights,
// bills or whole stages of the hydra game. The ladder and the hydra share door(), which also files
// each door's text.
constexpr int TAP_LAYER = lobby::LAYERS::SLOT;

// The pictures are named after the board ("BONUS/...", "HYDRA/..."), so the window draws them.
eng::SpriteRenderer& picture(eng::SpriteRenderer& s, std::string name) {
    // Returns the renderer it was given, so a call can be wrapped round sprite() and its result
    // stored at once.
    s.sprite = std::move(name);
    return s;
}

eng::SpriteRenderer& hiddenSprite(eng::World& world, const char* name, eng::Object& parent, int order,
                                  const char* pictureName) {
    eng::Object& o = hidden(world, name, parent);
    return picture(sprite(o, order), pictureName);
}

// A door: its tap target, its text, and what opens behind it.
eng::Object& door(eng::World& world, eng::Object& parent, int number, float x, bonus_10& board) {
    const std::string name = "PUERTA_" + std::to_string(number);
    eng::Object& d = button(world, name.c_str(), parent, TAP_LAYER, {x, 0, 0}, {1.6f, 2.4f});
    // Doors count from 1 and the list from 0, so the text of door 3 is TX_PUERTAS[2], as long as
    // the doors are made in rising order.
    board.TX_PUERTAS.emplace_back(&textBox(world, "TX_PUERTA", d));
    return d;
}

} // namespace

// Rung 0 is always lit; the marker stands on it until the first move.
void buildStreakBoard(eng::World& world, eng::Object& all, bonus_10& board) {
    // The loop includes STREAK_RUNGS itself because rung 0 comes on top of the rungs to climb.
    // Light k and marker k get the same index in billetes_GO and botones_GO. Heights rise by 0.6
    // from -1.5, so rung 5 stands at 1.5.
    for (int k = 0; k <= slots::STREAK_RUNGS; ++k) {
        const float y = float(k) * 0.6f - 1.5f;
        const std::string rung = "PELDANO_" + std::to_string(k), marker = "MARCA_" + std::to_string(k);
        eng::Object& light = child(world, rung.c_str(), all, {0, y, 0});
        sprite(light, 1);
        light.setActive(k == 0);
        board.billetes_GO.emplace_back(&light);
        eng::Object& mark = child(world, marker.c_str(), all, {-0.8f, y, 0});
        sprite(mark, 2);
        mark.setActive(k == 0);
        board.botones_GO.emplace_back(&mark);
    }
}

void buildOfferBoard(eng::World& world, eng::Object& all, slots::OfferBoard& board) {
    for (int k = 0; k < slots::BILLS; ++k) {
        const std::string name = "BILLETE_" + std::to_string(k);
        eng::Object& bill = hidden(world, name.c_str(), all);
        // Five bills a row, centred on 0 and 2 apart: bill 7 gets 7 % 5 - 2 = 0, the middle of the
        // lower row. Bills from 10 on would land on places already taken.
        bill.transform.position = {float(k % 5 - 2) * 2, k < 5 ? 0.8f : -0.8f, 0};
        picture(sprite(bill, 1), "BONUS/billete_" + std::to_string(k));
        board.billetes_GO.emplace_back(&bill);
    }
    const slots::OfferStyle& style = board.offerStyle();
    // The retry button is made first, so it is botones_GO[0] and the take button is botones_GO[1].
    // Their object names come from the board's style, which also names their pictures.
    for (const auto& [name, x] : {std::pair{style.retryTap, -3.0f}, std::pair{style.takeTap, 3.0f}}) {
        // The local reference hides the function of the same name, which is why the call needs
        // scenes:: in front.
        eng::Object& button =
            scenes::button(world, std::string(name).c_str(), all, TAP_LAYER, {x, -2.4f, 0}, {2.4f, 1});
        picture(hidden(world, "IMAGEN", button).add<eng::SpriteRenderer>(), "BONUS/" + std::string(name));
        board.botones_GO.emplace_back(&button);
    }
    for (int k = 0; k <= 13; ++k) board.S_LED.push_back("led_" + std::to_string(k));
    board.TX_CURRENT = &child(world, "TX_CURRENT", all, {0, 2.4f, 0}).add<eng::TextBox>();
    board.TX_LEFT = &child(world, "TX_LEFT", all, {-5, 2.4f, 0}).add<eng::TextBox>();
    board.TX_FINAL = &child(world, "TX_FINAL", all, {0, 0, -0.1f}).add<eng::TextBox>();
    // The three panels get no picture here, unlike the ladder board's.
    board.PANTALLA_LED = &sprite(child(world, "PANTALLA_LED", all, {0, 3.4f, 0}), 2);
    board.PANTALLA_LED_R = &sprite(child(world, "PANTALLA_LED_R", all, {5, 3.4f, 0}), 2);
    board.PANTALLA_LED_L = &sprite(child(world, "PANTALLA_LED_L", all, {-5, 3.4f, 0}), 2);
    board.ANIMA_DOLAR = &hidden(world, "ANIMA_DOLAR", all);
    picture(sprite(*board.ANIMA_DOLAR, 3), "BONUS/dolar");
}

void buildLadderBoard(eng::World& world, eng::Object& all, bonus_10& board) {
    for (int k = 1; k <= 5; ++k) {
        // Each pass adds one entry to TX_PUERTAS, PUERTAS, PREMIO_11 and GAMEOVER_11, so index k -
        // 1 means the same door in all four. PUERTAS holds the open-door picture's object, not the
        // tap target. The open door has order 0, and the prize and the end mark have order 1.
        eng::Object& d = door(world, all, k, float(k - 3) * 2, board);
        board.PUERTAS.emplace_back(&hiddenSprite(world, "ABIERTA", d, 0, "BONUS/puerta_abierta").object());
        board.PREMIO_11.emplace_back(&hiddenSprite(world, "PREMIO", d, 1, "BONUS/premio"));
        board.GAMEOVER_11.emplace_back(&hiddenSprite(world, "FIN", d, 1, "BONUS/fin"));
    }
    board.TX_WINER_11 = &child(world, "TX_WINER_11", all, {0, 2, 0}).add<eng::TextBox>();
    board.PANTALLA_LED = &picture(sprite(child(world, "PANTALLA_LED", all, {0, 3, 0}), 2, {1, 1, 1, 0}), "BONUS/elige");
    board.PANTALLA_LED_R =
        &picture(sprite(child(world, "PANTALLA_LED_R", all, {5, 3, 0}), 2, {1, 1, 1, 0}), "BONUS/luz_fin");
    board.PANTALLA_LED_L =
        &picture(sprite(child(world, "PANTALLA_LED_L", all, {-5, 3, 0}), 2, {1, 0, 0, 0}), "BONUS/luz_fin");
    board.curvared = eng::Curve::easeInOut();
}

// The heads hang on the body, so they grow in and sway with it.
void buildHydraBoard(eng::World& world, eng::Object& all, bonus_10& board) {
    eng::Object& intro = hidden(world, "INTRO", all);
    picture(sprite(intro, 1), "HYDRA/intro");
    // The order in billetes_GO is intro, doors, hydra: indexes 0, 1 and 2.
    board.billetes_GO.emplace_back(&intro);
    eng::Object& doors = hidden(world, "PUERTAS", all);
    eng::Object& hydra = hidden(world, "HYDRA", all);
    board.billetes_GO.emplace_back(&doors);
    board.billetes_GO.emplace_back(&hydra);
    // The doors hang on PUERTAS, so they can be shown or hidden as one stage. GAMEOVER_11 holds
    // the doors' own renderers here, not end marks as on the ladder board.
    for (int k = 1; k <= 3; ++k)
        board.GAMEOVER_11.emplace_back(
            &picture(sprite(door(world, doors, k, float(k - 2) * 3, board), 1), "HYDRA/puerta"));
    eng::Object& bodyObject = child(world, "CUERPO", hydra, {0, 0, -0.6f});
    picture(sprite(bodyObject, 0), "HYDRA/cuerpo");
    auto& body = bodyObject.add<CUERPO_HYDRA>();
    body.curva = eng::Curve::easeInOut();
    // Swings to 1, through 0 to -1 and back; it starts and ends at 0, so repeated runs join
    // without a jump.
    body.curva2 = eng::Curve{{{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}}};
    for (int k = 0; k < 10; ++k) body.CABEZA.push_back("HYDRA/cabeza_" + std::to_string(k));
    for (int h = 0; h < slots::HydraGame::HEADS; ++h) {
        const std::string name = "HYDRACABEZA_" + std::to_string(h);
        // Seven heads a row, 1.2 apart: head 9 gets 9 % 7 - 3 = -1, so it hangs at x -1.2 in the
        // lower row.
        const eng::Vec3 at{float(h % 7 - 3) * 1.2f, h < 7 ? 0.8f : -0.8f, 0};
        eng::Object& head = button(world, name.c_str(), bodyObject, TAP_LAYER, at, {1, 1.4f});
        head.tag = "split";
        auto& nod = head.add<ANIMA_CABEZA>();
        nod.CUERPO_HYDRA = &body;
        nod.head = &sprite(head, 2);
        // The board and the body list the heads in the same order, so index h means the same head
        // in both; adding or dropping one must touch both lists.
        board.heads.emplace_back(&head);
        body.CABEZA2.emplace_back(&head);
    }
    board.TX_CURRENT = &child(world, "TX_CURRENT", all, {0, 3, 0}).add<eng::TextBox>();
    board.TX_CURRENT->text = "HYDRA BONUS";
    board.TX_CURRENT->style = "NEON_AMARILLO";
    board.TX_WINER_11 = &child(world, "TX_WINER_11", all, {-4, 2.4f, 0}).add<eng::TextBox>();
    board.TX_PICK = &child(world, "TX_PICK", all, {4, 2.4f, 0}).add<eng::TextBox>();
    board.PANTALLA_LED = &sprite(child(world, "PANTALLA_LED", all, {0, 3, 0}), 2);
    // The sword's picture, its text and the particles are separate children of this holder, so the
    // picture can fade or move without taking the prize text with it.
    eng::Object& sword = hidden(world, "ESPADA", all);
    board.GO_TODO_ESPADA = &sword;
    board.GO_ESPADA = &hidden(world, "GO_ESPADA", sword);
    board.SR_ESPADA = &picture(sprite(*board.GO_ESPADA, 3), "HYDRA/espada");
    board.TX_ESPADA = &textBox(world, "TX_ESPADA", sword);
    board.SANGRE = &child(world, "SANGRE", sword, {}).add<eng::ParticleSystem>();
    // The sword shows over the first fifth of its swing and goes over the last; its prize text stays shown.
    board.curva = eng::Curve{{{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
}

} // namespace scenes
