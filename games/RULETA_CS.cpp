// The daily prize wheel (see RULETA_CS.h).
//
// Sections: creation and services; countdown; spin; turning and stops; payment and count-up; lights, lamps,
// tick sound and button; tour.
#include "games/RULETA_CS.h"

#include <algorithm>
#include <cmath>

#include "economy/CARTEL_INGAME.h"
#include "economy/index_keys.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"

namespace {

// In seconds. It serves both as the wait handed over with each payment and as the time a due spin
// may be left before the streak is lost.
constexpr int64_t DAY = 86'400;
constexpr eng::Vec3 CAP_DOWN{0, 0.00021f, -0.00017f};
const eng::Color WHITE{1, 1, 1, 1}, GREY{0.5f, 0.5f, 0.5f, 1}, DARK{55 / 255.0f, 55 / 255.0f, 55 / 255.0f, 1},
    LIGHT_BLUE{0, 202 / 255.0f, 1, 1};

// std::fmod keeps the sign of its argument, so a negative remainder is lifted by one turn: -30
// becomes 330, and 370 becomes 10.
float mod360(float a) {
    const float m = std::fmod(a, 360.0f);
    return m < 0 ? m + 360 : m;
}

} // namespace

// ---- creation and services ------------------------------------------------------------------------------

void RULETA_CS::awake() {
    findWheelServices();
    C_3D = world().lookup<eng::Camera>("3D_CAMERA", "Camera");
    labelMultipliers();
    startRoutine(animar_material());
    startRoutine(CONTADOR());
    startRoutine(PARPADEO());
}

// The multipliers of this room's life: a level gained meanwhile shows at the next visit.
void RULETA_CS::labelMultipliers() {
    const int level = store().getInt("LEVEL");
    const std::array<int, games::MULTI_SEGMENTS> tiers = games::dailyTiers(level);
    const std::array<int, games::MULTI_SEGMENTS> base = games::dailyTiers(-1);
    for (int k = 0; k < games::MULTI_SEGMENTS; ++k) {
        const int t = tiers[std::size_t(k)];
        // The difference from the tiers of level -1 is how many tiers the player's level adds to
        // this segment.
        MULTI_SUMAN[std::size_t(k)] = t - base[std::size_t(k)];
        // The multiplier is stored even when the segment has no label or no material for its tier,
        // so a missing picture does not affect the value.
        multipliers_[std::size_t(k)] = games::dailyTierMultiplier(t);
        if (eng::MeshRenderer* label = numeros_renderer[std::size_t(k)].get(); label && t < int(numeros_tier.size()))
            label->material() = numeros_tier[std::size_t(t)];
    }
}

int64_t RULETA_CS::QUEDA() const { return games::timeLeft(store().getString("TIME_DIARY"), now()); }

void RULETA_CS::say(const std::string& text) {
    if (TX_TEST) economy::MI_SetText(*TX_TEST, "SCOREBET", text);
}

// ---- countdown ------------------------------------------------------------------------------------------

eng::Routine RULETA_CS::CONTADOR() {
    for (;;) {
        // Ticking before the first wait fills the display at once instead of a second after entry.
        TICK();
        co_await eng::waitReal(1);
    }
}

void RULETA_CS::TICK() {
    eng::Store& s = store();
    const int64_t left = QUEDA();
    // The streak is dropped when the due time lies more than a day back: -86,400 still keeps it,
    // -86,401 does not. This precedes the read below so that the same tick already shows the loss.
    if (left < -DAY) s.setInt("RACHA_DIARY", 0);
    const int racha = economy::readIndexKey(s, "RACHA_DIARY");
    // During a spin the same text box shows the good-luck line, the prize and the count-up, which
    // a tick would overwrite.
    if (!ENSPIN) {
        // A stored time that can't be parsed counts as due.
        const bool due = !economy::parseDateTime(s.getString("TIME_DIARY")) || left < 0;
        if (BONUS_READY) BONUS_READY->setActive(due);
        say(due ? ""
                : "<ICON_2>5</ICON_2> " + economy::spanText(left) + "\nNEXT: +" +
                      games::shortest(games::streakPercent(racha)) + "%");
    }
    // Lamps are rewritten just when the streak changes. Doing it each second would disturb the
    // blinking that PARPADEO runs on the same lamps. A streak of 3 lights lamps 0 to 2.
    if (racha != RACHA) {
        RACHA = racha;
        for (int i = 0; i < LAMPS; ++i)
            if (GO_RACHA[std::size_t(i)]) GO_RACHA[std::size_t(i)]->setActive(i < racha);
    }
    const int vip = economy::readIndexKey(s, "VIP");
    if (vip != VIP) {
        if (TX_VIP1) economy::MI_SetText(*TX_VIP1, "SCOREBET", std::string(games::vipName(vip)));
        if (TX_VIP2) economy::MI_SetText(*TX_VIP2, "SCOREBET", games::shortest(games::vipPercent(vip)) + "%");
        VIP = vip;
    }
}

// ---- spin -----------------------------------------------------------------------------------------------

eng::RoutineHandle RULETA_CS::SPIN() { return startRoutine(SPIN_RUN()); }

eng::Routine RULETA_CS::SPIN_RUN() {
    // The button goes down before the test, so a refused spin still answers the press.
    PRESSBOTON();
    if (ENSPIN || QUEDA() > 0) co_return;
    if (HUB_G) HUB_G->CONO_RULETA(false);
    // Set before the first wait, so a second call during the pause is turned away. SONIDOS also
    // needs ENSPIN to be true when it starts, or its loop ends at once.
    ENSPIN = ENSPIN_LUZ = true;
    if (HUB_G) HUB_G->BLOCK_MENUS = true;
    sonar(27);
    co_await eng::wait(0.2);
    startRoutine(SONIDOS());
    if (HUB_G) HUB_G->BLOCK_RULETA();
    const int racha = economy::readIndexKey(store(), "RACHA_DIARY"), vip = economy::readIndexKey(store(), "VIP");
    say("GOOD LUCK\n" + games::shortest(games::streakPercent(racha)) + "% +<ICON_2>2 3</ICON_2> " +
        games::shortest(games::vipPercent(vip)) + "%");
    if (BONUS_READY) BONUS_READY->setActive(false);
    // Both stops must be cleared and pulse_b set before PULSE starts: it passes over a stopped
    // wheel and ends on its first frame without pulse_b.
    STOP_PREMIO = STOP_MULTI = false;
    grado_premio_now = 1;
    pulse_b = true;
    startRoutine(PULSE());
    eng::Random& random = world().random();
    // The result is drawn here, before the wheels turn, and the stops then steer each wheel to it.
    // The clamp keeps the index valid even if the range's upper end were returned.
    fin_premio = std::clamp(random.range(0, games::PRIZE_SEGMENTS), 0, games::PRIZE_SEGMENTS - 1);
    fin_multi = std::clamp(random.range(0, games::MULTI_SEGMENTS), 0, games::MULTI_SEGMENTS - 1);
    // A prize segment spans 15 degrees and a multiplier segment 30, so index 4 means 60 degrees on
    // one wheel and 120 on the other.
    fin_premio_GRADO = 15 * fin_premio;
    fin_multi_GRADO = 30 * fin_multi;
    eng::log::info("GRADO PREMIO " + std::to_string(fin_premio) + " " + std::to_string(fin_premio_GRADO));
    eng::log::info("GRADO MULTI " + std::to_string(fin_multi) + " " + std::to_string(fin_multi_GRADO));
    co_await eng::wait(0.01);
    co_await GIRAR_PREMIOS();
}

// ---- turning and stops ----------------------------------------------------------------------------------

float RULETA_CS::angleOf(const eng::Object* wheel) const { return wheel ? mod360(wheel->transform.rotation.z) : 0; }

void RULETA_CS::turn(eng::Object* wheel, float angle) {
    // The wheel turns about z alone, the axis angleOf reads back. The fixed -90 about x has to be
    // written each time because the whole rotation is replaced.
    if (wheel) wheel->transform.rotation = {-90, 0, mod360(angle)};
}

// Once a frame: each wheel not in its stop turns by its speed; the prize wheel's angle falls, the
// multiplier wheel's rises.
eng::Routine RULETA_CS::PULSE() {
    for (;;) {
        co_await eng::nextFrame();
        if (!pulse_b) co_return;
        const std::pair<eng::Object*, std::pair<float*, std::array<float, 2>*>> wheels[] = {
            {RUEDA_PREMIOS.get(), {&velocidad_premio, &turnPremio_}},
            {RUEDA_MULTI.get(), {&velocidad_multi, &turnMulti_}}};
        for (int w = 0; w < 2; ++w) {
            // A wheel in its stop is placed by PARARPREMIOS or PARARMULTI, and turning it here as
            // well would pull it off their curve.
            if (w == 0 ? STOP_PREMIO : STOP_MULTI) continue;
            eng::Object* wheel = wheels[w].first;
            const float from = angleOf(wheel);
            (w == 0 ? grado_premio_now : grado_multi_now) = int(economy::nearestEven(from));
            // Speeds of opposite sign give the two directions. With a speed of 1 and a multidelta
            // of 6, an angle of 2 goes to -4, which is 356. Start and end are kept for the test in
            // GIRAR_PREMIOS.
            const float to = mod360(from - *wheels[w].second.first * multidelta());
            turn(wheel, to);
            *wheels[w].second.second = {from, to};
        }
    }
}

// Up to full speed, then each wheel stops once its last turn reached its segment.
eng::Routine RULETA_CS::GIRAR_PREMIOS() {
    float a = factor() * 0.15f;
    for (;;) {
        const float v = economy::clamp01(acceleracion.evaluate(a));
        velocidad_premio = v;
        velocidad_multi = -v;
        // The test follows the evaluation, so the curve is applied once more at or past its end
        // before the loop stops.
        if (a >= 1) break;
        co_await eng::wait(0.01);
        a += factor() * 0.15f;
    }
    velocidad_premio = 1;
    velocidad_multi = -1;
    ESPERAR = true;
    // Both pairs restart as a step of no length at the present angle, so a step stored during the
    // run-up can't count as reaching the segment.
    turnPremio_ = {angleOf(RUEDA_PREMIOS.get()), angleOf(RUEDA_PREMIOS.get())};
    turnMulti_ = {angleOf(RUEDA_MULTI.get()), angleOf(RUEDA_MULTI.get())};
    auto reached = [](const std::array<float, 2>& t, int target, bool down) {
        return games::reachedWindow(t[0], t[1], float(target), down);
    };
    while (!reached(turnPremio_, fin_premio_GRADO, true)) co_await eng::nextFrame();
    // The prize wheel stops first. The multiplier wheel keeps turning under PULSE until its own
    // segment comes round.
    startRoutine(PARARPREMIOS());
    co_await eng::wait(0.1);
    while (!reached(turnMulti_, fin_multi_GRADO, false)) co_await eng::nextFrame();
    ESPERAR = false;
    startRoutine(PARARMULTI());
}

// One more revolution, easing onto the segment.
eng::Routine RULETA_CS::PARARPREMIOS() {
    // This takes the wheel away from PULSE before the first placement.
    STOP_PREMIO = true;
    for (float a = 1;;) {
        // The eased part of a full turn is subtracted, which keeps the falling direction. For a
        // target of 60, half the turn gives -120, shown as 240, and the full turn gives -300,
        // which is 60 again.
        turn(RUEDA_PREMIOS.get(), float(fin_premio_GRADO) - 360 * economy::clamp01(paron.evaluate(a / 360)));
        if (a > 360) break;
        // This speed no longer moves the wheel, but SONIDOS still adds it up, so it sets the pace
        // of the ticks during the stop.
        velocidad_premio = GIRO_PITCH.evaluate(1 - a / 360);
        // The step grows with a: the first term adds 1 at 180 and 2 at 360, on top of a share that
        // follows the frame time.
        a += a / 180 + multidelta() / 3;
        co_await eng::nextFrame();
    }
    sonar(9);
    // The exact angle is set at the end, since the last step of the loop need not land on it.
    turn(RUEDA_PREMIOS.get(), float(fin_premio_GRADO));
    say(std::to_string(games::dailyPrizeAt(fin_premio_GRADO)));
    sonar(22);
}

eng::Routine RULETA_CS::PARARMULTI() {
    STOP_MULTI = true;
    for (float a = 1; a <= 360;) {
        a += a / 180 + multidelta() / 3;
        velocidad_multi = -GIRO_PITCH.evaluate(1 - a / 360);
        // Here the eased turn is added, as this wheel's angle rises.
        turn(RUEDA_MULTI.get(), float(fin_multi_GRADO) + 360 * economy::clamp01(paron.evaluate(a / 360)));
        co_await eng::nextFrame();
    }
    turn(RUEDA_MULTI.get(), float(fin_multi_GRADO));
    // From here on the field holds the segment index instead of degrees, 4 instead of 120 for
    // example, so uses of the angle have to come before this line.
    fin_multi_GRADO = fin_multi;
    const int32_t prize = games::dailyPrizeAt(fin_premio_GRADO);
    const float multi = multiplier(fin_multi);
    sonar(17);
    say(std::to_string(prize) + " x " + games::shortest(multi));
    sonar(22);
    pulse_b = false;
    // SONIDOS runs until ENSPIN falls, which is after the count-up and banner. A speed of zero
    // keeps it silent meanwhile.
    velocidad_premio = velocidad_multi = 0;

    // The streak is read before pay() can raise it, so the bonus is that of the streak held before
    // this spin.
    const int racha = economy::readIndexKey(store(), "RACHA_DIARY"), vip = economy::readIndexKey(store(), "VIP");
    const float r = games::streakPercent(racha), v = games::vipPercent(vip);
    const int64_t amount = games::dailyPay(prize, multi, r, v);
    co_await PANTALLA_MARCADOR(prize, multi, r, v, amount);
    // The banner appears just when pay() reports success, and the controls are released after it
    // has ended.
    if (pay(amount, racha) && CARTEL_INGAME) co_await CARTEL_INGAME->M_BONUS(amount, false);
    ENSPIN_LUZ = false;
    ONE_NOTIFICATION("RULETA");
    if (HUB_G) HUB_G->DESBLOCK_SALA();
    jugada = true;
    ENSPIN = false;
    if (HUB_G) HUB_G->BLOCK_RULETA();
    const int tuto = store().getInt("TUTO");
    eng::log::info("tuto " + std::to_string(tuto));
    // With TUTO at 0 or 1 the menus stay blocked after the spin. From 2 on they are opened again.
    if (tuto > 1 && HUB_G) {
        HUB_G->BLOCK_MENUS = false;
        HUB_G->DESBLOCK_SALA();
    }
}

// ---- payment and count-up -------------------------------------------------------------------------------

bool RULETA_CS::pay(int64_t amount, int racha) {
    // The streak step travels with the payment as a callback instead of being written here. It
    // stops at 9, so a streak of 9 stays 9.
    return payAndSchedule("daily wheel", amount, 0, "TIME_DIARY", DAY,
                          [&] { store().setInt("RACHA_DIARY", std::min(racha + 1, 9)); });
}

eng::Routine RULETA_CS::PANTALLA_MARCADOR(int32_t prize, float multi, float racha, float vip, int64_t paid) {
    co_await eng::wait(0.5);
    for (const std::string& line : games::dailyCountUp(prize, multi, racha, vip, paid)) {
        say(line);
        sonar(22);
        co_await eng::wait(0.5);
    }
}

// ---- lights, lamps, tick sound and button ---------------------------------------------------------------

eng::Routine RULETA_CS::SONIDOS() {
    float t = 0, mark = 5;
    while (ENSPIN) {
        co_await eng::wait(0.005);
        t += velocidad_premio;
        // A tick sounds for each 5 units of summed speed. At full speed that is about one in five
        // passes, and as the wheel slows the ticks spread out.
        if (t > mark) {
            mark += 5;
            sonar(5);
        }
    }
}

eng::Routine RULETA_CS::animar_material() {
    auto colour = [this](int m, const char* prop, eng::Color c) {
        if (eng::MeshRenderer* r = material_multi[std::size_t(m)].get()) r->material().colors[prop] = c;
    };
    for (;;) {
        // The mode is read once per cycle, so both halves match. A spin that starts midway changes
        // the lights with the next cycle.
        const bool spin = ENSPIN_LUZ;
        colour(0, "_Color", WHITE);
        colour(1, "_Color", GREY);
        colour(2, "_Color2out", spin ? DARK : LIGHT_BLUE);
        colour(2, "_Color1out", spin ? DARK : WHITE);
        co_await eng::wait(spin ? 0.15 : 0.5);
        colour(0, "_Color", GREY);
        colour(1, "_Color", WHITE);
        if (spin) {
            colour(2, "_Color2out", LIGHT_BLUE);
            colour(2, "_Color1out", WHITE);
        }
        co_await eng::wait(spin ? 0.15 : 0.5);
    }
}

// Lamp M, one past the streak reached, blinks: the step the next spin reaches.
eng::Routine RULETA_CS::PARPADEO() {
    auto lamp = [this](int i, bool on) {
        if (GO_RACHA[std::size_t(i)]) GO_RACHA[std::size_t(i)]->setActive(on);
    };
    for (;;) {
        // The value is kept for one whole pass, so a new streak shows at the next. With a streak
        // of 3, lamps 0 to 3 light up in turn, lamp 3 blinks four times, and they go out from 3
        // down to 0.
        const int m = std::min(economy::readIndexKey(store(), "RACHA_DIARY"), 9);
        for (int i = 0; i <= m; ++i) lamp(i, false);
        for (int i = 0; i <= m; ++i) {
            lamp(i, true);
            co_await eng::waitReal(0.1);
        }
        co_await eng::waitReal(0.8);
        for (int k = 0; k < 4; ++k) {
            lamp(m, false);
            co_await eng::waitReal(0.2);
            lamp(m, true);
            co_await eng::waitReal(k == 3 ? 0.8 : 0.2);
        }
        for (int i = m; i >= 0; --i) {
            lamp(i, false);
            co_await eng::waitReal(0.1);
        }
        co_await eng::waitReal(1);
    }
}

void RULETA_CS::PRESSBOTON() {
    // The flag lets update raise the cap at the next pointer release, wherever the pointer is by
    // then.
    PRESSBOTON_B = true;
    sonar(15);
    if (PRESS) PRESS->transform.position = CAP_DOWN;
}

void RULETA_CS::update() {
    const eng::Input& in = world().input();
    if (in.pointerDown() && C_3D && C_3D->isActiveAndEnabled()) {
        const auto hit =
            eng::raycast(world(), C_3D->screenPointToRay(in.pointerPosition()), C_3D->farPlane, C_3D->hitMask());
        // A hit here just lowers the button. The spin itself starts through SPIN().
        if (hit && hit->object->name() == "RULETA_SPIN") PRESSBOTON();
    }
    if (in.pointerUp() && PRESSBOTON_B) {
        PRESSBOTON_B = false;
        sonar(16);
        if (PRESS) PRESS->transform.position = {};
    }
}

// ---- tour -----------------------------------------------------------------------------------------------

eng::RoutineHandle RULETA_CS::ESPERAR_FIN() { return startRoutine(WAIT_FIN()); }

eng::Routine RULETA_CS::WAIT_FIN() {
    if (HUB_G) HUB_G->BLOCK_RULETA();
    if (HUB_G) HUB_G->CONO_RULETA(true);
    // The cone stays on the wheel until a spin has been played. SPIN_RUN already turns it off when
    // it starts, and the call below repeats that at the end.
    co_await waitPlayed();
    if (HUB_G) HUB_G->CONO_RULETA(false);
}
