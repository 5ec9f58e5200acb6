// The bill-offer simulation (see TEST_BILLETES.h).
#include "slots/TEST_BILLETES.h"

#include "engine/world.h"

void TEST_BILLETES::start() {
    // Assigns the table base alone; the counters in the BillStats base, which playDraw updates,
    // are left untouched.
    static_cast<slots::BillTable&>(*this) = slots::SIMULATION_BILLS;
    startRoutine(simulate());
}

eng::Routine TEST_BILLETES::simulate() {
    for (;;) {
        playDraw(*this, world().random());
        co_await eng::wait(0.01);
    }
}
