// The bill-offer simulation (see TEST_BILLETES.h).
#include "slots/TEST_BILLETES.h"

#include "engine/world.h"

void TEST_BILLETES::start() {
    static_cast<slots::BILL_TABLE&>(*this) = slots::SIMULATION_BILLS;
    startRoutine(SIMULAR());
}

eng::Routine TEST_BILLETES::SIMULAR() {
    for (;;) {
        JUGAR(*this, world().random());
        co_await eng::wait(0.01);
    }
}
