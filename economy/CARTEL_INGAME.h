// The full-screen banners on "CARTEL_INGAME": big, mega and bonus win with their amount, five of a kind,
// respin, the framed free-spin banner of machines 5, 8 and 9 and machine 1's free-spin start sign.
// One banner at a time: each waits (polling every 0.1 s) until no other holds `MOSTRANDO`.
//
// Every banner routine is started by its caller, on the caller's own component:
//     co_await cartel->M_BIGWIN(coins, true);          // the game goes on when the banner ends
//     startRoutine(cartel->M_FREESPIN_COMP(8, "RE", 0)); // not waited on
// The show itself runs on this component and is tied to the caller's routine: when the caller's object is
// destroyed mid-show, the banner hides what it showed and lets go of the flag, so one lost caller cannot
// hold back every later banner. Banners change nothing in the economy; the caller credits its coins.
// Also the pure plan of the framed banner (machine and mode to sound, pictures and steps).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"

struct SONIDO;
struct TIMEAPP;

namespace economy {

// What the framed free-spin banner does for one machine and mode ("INICIO", "RE", "FIN").
struct FramedPlan {
    enum class Close { No, Now, AfterStartSign };
    enum class Loop { Keep, On, Off };      // machine 8's free-spin loop on the engine source
    enum class Count { None, Reset, Next }; // machine 8's retrigger counter
    int effect = -1;                        // -1: no sound
    int picture = 0;                        // index into the sign pictures
    int background = -1;                    // index into the frame backgrounds, -1: none
    Count count = Count::None;
    Loop loop = Loop::Keep;
    Close close = Close::No;
};
FramedPlan framedPlan(int maq, std::string_view mode);

// Sign picture of machine 8's retrigger counter `payall` (13 on the first retrigger, 14 on the second, ...),
// held at the last counter picture once the retriggers outnumber the pictures.
int counterPicture(int payall);

struct AmountBanner;
struct SignBanner;

} // namespace economy

struct CARTEL_INGAME : eng::Component {
    // Set by the scene; looked up by name when left empty.
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::TIMEAPP> TIMEAPP;
    eng::Curve CV_VIDA_SCALE; // sign scale over progress 0..1000
    eng::Curve CV_VIDA_COLOR; // background alpha over progress 0..1000
    eng::Curve CV_STANDAR;    // easing 0..1 of the framed banner over progress 0..1.1
    eng::Handle<eng::TextBox> TX_COINS;
    eng::Handle<eng::Object> FONDO;
    eng::Handle<eng::SpriteRenderer> FONDO_SR;
    eng::Handle<eng::Object> BIGWIN;
    eng::Handle<eng::Animator> A_BIGWIN;
    eng::Handle<eng::TextBox> TX_COINS_WIN_BW;
    eng::Handle<eng::Object> MEGAWIN;
    eng::Handle<eng::Animator> A_MEGAWIN;
    eng::Handle<eng::TextBox> TX_COINS_WIN_MW;
    eng::Handle<eng::Object> BONUSWIN;
    eng::Handle<eng::Animator> A_BONUSWIN;
    eng::Handle<eng::TextBox> TX_COINS_WIN_BONUSW;
    eng::Handle<eng::Object> FONDO_WIN;
    eng::Handle<eng::SpriteRenderer> FONDO_SR_WIN;
    eng::Handle<eng::Object> SPRITE_WIN;
    eng::Handle<eng::ParticleSystem> MONEDAS;
    eng::Handle<eng::ParticleSystem> MONEDAS2;
    eng::Handle<eng::ParticleSystem> FUEGOS;
    eng::Handle<eng::Object> SPRITE;
    eng::Handle<eng::SpriteRenderer> SPRITE_SR;
    eng::Handle<eng::Object> SPRITE_2;
    eng::Handle<eng::SpriteRenderer> SPRITE_SR2;
    std::array<eng::Handle<eng::Object>, 2> FONDO_COMPUESTO;          // left, right half of the frame
    std::array<eng::Handle<eng::SpriteRenderer>, 4> SPRITE_COMPUESTO; // the frame's pictures
    std::vector<std::string> SPRITES_CARTELES;                        // sign pictures by index
    std::vector<std::string> SPRITES_FONDOS; // frame backgrounds: 0 machine 9, 1 machine 5, 2 machine 8
    bool MOSTRANDO = false;
    int32_t PAYALL = 0;

    void awake() override;

    eng::Routine M_BIGWIN(int64_t COINS, bool INGAME);
    eng::Routine M_MEGAWIN(int64_t COINS, bool INGAME);
    eng::Routine M_BONUS(int64_t COINS, bool INGAME);
    eng::Routine M_5OFKING();
    eng::Routine M_RESPIN();
    eng::Routine M_FREESPIN_COMP(int MAQ, std::string MODO2, int64_t COINS);
    // Machine 1's start sign: neither waits for nor takes the flag.
    eng::Routine M_FREESPIN_VORLEN();

private:
    class Stage;
    eng::Routine hold(eng::Routine show);
    eng::Routine amountBanner(const economy::AmountBanner& kind, int64_t COINS, bool INGAME);
    eng::Routine signBanner(const economy::SignBanner& kind);
    eng::Routine framedBanner(int MAQ, std::string MODO2, int64_t COINS);
    void soundAndCount(const economy::FramedPlan& plan);
    float factor() const;
    void place(float x);
    void sonar(int effect);
    std::string picture(const std::vector<std::string>& pictures, int index) const;
};
