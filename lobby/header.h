// `CARTELERIA` on "CARTELERIA": the lobby's header (name and level, balance, VIP level and points, login
// buttons), the slide and dark background of the cashier overlay, the black "ticket" fade of entering and
// leaving a machine, the avatar picker (35 avatars, 18 frames) and the piggy-bank counter's base values. It holds
// the stage still while the overlay is up.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

struct HUB;
struct Drag;
struct TIMEAPP;

namespace lobby {

// The piggy-bank counter's level bracket: 1 below level 3, 2 below 5, 3 below 7, 4 below 10, then one more
// every five levels (10 -> 5, 15 -> 6, 52 -> 13).
int levelBracket(int nivel);
// Where picker cell `index` stands in a grid of `columns` with cells `pitch` apart: (column, -row) x pitch.
eng::Vec3 pickerCell(int index, int columns, float pitch = 0.626f);
// "ava" + avatar number with two digits; "ava_marco_" + frame number with two digits.
std::string avatarSprite(int n);
std::string frameSprite(int n);

} // namespace lobby

struct CARTELERIA : eng::Component {
    static constexpr int AVATARS = 36; // avatar 1 is the social-network picture's cell, left to the scene
    static constexpr int FRAMES = 18;

    // Scene data.
    std::array<eng::Handle<eng::TextBox>, 2> TX_HEADER;
    eng::Handle<eng::SpriteRenderer> HEADER_AVATAR, TORUNAMEN_AVATAR;
    eng::Handle<eng::Object> LOGIN, LOGIN2;
    std::array<eng::Handle<eng::Object>, 2> CARTEL; // 0 the ticket, 1 the cashier panel
    eng::Handle<eng::SpriteRenderer> FONDO_NEGRO, FONDO_FADE;
    eng::Curve CURVA_CAJERO = eng::Curve::easeInOut(), CURVA_CAJERO_exit = eng::Curve::easeInOut();
    eng::Handle<eng::Object> CAMARA3D;
    eng::Handle<::Drag> LOBBY_MOVE;
    eng::Handle<::HUB> HUB_CS;
    std::string PREF_AVATAR; // template of a picker cell
    eng::Handle<eng::Object> PARENT_AVATAR, PARENT_MARCOS;
    eng::Handle<eng::Object> cashierBack, cashierClose; // the overlay header's back and close buttons
    std::string ATLAS_GENERAL = "ATLAS/usuario";
    eng::Handle<::TIMEAPP> TIMEAPP;
    int tier_ajuste = 0;
    int64_t CERDO_BASE = 0;
    std::array<int, 6> MULTIBASE{};
    std::array<float, 9> MUVP{};

    void awake() override;
    void start() override;

    // Rewrites the header from the store.
    void DATA_HEADER();
    // Holds the stage; "CAJERO" slides the cashier panel in.
    void CARGAR_CARTEL(std::string_view NAME);
    // "CAJERO" slides it out; 0.25 s later the stage moves again and the 3D camera is back in the lobby.
    void OCULTAR_CARTEL(std::string_view NAME);
    // `MODO` false switches the lobby's 3D camera on, true off; `MODO2` true fades to black, false back.
    eng::RoutineHandle CARGAR_C_TICKET(bool MODO, bool MODO2);
    // Chooses avatar `n` from its picker cell `ava`.
    void CHANGEAVATAR(eng::Object* ava, int n);
    int MULTIPLICADOR(int nivel) const { return lobby::levelBracket(nivel); }
    // The overlay header shows its back button (true) or its close button.
    void showBackButton(bool back);

private:
    void CREAR_AVATARES();
    eng::Object* makeCell(eng::Object* parent, const std::string& name, eng::Vec3 at, const std::string& sprite);
    eng::Routine CARGAR_C_CAJERO(bool in);
    eng::Routine afterHide();
    eng::Routine TICKET(bool MODO2);
    void camera3D(bool on);
    float multidelta() const;

    eng::RoutineHandle slide_, unlock_;
};
