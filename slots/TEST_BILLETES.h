// `TEST_BILLETES`: the bill-offer simulation, a developer tool with no display. From its start it plays one
// simulated offer game (slots::BillStats::playDraw over slots::SIMULATION_BILLS) every 0.01 s for as long as
// it lives; the results stay in its fields. No scene places it: a developer adds it to an object to measure.
#pragma once
#include "engine/component.h"
#include "engine/routine.h"
#include "slots/bills.h"

struct TEST_BILLETES : eng::Component, slots::BillTable, slots::BillStats {
    void start() override;

private:
    eng::Routine simulate();
};
