// The rules page (see MAQ_RULES.h).
#include "slots/MAQ_RULES.h"

#include "economy/numbers.h"
#include "engine/log.h"
#include "engine/world.h"
#include "slots/DATA.h"

// Copies MYSYMBOL and PAY once, so MAQ_RULES::start has to fill them in before this runs; a later
// change would not show.
void PAY_SIMPLE::start() {
    for (const eng::Handle<eng::SpriteRenderer>& s : symbols)
        if (s) s->sprite = MYSYMBOL;
    if (texto) texto->text = economy::generalNumber(PAY);
}

void PAY_ESPECIAL::start() {
    if (symbols) symbols->sprite = MYSYMBOL;
    if (texto) texto->text = text_descripcion;
}

void MAQ_RULES::start() {
    // Slots stack upwards from the bottom: simple slot 0 lies at y -1.175 and slot 1 at -0.95,
    // special slot 0 at -0.88 and slot 1 at 0.
    for (int k = 0; k < slots::SIMPLE_SLOTS; ++k) VECTORES_SIMPLES[size_t(k)] = {1.067f, 0.225f * float(k) - 1.175f, 0};
    for (int k = 0; k < slots::SPECIAL_SLOTS; ++k)
        VECTORES_ESPECIAL[size_t(k)] = {-1.078f, 0.88f * float(k) - 0.88f, 0};
    DATOS_MAQ = world().lookup<DATA>("DATA_MACHINE", "DATA");
    if (!DATOS_MAQ) return;
    const DATA& m = *DATOS_MAQ;
    // The start-up check gave every row its own slot; a record that skipped it loses the rows off the page.
    for (const slots::RuleRow& r : slots::rulesRows(m)) {
        const int count = r.special ? slots::SPECIAL_SLOTS : slots::SIMPLE_SLOTS;
        // Must come before the slot indexes either position array. A bad row is logged and
        // skipped, and the rest of the page is still built.
        if (r.slot < 0 || r.slot >= count) {
            eng::log::warn("rules page of machine " + std::to_string(m.ID) + ": no slot " + std::to_string(r.slot) +
                           " for " + slots::quote(r.picture));
            continue;
        }
        const std::string picture = m.ATLAS_MAQ + "/" + r.picture;
        if (!r.special) {
            eng::Object* o = row(PREFAB_SIMPLE, VECTORES_SIMPLES[size_t(r.slot)]);
            PAY_SIMPLE_TEMP = o ? o->get<PAY_SIMPLE>() : nullptr;
            if (!PAY_SIMPLE_TEMP) continue;
            PAY_SIMPLE_TEMP->MYSYMBOL = picture;
            PAY_SIMPLE_TEMP->PAY = r.pay;
            continue;
        }
        eng::Object* o = row(PREFAB_ESPECIAL, VECTORES_ESPECIAL[size_t(r.slot)]);
        // Counts special rows with a valid slot, even when the clone or its component turns out to
        // be missing.
        n_especial += 1;
        PAY_ESPECIAL_TEMP = o ? o->get<PAY_ESPECIAL>() : nullptr;
        if (!PAY_ESPECIAL_TEMP) continue;
        PAY_ESPECIAL_TEMP->MYSYMBOL = picture;
        PAY_ESPECIAL_TEMP->text_descripcion = r.description;
    }
}

// Returns null when the template cannot be cloned. Position, scale and rotation are set after
// parenting, so the template's own placement has no effect on the row.
eng::Object* MAQ_RULES::row(const std::string& prefab, eng::Vec3 at) {
    eng::Object* o = world().instantiate(prefab, &object());
    PAY_GO_TEMP = o;
    if (!o) return nullptr;
    o->transform.position = at;
    o->transform.scale = {1, 1, 1};
    o->transform.rotation = {};
    return o;
}
