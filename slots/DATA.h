// `DATA`: the machine record on "DATA_MACHINE". It carries the machine data (slots/machine_data.h) and, when
// the machine object is created (`CARGAMAQ`), applies the stored weights text, writes "REELS" and builds the
// machine's scene under "REELS": reels, payline markers, frames, separators and the bonus board.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "slots/machine_data.h"

struct DATA : eng::Component, slots::MachineData {
    std::string PREF_BONUS;               // template of the bonus board; "" for none
    std::string PREF_REEL;                // template of one reel
    eng::Handle<eng::Object> CS_BONUS_10; // the board made here (its game component comes with the boards)
    eng::Handle<eng::Object> PARENT_REEL, TEMP_REEL;
    eng::Handle<eng::SpriteRenderer> SP_PAYTABLE;
    std::vector<eng::Vec3> POS_REEL, ESC_REEL, ESC_COLUMNA, ROT_COLUMNA, POS_COLUMNA;
    std::vector<eng::Vec3> POS_MARCO, POS_SEPARADOR, POS_LINE;
    std::vector<eng::Handle<eng::Object>> GO_MARCO, GO_SEPARADOR, GO_LINE;
    std::vector<eng::Handle<eng::SpriteRenderer>> SR_MARCO, SR_SEPARADOR;
    // Renderers whose material the machine tints (scene data; a missing one is left alone).
    eng::Handle<eng::MeshRenderer> TINTE_PAY, TINTE_BOTONERA, TINTE_TEXTO_BOTONERA;
    std::string ATLAS_MAQ; // the machine's sprite sheet, "MAQ_07/maq07-01"; sprites are its path + "/" + name
    int ESTRUCUTRA = 0;
    int NUM_SYMBOL_FREESPIN = 0;

    void awake() override { CARGAMAQ(); }
    void CARGAMAQ();

private:
    void findParts();
    void buildReels();
    void buildBoard();
    void placeMarkersAndFrames();
    void placeSeparators();
    std::string sprite(const std::string& name) const { return ATLAS_MAQ + "/" + name; }
};
