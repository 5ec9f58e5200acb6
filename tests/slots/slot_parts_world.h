// A test world for the parts the slot controller drives (payline show, bonus board, statistics panel): a
// recording stand-in for the controller on "MAQ", and a machine loaded the way the lobby does it (its
// template instantiated as "DATA_MACHINE" after "MAQ" is written).
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/world.h"
#include "scenes/machine_objects.h"
#include "scenes/scenes.h"
#include "slots/CREATE_LINESPAY.h"
#include "slots/DATA.h"
#include "slots/REEL_CS.h"
#include "slots/bonus_10.h"
#include "slots/evaluate.h"
#include "tests/support/test_world.h"

namespace slots::test {

// The controller's side of the parts, recording what they call.
struct FakeSlot : eng::Component, LinesHost, BonusHost {
    struct LitFocus {
        int reel, row, silueta;
        bool operator==(const LitFocus&) const = default;
        friend void PrintTo(const LitFocus& f, std::ostream* os) {
            *os << "(reel " << f.reel << ", row " << f.row << ", silueta " << f.silueta << ")";
        }
    };
    std::vector<LitFocus> focos;
    const MachineData* machine = nullptr;
    Cells cells;
    std::vector<float> payouts; // credits of every ANIMARMARCADOR_REAL, when its routine ran
    float PUNTOS_TORNEO = 0;
    int autoplayOff = 0;
    int DENOM = 3;

    void ENCENDER_FOCO(int reel, int row, int silueta) override { focos.push_back({reel, row, silueta}); }
    const MachineData* loadedMachine() const override { return machine; }
    const Cells& drawnCells() const override { return cells; }
    eng::Routine ANIMARMARCADOR_REAL(float credits) override {
        payouts.push_back(credits);
        co_await eng::wait(0.01);
    }
    float SUMARPUNTOSTORNEO(float credits) override { return slots::SUMARPUNTOSTORNEO(DENOM, credits); }
    void addTournamentPoints(float points) override { PUNTOS_TORNEO += points; }
    void AUTOPLAY_M() override { ++autoplayOff; }
    eng::Object* hitAt(eng::Vec2) const override { return nullptr; } // no camera here: taps go through TAP
};

class PartsWorld {
public:
    explicit PartsWorld(double frameTime = 0.01) : tw(1, frameTime) {
        slot = &tw.world.create("MAQ").add<FakeSlot>();
        tw.world.build([&] {
            scenes::buildMachineTemplates(tw.world);
            scenes::buildLinesObjects(tw.world);
        });
        lines = tw.world.findComponent<CREATE_LINESPAY>("CREATE_LINESPAY");
    }

    // Sits down at machine `id`: "MAQ" written, the template made as "DATA_MACHINE", its reels collected.
    DATA& load(int id) {
        data = scenes::placeMachine(tw.world, id);
        slot->machine = data;
        reels.clear();
        for (int r = 0; r < data->N_REELS; ++r)
            reels.emplace_back(data->PARENT_REEL->child("REEL_" + std::to_string(r))->get<REEL_CS>());
        tw.frames(1);
        return *data;
    }
    bool lightOn(int reel, int row) const { return reels[size_t(reel)]->SYMBOL_LUZ[size_t(row)]->activeSelf(); }
    bool lineUp(int n) const { return lines->GO_LINE[size_t(n - 1)]->activeSelf(); }

    testing_world::TestWorld tw;
    FakeSlot* slot = nullptr;
    CREATE_LINESPAY* lines = nullptr;
    DATA* data = nullptr;
    ReelList reels;
};

} // namespace slots::test
