// The hydra's body and heads (see bonus_hydra_parts.h). Uniform a..b below is random.range(a, b + 1).
#include "slots/bonus_hydra_parts.h"

#include "economy/effect_loops.h"
#include "engine/object.h"
#include "engine/world.h"

void CUERPO_HYDRA::onEnable() {
    // Struck heads were hidden one by one, so showing the body alone would not bring them back.
    for (const eng::Handle<eng::Object>& h : CABEZA2)
        if (eng::Object* o = h.get()) o->setActive(true);
    economy::Passes grow;
    grow.throughOne = false;
    grow.step = [] { return 0.01f; };
    startRoutine(economy::curvePass(grow, [this](float t) {
        const float s = curva.evaluate(t);
        object().transform.scale = {s, s, s};
    }));
    startRoutine(shake());
}

eng::Routine CUERPO_HYDRA::shake() {
    // Runs without end: t climbs in steps of 0.01 and wraps to 0 before reaching 1. Each step sets
    // the whole position, so a position set elsewhere does not last.
    for (float t = 0;; t = t + 0.01f < 1 ? t + 0.01f : 0) {
        co_await eng::wait(random.range(0.01f, 0.03f));
        object().transform.position = {0.5f * curva2.evaluate(t), 0, -0.6f};
    }
}

void ANIMA_CABEZA::onEnable() {
    if (!CUERPO_HYDRA) return;
    eng::Random& r = CUERPO_HYDRA->random;
    // The ranges keep INI < POS < FIN (0..2, 4..5, 7..9), so the nod has frames to cross in both
    // directions.
    POS = r.range(4, 6);
    INI = r.range(0, 3);
    FIN = r.range(7, 10);
    INC = false;
    startRoutine(nod());
}

void ANIMA_CABEZA::showFrame() {
    // The :: is needed because the member of the same name hides the type.
    const ::CUERPO_HYDRA* body = CUERPO_HYDRA.get();
    eng::SpriteRenderer* sprite = head.get();
    if (body && sprite && POS >= 0 && POS < int(body->CABEZA.size())) sprite->sprite = body->CABEZA[std::size_t(POS)];
}

eng::Routine ANIMA_CABEZA::nod() {
    while (CUERPO_HYDRA) {
        showFrame();
        co_await eng::wait(0.15);
        // The body may have gone during the wait, and its random source is used next.
        if (!CUERPO_HYDRA) break;
        eng::Random& r = CUERPO_HYDRA->random;
        const int turn = INC ? FIN : INI;
        if (POS != turn) {
            POS += INC ? 1 : -1;
            continue;
        }
        // At a turn the head steps back and redraws the limit it just reached. Moving down to INI
        // = 2, it goes to 3, draws a new INI in 0..3 and heads up. INI stays at most 3 and FIN at
        // least 6, so the limits never cross.
        POS += INC ? -1 : 1;
        if (INC)
            FIN = r.range(6, 10);
        else
            INI = r.range(0, 4);
        INC = !INC;
        co_await eng::wait(r.range(0.1f, 0.3f));
    }
}
