// The banners and the framed banner's plan; see CARTEL_INGAME.h.
//
// Sections: the framed banner's plan; the banner kinds (data); the stage a banner leaves tidy; the routines.
// Every animation loop steps its progress by a constant × multiplicador, applies it and waits 0.01 s, while
// the progress is at most the loop's end, so its last step lands just past the end. The loops are written
// out in each routine: a loop run as a child routine would outlive a banner stopped from outside.
#include "economy/CARTEL_INGAME.h"

#include <algorithm>
#include <cmath>

#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace economy {

// ---- the framed banner's plan

namespace {

using Plan = FramedPlan;

// Mode "" stands for any mode the machine's other rows do not name.
struct FramedRow {
    int maq;
    std::string_view mode;
    Plan plan;
};
constexpr FramedRow kFramedRows[] = {
    {1, "INICIO", {.close = Plan::Close::AfterStartSign}},
    {1, "FIN", {.close = Plan::Close::Now}},
    {5, "INICIO", {.effect = 46, .picture = 5, .background = 1}},
    {5, "RE", {.effect = 46, .picture = 4, .background = 1}},
    {5, "FIN", {.effect = 46, .picture = 6, .background = 1}},
    {5, "", {.effect = 46, .picture = 0, .background = 1}},
    {8, "INICIO", {.effect = 42, .picture = 18, .background = 2, .count = Plan::Count::Reset, .loop = Plan::Loop::On}},
    {8, "RE", {.effect = 42, .picture = 12, .background = 2, .count = Plan::Count::Next}},
    {8, "FIN", {.effect = 43, .picture = 11, .background = 2, .loop = Plan::Loop::Off}},
    {9, "INICIO", {.effect = 49, .picture = 2, .background = 0}},
    {9, "RE", {.effect = 49, .picture = 1, .background = 0}},
    {9, "FIN", {.effect = 49, .picture = 3, .background = 0}},
    {9, "", {.effect = 49, .picture = 0, .background = 0}},
};

// Machine 8's counter pictures run from 13 up to the one before its start sign (18).
constexpr int kFirstCounterPicture = 13;
constexpr int kLastCounterPicture = 17;

} // namespace

FramedPlan framedPlan(int maq, std::string_view mode) {
    const FramedRow* otherMode = nullptr;
    for (const FramedRow& row : kFramedRows) {
        if (row.maq != maq) continue;
        if (row.mode == mode) return row.plan;
        if (row.mode.empty()) otherMode = &row;
    }
    return otherMode ? otherMode->plan : FramedPlan{};
}

int counterPicture(int payall) { return std::clamp(payall, kFirstCounterPicture, kLastCounterPicture); }

// ---- the banner kinds

struct AmountBanner {
    eng::Handle<eng::Object> CARTEL_INGAME::*banner;
    eng::Handle<eng::Animator> CARTEL_INGAME::*animator;
    eng::Handle<eng::TextBox> CARTEL_INGAME::*amount;
    eng::Handle<eng::ParticleSystem> CARTEL_INGAME::*coins;
    int effect;
    int speed;
    int coinsPerStep; // emitted while coinsFrom < progress < coinsTo
    float coinsFrom, coinsTo;
    const char* emptyStyle;
    bool hidesSpriteWin;
    bool releasesEarly; // lets the next banner in before its last wait, and moves to endX
    float endX;
    double lastWait;
};

struct SignBanner {
    int picture;
    int effect;
    float step;
    bool fireworks;
    bool takesFlag; // waits for and takes the flag, and moves to the slot position
};

namespace {

constexpr float kGameX = 2.19f; // slot machines
constexpr float kTableX = 0.0f; // keno, video poker, the wheels
constexpr float kY = 0.8455f;
constexpr float kZ = 16.675f;
constexpr double kFlagPoll = 0.1;
constexpr double kStep = 0.01;
constexpr float kSignEnd = 1000;
constexpr float kFramedEnd = 1.1f;
constexpr int kFreeSpinLoop = 20; // machine 8's free-spin loop
constexpr int kFirstRetrigger = 12;

using C = CARTEL_INGAME;
const AmountBanner kBigWin{
    &C::BIGWIN, &C::A_BIGWIN, &C::TX_COINS_WIN_BW, &C::MONEDAS, 11, 6, 1, 100, 600, "TITULO", true, true, kGameX, 0.1};
const AmountBanner kMegaWin{&C::MEGAWIN, &C::A_MEGAWIN, &C::TX_COINS_WIN_MW, &C::MONEDAS2, 12,    5, 2,
                            0,           400,           "SCORE_WIN",         false,        false, 0, 0.1};
const AmountBanner kBonusWin{&C::BONUSWIN,
                             &C::A_BONUSWIN,
                             &C::TX_COINS_WIN_BONUSW,
                             &C::MONEDAS,
                             41,
                             5,
                             1,
                             100,
                             600,
                             "TITULO",
                             true,
                             true,
                             kTableX,
                             0.5};

const SignBanner kFiveOfAKind{0, 25, 10, true, true};
const SignBanner kRespin{20, 75, 15, false, true};
const SignBanner kStartSign{7, 3, 10, false, false};

} // namespace
} // namespace economy

// ---- the stage a banner leaves tidy

namespace {

void tint(const eng::Handle<eng::SpriteRenderer>& sr, eng::Color c) {
    if (sr) sr->color = c;
}
void emit(const eng::Handle<eng::ParticleSystem>& ps, int n) {
    if (ps) ps->emit(n);
}
void scaleTo(const eng::Handle<eng::Object>& o, float s) {
    if (o) o->transform.scale = {s, s, s};
}
eng::Color black(float alpha) { return {0, 0, 0, alpha}; }
eng::Color white(float alpha) { return {1, 1, 1, alpha}; }

// Stops a routine when the routine holding this ends first.
struct StopOnExit {
    eng::Handle<CARTEL_INGAME> owner;
    eng::RoutineHandle routine;
    ~StopOnExit() {
        if (owner) owner->stopRoutine(routine);
    }
};

} // namespace

// What a banner has on screen and whether it holds the flag. A banner stopped from outside ends with this:
// whatever it still shows is hidden, its amount emptied and the flag let go if it holds it (and only then,
// since a banner past its release may find the next one holding it).
class CARTEL_INGAME::Stage {
public:
    explicit Stage(CARTEL_INGAME& owner) : owner_(owner) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() {
        for (auto& o : shown_)
            if (o) o->setActive(false);
        for (auto& w : written_)
            if (w.box) economy::MI_SetText(*w.box, w.style, "");
        release();
    }

    void take() {
        owner_.MOSTRANDO = true;
        holding_ = true;
    }
    void release() {
        if (holding_) owner_.MOSTRANDO = false;
        holding_ = false;
    }
    void show(const eng::Handle<eng::Object>& o) {
        if (!o) return;
        o->setActive(true);
        shown_.push_back(o);
    }
    void hide(const eng::Handle<eng::Object>& o) {
        if (o) o->setActive(false);
        std::erase_if(shown_, [&](const auto& s) { return s.get() == o.get(); });
    }
    void write(const eng::Handle<eng::TextBox>& box, const char* style, int64_t coins) {
        if (!box) return;
        economy::MI_SetNumber(*box, style, coins);
        written_.push_back({box, style});
    }
    void empty(const eng::Handle<eng::TextBox>& box, const char* style) {
        if (box) economy::MI_SetText(*box, style, "");
        std::erase_if(written_, [&](const Written& w) { return w.box.get() == box.get(); });
    }

private:
    struct Written {
        eng::Handle<eng::TextBox> box;
        const char* style;
    };
    CARTEL_INGAME& owner_;
    bool holding_ = false;
    std::vector<eng::Handle<eng::Object>> shown_;
    std::vector<Written> written_;
};

// ---- the routines

void CARTEL_INGAME::awake() {
    if (!SONIDO) SONIDO = world().lookup<::SONIDO>("SONIDO", "SONIDO");
    if (!TIMEAPP) TIMEAPP = world().lookup<::TIMEAPP>("TIMESCALE", "TIMEAPP");
}

eng::Routine CARTEL_INGAME::M_BIGWIN(int64_t COINS, bool INGAME) {
    return hold(amountBanner(economy::kBigWin, COINS, INGAME));
}
eng::Routine CARTEL_INGAME::M_MEGAWIN(int64_t COINS, bool INGAME) {
    return hold(amountBanner(economy::kMegaWin, COINS, INGAME));
}
eng::Routine CARTEL_INGAME::M_BONUS(int64_t COINS, bool INGAME) {
    return hold(amountBanner(economy::kBonusWin, COINS, INGAME));
}
eng::Routine CARTEL_INGAME::M_5OFKING() { return hold(signBanner(economy::kFiveOfAKind)); }
eng::Routine CARTEL_INGAME::M_RESPIN() { return hold(signBanner(economy::kRespin)); }
eng::Routine CARTEL_INGAME::M_FREESPIN_VORLEN() { return hold(signBanner(economy::kStartSign)); }
eng::Routine CARTEL_INGAME::M_FREESPIN_COMP(int MAQ, std::string MODO2, int64_t COINS) {
    return hold(framedBanner(MAQ, std::move(MODO2), COINS));
}

// Runs on the caller: the show runs on this component for as long as the caller's routine lives.
eng::Routine CARTEL_INGAME::hold(eng::Routine show) {
    StopOnExit stop{this, startRoutine(std::move(show))};
    co_await stop.routine;
}

float CARTEL_INGAME::factor() const { return TIMEAPP ? TIMEAPP->multiplicador : 1.0f; }

void CARTEL_INGAME::place(float x) { object().transform.position = {x, economy::kY, economy::kZ}; }

void CARTEL_INGAME::sonar(int effect) {
    if (effect >= 0 && SONIDO) SONIDO->SONAR(effect);
}

std::string CARTEL_INGAME::picture(const std::vector<std::string>& pictures, int index) const {
    if (index >= 0 && index < static_cast<int>(pictures.size())) return pictures[index];
    eng::log::warn("CARTEL_INGAME: no picture " + std::to_string(index) + " of " + std::to_string(pictures.size()));
    return "";
}

eng::Routine CARTEL_INGAME::amountBanner(const economy::AmountBanner& kind, int64_t COINS, bool INGAME) {
    while (MOSTRANDO) co_await eng::wait(economy::kFlagPoll);
    Stage stage(*this);
    eng::Handle<eng::Object> banner = this->*kind.banner;
    eng::Handle<eng::Animator> animator = this->*kind.animator;
    stage.show(FONDO_WIN);
    stage.show(banner);
    stage.take();
    sonar(kind.effect);
    scaleTo(banner, 0);
    if (animator) {
        animator->setBool("MOSTRAR", true);
        animator->play("1");
    }
    place(INGAME ? economy::kGameX : economy::kTableX);
    co_await eng::wait(0.1);
    if (animator) animator->setBool("MOSTRAR", false);
    stage.write(this->*kind.amount, "TITULO", COINS);
    for (float p = 0; p <= economy::kSignEnd;) {
        p += static_cast<float>(kind.speed) * factor();
        if (kind.coinsFrom < p && p < kind.coinsTo) emit(this->*kind.coins, kind.coinsPerStep);
        tint(FONDO_SR_WIN, black(CV_VIDA_COLOR.evaluate(p)));
        co_await eng::wait(economy::kStep);
    }
    stage.empty(this->*kind.amount, kind.emptyStyle);
    stage.hide(FONDO_WIN);
    if (kind.hidesSpriteWin) stage.hide(SPRITE_WIN);
    if (kind.releasesEarly) {
        stage.release();
        place(kind.endX);
    }
    co_await eng::wait(kind.lastWait);
    stage.hide(banner);
    stage.release();
}

eng::Routine CARTEL_INGAME::signBanner(const economy::SignBanner& kind) {
    if (kind.takesFlag)
        while (MOSTRANDO) co_await eng::wait(economy::kFlagPoll);
    Stage stage(*this);
    if (kind.takesFlag) {
        place(economy::kGameX);
        stage.take();
    }
    sonar(kind.effect);
    stage.show(FONDO);
    stage.show(SPRITE);
    if (SPRITE_SR) {
        SPRITE_SR->sprite = picture(SPRITES_CARTELES, kind.picture);
        SPRITE_SR->color = white(1);
    }
    if (kind.fireworks) emit(FUEGOS, 2);
    for (float p = 0; p <= economy::kSignEnd;) {
        p += kind.step * factor();
        // Only a progress landing exactly on a multiple of 80 fires: at a steady 60 frames a second, 4 more.
        if (kind.fireworks && p < 321 && std::fmod(p, 80.0f) == 0) emit(FUEGOS, 1);
        scaleTo(SPRITE, CV_VIDA_SCALE.evaluate(p));
        tint(FONDO_SR, black(CV_VIDA_COLOR.evaluate(p)));
        co_await eng::wait(economy::kStep);
    }
    stage.hide(SPRITE);
    stage.hide(FONDO);
    stage.release();
}

// Machine 8's loop starts before its start sound and stops after its end sound.
void CARTEL_INGAME::soundAndCount(const economy::FramedPlan& plan) {
    using Plan = economy::FramedPlan;
    if (plan.loop == Plan::Loop::On && SONIDO) SONIDO->SPINER_5_2(true, economy::kFreeSpinLoop);
    sonar(plan.effect);
    if (plan.loop == Plan::Loop::Off && SONIDO) SONIDO->SPINER_5_2(false, economy::kFreeSpinLoop);
    if (plan.count == Plan::Count::Reset) PAYALL = economy::kFirstRetrigger;
    if (plan.count == Plan::Count::Next) ++PAYALL;
}

eng::Routine CARTEL_INGAME::framedBanner(int MAQ, std::string MODO2, int64_t COINS) {
    using Plan = economy::FramedPlan;
    place(economy::kGameX);
    while (MOSTRANDO) co_await eng::wait(economy::kFlagPoll);
    Stage stage(*this);
    stage.take();
    const Plan plan = economy::framedPlan(MAQ, MODO2);
    if (plan.close == Plan::Close::Now) co_return;
    if (plan.close == Plan::Close::AfterStartSign) {
        // The start sign plays without the flag, so the next banner need not wait for it.
        stage.release();
        StopOnExit sign{this, startRoutine(signBanner(economy::kStartSign))};
        co_await sign.routine;
        co_return;
    }

    soundAndCount(plan);
    const bool counter = plan.count == Plan::Count::Next;

    auto eased = [this](float p) { return economy::clamp01(CV_STANDAR.evaluate(p)); };
    auto halvesAt = [this](float x) {
        if (FONDO_COMPUESTO[0]) FONDO_COMPUESTO[0]->transform.position = {-x, 0, 0};
        if (FONDO_COMPUESTO[1]) FONDO_COMPUESTO[1]->transform.position = {x, 0, 0};
    };
    auto signAlpha = [&](float a) {
        tint(SPRITE_SR, white(a));
        if (counter) tint(SPRITE_SR2, white(a));
    };

    stage.show(FONDO_COMPUESTO[0]);
    stage.show(FONDO_COMPUESTO[1]);
    const std::string background = plan.background < 0 ? "" : picture(SPRITES_FONDOS, plan.background);
    for (auto& sr : SPRITE_COMPUESTO)
        if (sr) sr->sprite = background;
    for (float p = 0; p <= economy::kFramedEnd;) {
        p += 0.03f * factor();
        halvesAt(11 - 7.5f * eased(p));
        co_await eng::wait(economy::kStep);
    }

    halvesAt(3.5f);
    signAlpha(0);
    stage.show(SPRITE);
    if (counter) stage.show(SPRITE_2);
    scaleTo(SPRITE, 2);
    if (SPRITE_SR) SPRITE_SR->sprite = picture(SPRITES_CARTELES, plan.picture);
    if (counter && SPRITE_SR2) SPRITE_SR2->sprite = picture(SPRITES_CARTELES, economy::counterPicture(PAYALL));
    for (float p = 0; p <= economy::kFramedEnd;) {
        p += 0.03f * factor();
        signAlpha(eased(p));
        co_await eng::wait(economy::kStep);
    }

    const bool end = MODO2 == "FIN";
    if (end) {
        stage.write(TX_COINS, "TITULO", COINS);
        co_await eng::wait(1);
    }
    co_await eng::wait(2);
    if (end) stage.empty(TX_COINS, "TITULO");

    for (float p = 0; p <= economy::kFramedEnd;) {
        p += 0.06f * factor();
        signAlpha(1 - eased(p));
        co_await eng::wait(economy::kStep);
    }
    stage.hide(SPRITE);
    if (counter) stage.hide(SPRITE_2);
    for (float p = 0; p <= economy::kFramedEnd;) {
        p += 0.03f * factor();
        halvesAt(3.5f + 7.5f * eased(p));
        co_await eng::wait(economy::kStep);
    }
    stage.hide(FONDO_COMPUESTO[0]);
    stage.hide(FONDO_COMPUESTO[1]);
    stage.release();
}
