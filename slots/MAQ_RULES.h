// `MAQ_RULES` on a machine's rules page: builds the page once, when it starts, from the record of
// "DATA_MACHINE" (slots/rules_page.h gives the rows): a `PAY_SIMPLE` row per paying group and symbol at the
// record's `ORDENPAY` slot, a `PAY_ESPECIAL` row per wild or scatter at the next special slot. The rows are
// clones of the page's two row templates, parented to the page; each writes its own texts when it starts.
#pragma once
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "slots/rules_page.h"

struct DATA;

// A row of one symbol three times beside its pay for three.
struct PAY_SIMPLE : eng::Component {
    std::string MYSYMBOL; // the picture
    float PAY = 0;
    std::array<eng::Handle<eng::SpriteRenderer>, 3> symbols;
    eng::Handle<eng::TextBox> texto;
    void start() override;
};

// A wild's or scatter's picture beside its description.
struct PAY_ESPECIAL : eng::Component {
    std::string MYSYMBOL;
    eng::Handle<eng::SpriteRenderer> symbols;
    eng::Handle<eng::TextBox> texto;
    std::string text_descripcion;
    void start() override;
};

struct MAQ_RULES : eng::Component {
    eng::Handle<DATA> DATOS_MAQ;
    std::string PREFAB_SIMPLE, PREFAB_ESPECIAL; // row templates, set in the scene
    eng::Handle<eng::Object> PAY_GO_TEMP;
    eng::Handle<PAY_SIMPLE> PAY_SIMPLE_TEMP;
    eng::Handle<PAY_ESPECIAL> PAY_ESPECIAL_TEMP;
    std::array<eng::Vec3, slots::SIMPLE_SLOTS> VECTORES_SIMPLES{};
    std::array<eng::Vec3, slots::SPECIAL_SLOTS> VECTORES_ESPECIAL{};
    int n_especial = 0;

    void start() override;

private:
    eng::Object* row(const std::string& prefab, eng::Vec3 at);
};
