// The cashier's coupon page under "PANEL_COUPON" and its controller `Coupons` on "SCRIPT": the entry page
// "COUPON_CODES" (mode buttons, the two rows of slots, the grid "MATRIZ" of the hundred pair icons "ICON_n",
// tagged "split", with the check and reset buttons), the own-code page "PAGE_REF", the result page
// "COUPON_MENSAJE", the back button and the waiting sign "YIELD".
#include <string>

#include "engine/display.h"
#include "engine/object.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/coupons.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

// Relative to the parent; smaller z is nearer the camera, so taps reach a button before anything
// in the page's own plane.
constexpr float BUTTON_Z = -0.1f;
constexpr int GRID = 10; // 10 x 10 icons: every pair 00..99
constexpr float ICON_STEP = 0.75f;

// The name and the texture key are the same text and carry the pair without a leading zero: pair 7
// gives "ICON_7", not "ICON_07".
eng::Material iconLook(int pair) {
    eng::Material m;
    m.name = "ICON_" + std::to_string(pair);
    m.textures["_MainTex"] = m.name;
    return m;
}

eng::Object& page(eng::World& world, const char* name, eng::Object& parent, eng::Handle<eng::Object>& field) {
    eng::Object& o = child(world, name, parent);
    field = &o;
    return o;
}

eng::TextBox& text(eng::World& world, const char* name, eng::Object& parent, eng::Vec3 at) {
    return child(world, name, parent, at).add<eng::TextBox>();
}

// Both rows share the array `MR_COUPON`: `first` is where a row begins in it, so the row of three
// fills 0 to 2 and the row of five fills 3 to 7. The array must hold at least eight entries. Slots
// are centred on the row: three stand at x -1.2, 0 and 1.2.
void buildRow(eng::World& world, Coupons& page, eng::Object& row, int first, int slots) {
    for (int i = 0; i < slots; ++i) {
        const std::string name = "SLOT_" + std::to_string(first + i);
        eng::Object& slot = child(world, name.c_str(), row, {(float(i) - float(slots - 1) / 2) * 1.2f, 0, BUTTON_Z});
        auto& look = slot.add<eng::MeshRenderer>();
        look.mesh = "quad";
        look.material() = page.M_invisible;
        page.MR_COUPON[std::size_t(first + i)] = &look;
    }
}

// Tens run down and units run right, with pair 0 at the top left. Pair 37 is column 7, row 3: x =
// (7 - 4.5) * 0.75 = 1.875, y = (4.5 - 3) * 0.75 = 1.125. The division by GRID must stay an
// integer one, or the rows would slant.
void buildGrid(eng::World& world, eng::Object& grid) {
    for (int pair = 0; pair < GRID * GRID; ++pair) {
        const std::string name = "ICON_" + std::to_string(pair);
        const float x = (float(pair % GRID) - (GRID - 1) / 2.0f) * ICON_STEP;
        const float y = ((GRID - 1) / 2.0f - float(pair / GRID)) * ICON_STEP;
        // The 0.7 tap area is smaller than the 0.75 step, which leaves a gap of 0.05 so that
        // neighbouring icons do not overlap.
        eng::Object& icon = uiButton(world, name.c_str(), grid, {x, y, BUTTON_Z}, {0.7f, 0.7f});
        icon.tag = "split";
        auto& look = icon.add<eng::MeshRenderer>();
        look.mesh = "quad";
        look.material() = iconLook(pair);
    }
    uiButton(world, "COUPON_CHECK", grid, {6, -1, BUTTON_Z}, {2.4f, 1});
    uiButton(world, "COUPON_RESET", grid, {6, -2.5f, BUTTON_Z}, {2.4f, 1});
}

} // namespace

// The controller goes on the hub's object instead of under `panel`, so switching the panel off
// does not switch it off as well.
void buildCouponPage(eng::World& world, HUB& hub, eng::Object& panel) {
    Coupons& coupons = hub.object().add<Coupons>();
    // Filled in before the rows are built, since `buildRow` gives this material to each slot.
    coupons.M_invisible.name = "M_invisible";
    coupons.M_invisible.colors["_Color"] = {0, 0, 0, 0};

    eng::Object& codes = page(world, "COUPON_CODES", panel, coupons.COUPON_CODES);
    uiButton(world, "P_COUPON", codes, {-10, 4.5f, BUTTON_Z});
    uiButton(world, "P_REFERIDOS", codes, {-10, 3, BUTTON_Z});
    uiButton(world, "COUPON_REF", codes, {-10, 1.5f, BUTTON_Z});
    eng::Object& r3 = page(world, "COUPON_R3", codes, coupons.COUPON_R3);
    r3.transform.position = {0, 5, 0};
    buildRow(world, coupons, r3, 0, 3);
    eng::Object& r5 = page(world, "COUPON_R5", codes, coupons.COUPON_R5);
    r5.transform.position = {0, 5, 0};
    buildRow(world, coupons, r5, 3, 5);
    // Both rows stand at the same place, so one of them has to be off; the page starts with three
    // slots.
    r5.setActive(false);
    eng::Object& grid = page(world, "MATRIZ", codes, coupons.MATRIZ);
    grid.transform.position = {0, -1, 0};
    buildGrid(world, grid);

    eng::Object& own = page(world, "PAGE_REF", panel, coupons.COUPON_REF);
    coupons.TX_COUPON_REFERIDOS = &text(world, "TX_COUPON_REFERIDOS", own, {-3, 2, BUTTON_Z});
    coupons.TX_COUPON_REFERIDOS_COIN = &text(world, "TX_COUPON_REFERIDOS_COIN", own, {3, 2, BUTTON_Z});
    uiButton(world, "COUPON_CHECK_REF", own, {-3, -3, BUTTON_Z});
    uiButton(world, "COUPON_SHARE", own, {3, -3, BUTTON_Z});
    own.setActive(false);

    eng::Object& result = page(world, "COUPON_MENSAJE", panel, coupons.COUPON_MENSAJE);
    coupons.TX_COUPON_ERROR = &text(world, "TX_COUPON_ERROR", result, {0, 1, BUTTON_Z});
    result.setActive(false);

    // A child of the panel and not of a page, so it stays when the pages are switched.
    uiButton(world, "COUPON_BACK", panel, {-10, -4.5f, BUTTON_Z});
    eng::Object& wait = page(world, "YIELD", panel, coupons.YIELD);
    // Twice the buttons' offset, -0.2, puts the sign in front of them.
    wait.transform.position = {0, 0, 2 * BUTTON_Z};
    sprite(wait, 5).sprite = "yield";
    wait.setActive(false);
    // Kept last because it reaches just the objects that already exist below `panel`.
    onInterfaceLayer(panel);
}

} // namespace scenes
