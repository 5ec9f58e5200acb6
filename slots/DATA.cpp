// Creation of a machine (`CARGAMAQ`), in the order the scene and the controller rely on.
#include "slots/DATA.h"

#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "slots/layout.h"
#include "slots/weights.h"

namespace {

// Pads 0 to 9 only: 7 gives "07", 12 gives "12", and a negative number keeps its plain form.
std::string twoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

void place(eng::Object& o, eng::Vec3 position, float scale) {
    o.transform.position = position;
    o.transform.scale = {scale, scale, scale};
}

} // namespace

void DATA::CARGAMAQ() {
    store().setInt("REELS", N_REELS);
    // Machine 4 gets "MAQ_04/maq04-01".
    ATLAS_MAQ = "MAQ_" + twoDigits(ID) + "/maq" + twoDigits(ID) + "-01";
    RATE_FREE.fill(0);
    eng::Object* reels = object().child("REELS");
    // The machine's own "REELS" child is preferred; the search through the whole world is the
    // fallback, and buildReels and buildBoard both test for neither being found.
    PARENT_REEL.reset(reels ? reels : world().find("REELS"));
    if (TINTE_PAY) TINTE_PAY->material().colors["_Color1out"] = COLOR_LINEPAY;
    if (TINTE_BOTONERA) TINTE_BOTONERA->material().colors["_Color"] = COLOR_BOTONERA;
    if (TINTE_TEXTO_BOTONERA) TINTE_TEXTO_BOTONERA->material().colors["_Color"] = COLOR_TEXTOS_BOTONERA;
    // Has to run before the placing steps below, which work on the lists it fills.
    findParts();
    // A refused text keeps the record's weights; the free-spin range follows whichever weights hold.
    slots::applyWeights(*this, store().getString("FREQ_" + std::to_string(ID)));
    slots::computeRATE_FREE(*this);
    const slots::MachineLayout layout = slots::layoutFor(traits.layout);
    // The layout is copied into the fields before anything is built, because buildReels and the
    // placing steps read it from there.
    POS_REEL = layout.POS_REEL;
    ESC_REEL = layout.ESC_REEL;
    ROT_COLUMNA = layout.ROT_COLUMNA;
    POS_LINE = layout.POS_LINE;
    POS_MARCO = layout.POS_MARCO;
    POS_SEPARADOR = layout.POS_SEPARADOR;
    // The reels come before the board: both write TEMP_REEL, so it ends up holding the board if
    // one is made and the last reel otherwise.
    buildReels();
    if (SP_PAYTABLE) SP_PAYTABLE->sprite = sprite("paytable");
    buildBoard();
    placeMarkersAndFrames();
    placeSeparators();
}

// "PAYTABLE", "MIPAYLINE_1".."5", "marco1".."4", "separador1".."4" of the machine template.
void DATA::findParts() {
    // A missing part is logged and returned as null, so an incomplete template still gives a
    // machine with its remaining parts placed.
    auto part = [&](const std::string& name) {
        eng::Object* o = object().child(name);
        if (!o) eng::log::warn("no object \"" + name + "\" on machine " + std::to_string(ID));
        return o;
    };
    if (eng::Object* paytable = part("PAYTABLE")) SP_PAYTABLE.reset(paytable->get<eng::SpriteRenderer>());
    // Cleared first, so that calling CARGAMAQ again does not append a second set.
    GO_LINE.clear();
    GO_MARCO.clear();
    GO_SEPARADOR.clear();
    SR_MARCO.clear();
    SR_SEPARADOR.clear();
    // Null handles are kept in the lists so that part k stays at index k - 1, matching the
    // layout's positions.
    for (int k = 1; k <= 5; ++k) GO_LINE.emplace_back(part("MIPAYLINE_" + std::to_string(k)));
    for (int k = 1; k <= 4; ++k) {
        eng::Object* frame = part("marco" + std::to_string(k));
        eng::Object* separator = part("separador" + std::to_string(k));
        GO_MARCO.emplace_back(frame);
        GO_SEPARADOR.emplace_back(separator);
        SR_MARCO.emplace_back(frame ? frame->get<eng::SpriteRenderer>() : nullptr);
        SR_SEPARADOR.emplace_back(separator ? separator->get<eng::SpriteRenderer>() : nullptr);
        // The template's picture is removed here and set again only for indexes the layout has a
        // position for, so surplus frames and separators stay without one.
        if (SR_MARCO.back()) SR_MARCO.back()->sprite.clear();
        if (SR_SEPARADOR.back()) SR_SEPARADOR.back()->sprite.clear();
    }
}

void DATA::buildReels() {
    if (!PARENT_REEL) return eng::log::warn("no object \"REELS\" on machine " + std::to_string(ID));
    // Five-reel templates hold the column directly; the others have it one level down, under
    // "REEL_MOVE".
    const char* column = N_REELS == 5 ? "COLUMNA1" : "REEL_MOVE/COLUMNA1";
    // POS_REEL alone bounds the loop, so ESC_REEL and ROT_COLUMNA must be at least as long.
    for (int r = 0; r < N_REELS && r < int(POS_REEL.size()); ++r) {
        eng::Object* reel = world().instantiate(PREF_REEL, PARENT_REEL.get());
        // All reels use the same template, so the first failure ends the building.
        if (!reel) return;
        reel->setName("REEL_" + std::to_string(r));
        reel->transform.position = POS_REEL[r];
        reel->transform.scale = ESC_REEL[r];
        if (eng::Object* c = reel->child(column))
            c->transform.rotation = ROT_COLUMNA[r];
        else
            eng::log::warn("no object \"" + std::string(column) + "\" on " + reel->name());
        // Overwritten on each turn, leaving the last reel built.
        TEMP_REEL.reset(reel);
    }
}

void DATA::buildBoard() {
    const bool ladder = traits.board == slots::BoardKind::StreakLadder; // made whatever the flag says
    // Any other board kind needs the BONUS flag; without it the machine simply has no board, and
    // nothing is logged.
    if (!ladder && !BONUS) return;
    if (!PARENT_REEL || PREF_BONUS.empty())
        return eng::log::warn("no bonus board template on machine " + std::to_string(ID));
    eng::Object* board = world().instantiate(PREF_BONUS, PARENT_REEL.get());
    if (!board) return;
    if (ladder)
        place(*board, {7.48f, 0.63f, -4}, 1);
    else
        place(*board, {1.8088f, 8.0258f, -3.132871f}, 1.463197f);
    // Holds whichever board was made, the ladder included.
    CS_BONUS_10.reset(board);
    TEMP_REEL.reset(board);
}

void DATA::placeMarkersAndFrames() {
    // Markers and positions are paired by index and the shorter list ends the loop; surplus
    // markers keep the template's position.
    for (size_t k = 0; k < GO_LINE.size() && k < POS_LINE.size(); ++k)
        if (GO_LINE[k]) GO_LINE[k]->transform.position = POS_LINE[k];
    for (size_t k = 0; k < GO_MARCO.size() && k < POS_MARCO.size(); ++k) {
        // SR_MARCO can share this index because findParts adds to both lists together. Index 0
        // takes the picture "marco01", although its object is named "marco1".
        if (SR_MARCO[k]) SR_MARCO[k]->sprite = sprite("marco" + twoDigits(int(k) + 1));
        if (GO_MARCO[k]) GO_MARCO[k]->transform.position = POS_MARCO[k];
    }
}

// One between each pair of reels (beside the streak ladder: one per reel, as the layout places them); the
// three-reel sheets have three pictures.
void DATA::placeSeparators() {
    for (size_t i = 0; i < GO_SEPARADOR.size() && i < POS_SEPARADOR.size(); ++i) {
        std::string picture = "separador01";
        eng::Vec3 rotation{};
        // On machines without five reels, separators 0, 1 and 2 take pictures 01, 02 and 03, and a
        // fourth falls back to 01. Five-reel machines use 01 throughout.
        if (N_REELS != 5 && i == 1) picture = "separador02";
        // The comma joins both assignments under the one condition, so the 90 degree turn applies
        // to this picture alone.
        if (N_REELS != 5 && i == 2) picture = "separador03", rotation = {0, 0, 90};
        if (SR_SEPARADOR[i]) SR_SEPARADOR[i]->sprite = sprite(picture);
        if (GO_SEPARADOR[i]) {
            GO_SEPARADOR[i]->transform.position = POS_SEPARADOR[i];
            // Written for unturned separators too, so a rotation left in the template is replaced
            // by zero.
            GO_SEPARADOR[i]->transform.rotation = rotation;
        }
    }
}
