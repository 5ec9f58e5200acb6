// Templates of the fifteen slot machines ("MAQ_01".."MAQ_15", machine id n at index n - 1): the machine
// record `DATA` with its built-in data and the named objects it fills when created (the rules page "RULES" on
// "PAYTABLE" among them), and each machine's reel template ("REEL_MAQ_01"..).
#pragma once
#include <string>
#include <string_view>

struct DATA;

namespace eng {
class Object;
class World;
} // namespace eng

namespace scenes {

// Registers the machine and reel templates, the rules page's row templates ("PAY_SIMPLE", "PAY_ESPECIAL"), and
// a stand-in for the bonus board ("BONUS_10") while its own builder has not registered it.
void buildMachineTemplates(eng::World& world);

// "MAQ_" and the id with two digits.
std::string machineTemplateName(int id);

// Seats the player at machine `id`: writes "MAQ", then makes its template as "DATA_MACHINE" under `parent`
// (the loading itself is the slot controller's). Returns the machine's record, nullptr when there is no
// template for `id`.
DATA* placeMachine(eng::World& world, int id, eng::Object* parent = nullptr);

// Seats the player at the machine made from `templateName`: writes "MAQ" = `maq`, then makes the template as
// "DATA_MACHINE" under `parent`. nullptr when there is no such template.
eng::Object* placeTemplate(eng::World& world, int maq, std::string_view templateName, eng::Object* parent);

} // namespace scenes
