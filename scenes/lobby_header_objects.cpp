// "CARTELERIA": the header "HUB_TOP" (two text lines, the avatar, the menu, VIP and piggy-bank buttons and the
// guest's login buttons), the cashier overlay "CAJERO" with its header buttons and its eleven panels, the
// dark background behind it, the ticket "TICKET" that fades the screen to black, and the avatar picker's
// cell template "PREF_AVATAR" (tagged "split", so its name carries the avatar number).
#include <string>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/header.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

// Used both to register the template and to tell the controller which one to instantiate, so the
// two names cannot drift apart.
constexpr const char* CELL_TEMPLATE = "PREF_AVATAR";
// The panel's shown place (-0.25, -25.8, -1) lands on the screen's centre.
constexpr eng::Vec3 CASHIER_HOLDER{0.25f, 25.8f, CASHIER_Z + 1};

void buildHeader(eng::World& world, CARTELERIA& header) {
    eng::Object& top = world.create("HUB_TOP");
    top.layer = lobby::LAYERS::UI;
    for (int line = 0; line < 2; ++line) {
        // The second line sits 0.6 below the first: y 7.4, then 6.8.
        eng::Object& o = child(world, line == 0 ? "TX_HEADER_0" : "TX_HEADER_1", top, {-4, 7.4f - 0.6f * line, 0});
        header.TX_HEADER[std::size_t(line)] = &o.add<eng::TextBox>();
    }
    header.HEADER_AVATAR = &sprite(child(world, "HEADER_AVATAR", top, {-12, 7.2f, 0}), 1);
    uiButton(world, "HUB_MENU", top, {12.5f, 7.2f, 0}, {1.4f, 1.2f});
    uiButton(world, "HUB_VIP", top, {7, 7.2f, 0}, {2, 1.2f});
    uiButton(world, "HUB_CERDO", top, {9.5f, 7.2f, 0}, {1.4f, 1.2f});
    // Lies exactly over the avatar picture but 0.1 nearer the camera, which makes the picture
    // itself act as the button.
    uiButton(world, "IR_AVATAR", top, {-12, 7.2f, -0.1f}, {1.2f, 1.2f});
    eng::Object& login = child(world, "LOGIN", top, {-9.5f, 6.2f, 0});
    uiButton(world, "CAJERO_IRA_CONECTAR2", login, {}, {2, 0.8f});
    // The handle is to the parent object, so switching it off takes the login button away with it.
    header.LOGIN = &login;
}

// Files the page in the controller's `field` before returning, which is why a caller can use
// either the result or the hub's handle straight away.
eng::Object& panel(eng::World& world, eng::Object& cashier, const char* name, eng::Handle<eng::Object>& field) {
    eng::Object& p = hidden(world, name, cashier);
    p.layer = lobby::LAYERS::UI;
    field = &p;
    return p;
}

// Builds the cashier and fills handles in two controllers: the overlay, its back and close buttons
// and the avatar and frame parents go to `header`, the pages and their contents to `hub`.
// `buildTournamentObjects` later hangs the achievement rows on the PANEL_LOGROS made here, so this
// has to run first.
void buildCashier(eng::World& world, CARTELERIA& header, HUB& hub) {
    eng::Object& holder = world.create("CAJERO_HOLDER");
    holder.transform.position = CASHIER_HOLDER;
    eng::Object& cashier = world.create("CAJERO", &holder);
    cashier.layer = lobby::LAYERS::UI;
    // Under the holder at y 25.8 this is world y -14.2, below the centre. The z of -1 plus the
    // holder's CASHIER_Z + 1 gives CASHIER_Z, in front of the lobby's buttons and behind the lobby
    // blocker.
    cashier.transform.position = {-0.25f, -40, -1};
    // The panel's own collider keeps taps off the lobby buttons behind it.
    cashier.add<eng::BoxCollider2D>().size = {26, 14};
    cashier.setActive(false);
    header.CARTEL[1] = &cashier;
    // The back and close buttons belong to the cashier and not to a page, so they survive a change
    // of page; back starts switched off.
    eng::Object& back = uiButton(world, "CAJERO_IRA_INICIAL", cashier, {-11.5f, 6, -0.1f}, {1.2f, 1.2f});
    back.setActive(false);
    header.cashierBack = &back;
    header.cashierClose = &uiButton(world, "CAJERO_EXIT", cashier, {11.5f, 6, -0.1f}, {1.2f, 1.2f});

    eng::Object& first = panel(world, cashier, "PANEL_INICIAL", hub.PANEL_INICIAL);
    const char* pages[] = {"CAJERO_IRA_CERDITO", "CAJERO_IRA_MENU",   "CAJERO_IRA_VIP",    "CAJERO_IRA_VIPINFO",
                           "CAJERO_IRA_LOGROS",  "CAJERO_IRA_COUPON", "CAJERO_IRA_AVATAR", "CAJERO_IRA_MARCO",
                           "CAJERO_EMAIL",       "TARJETA_VIP"};
    // Ten buttons, 2 apart, run from x -9 to 9; a width of 1.8 leaves 0.2 between them. Another
    // entry in the list would stand off centre unless the start is moved too.
    for (int i = 0; i < int(std::size(pages)); ++i)
        uiButton(world, pages[i], first, {-9.0f + 2.0f * float(i), 0, -0.1f}, {1.8f, 1});
    // Looks up a button the loop above has just made and dereferences the result, so this name
    // must stay in the list.
    hub.TARJETA = &sprite(*first.child("TARJETA_VIP"), 1);
    eng::Object& settings = panel(world, cashier, "PANEL_MENU", hub.PANEL_MENU);
    const char* settingTaps[] = {"CHECK_MUSIC", "CHECK_VIBRATION", "CHECK_EFF", "CHECK_HIGH", "CHECK_LOW"};
    for (int i = 0; i < int(std::size(settingTaps)); ++i) {
        eng::Object& tap = uiButton(world, settingTaps[i], settings, {-6.0f + 3.0f * float(i), 0, -0.1f}, {2, 1});
        // Check marks go to the first taps in the list, as many as `CHECK_ON` has entries; later
        // taps get none. The order of the list therefore decides which setting each `CHECK_ON`
        // index stands for.
        if (i < int(hub.CHECK_ON.size())) {
            const std::string name = "CHECK_ON_" + std::to_string(i);
            eng::Object& check = child(world, name.c_str(), tap, {0, 0, -0.05f});
            sprite(check, 2);
            hub.CHECK_ON[std::size_t(i)] = &check;
        }
    }
    eng::Object& vip = panel(world, cashier, "PANEL_VIP", hub.PANEL_VIP);
    hub.VIP_MENU = &sprite(child(world, "VIP_MENU", vip), 1);
    eng::Object& bar = child(world, "BARRA_VIP", vip, {-4, -3, -0.1f});
    sprite(bar, 2);
    hub.BARRA_VIP = &bar;
    for (std::size_t i = 0; i < hub.TX_VIP_ARR.size(); ++i) {
        const std::string name = "TX_VIP_ARR_" + std::to_string(i);
        // Texts run rightwards from x -8 in steps of 1.6, so index 5 stands at 0.
        hub.TX_VIP_ARR[i] = &child(world, name.c_str(), vip, {-8 + 1.6f * float(i), 2, -0.1f}).add<eng::TextBox>();
    }
    panel(world, cashier, "PANEL_VIPINFO", hub.PANEL_VIPINFO);
    eng::Object& stats = panel(world, cashier, "PANEL_LOGROS", hub.PANEL_LOGROS);
    hub.TX_STATS = &child(world, "TX_STATS", stats, {4, 0, -0.1f}).add<eng::TextBox>();
    eng::Object& piggy = panel(world, cashier, "PANEL_FREE", hub.PANEL_FREE);
    hub.TX_CERDITO = &child(world, "TX_CERDITO", piggy, {0, 1, -0.1f}).add<eng::TextBox>();
    hub.TX_CERDITO_OFFERT = &child(world, "TX_CERDITO_OFFERT", piggy, {0, -1, -0.1f}).add<eng::TextBox>();
    // The page has to exist first: `panel` makes it and stores the handle, then the coupon builder
    // fills it.
    buildCouponPage(world, hub, panel(world, cashier, "PANEL_COUPON", hub.PANEL_COUPON));
    eng::Object& avatars = panel(world, cashier, "PANEL_AVATAR", hub.PANEL_AVATAR);
    header.PARENT_AVATAR = &child(world, "PARENT_AVATAR", avatars, {-2.5f, 2, -0.1f});
    eng::Object& frames = panel(world, cashier, "PANEL_MARCO", hub.PANEL_MARCO);
    header.PARENT_MARCOS = &child(world, "PARENT_MARCOS", frames, {0, 0, -0.1f});
    panel(world, cashier, "PANEL_CONECTAR", hub.PANEL_CONECTAR);
    panel(world, cashier, "PANEL_ACTIVO", hub.PANEL_ACTIVO);
    // Dereferences the handle that the line above has just set, so the two must keep this order.
    uiButton(world, "DEVICE_ACTIVAR", *hub.PANEL_ACTIVO, {0, -2, -0.1f});

    // Hangs on the holder and not on the cashier, so it stays put while the cashier slides. Its
    // offset cancels the holder's: world x and y are 0, z is 0.5.
    eng::Object& dark = child(world, "FONDO_NEGRO", holder, {-0.25f, -25.8f, 0});
    header.FONDO_NEGRO = &sprite(dark, 40, {0, 0, 0, 0});
}

void buildTicket(eng::World& world, CARTELERIA& header) {
    eng::Object& ticket = world.create("TICKET");
    // One unit nearer than the pop-up, at z -6, so the fade lies in front of the other interface
    // layers.
    ticket.transform.position = {0, 0, POP_Z - 1};
    header.FONDO_FADE = &sprite(ticket, 100, {0, 0, 0, 0});
    ticket.setActive(false);
    header.CARTEL[0] = &ticket;
}

// The function runs for each cell made, not now. It sets the layer itself because cells made later
// miss the pass that puts the finished interface on its layer. Picture and place are not set here.
void registerCell(eng::World& world) {
    world.registerTemplate(CELL_TEMPLATE, [](eng::Object& cell) {
        cell.tag = "split";
        cell.layer = lobby::LAYERS::UI;
        cell.add<eng::SpriteRenderer>();
        cell.add<eng::BoxCollider2D>().size = {0.9f, 0.9f};
    });
}

} // namespace

// Needs `hub.GO_3D`, so the cameras must be built before it. The object "CARTELERIA" carries just
// the controller; header, cashier holder and ticket are separate roots, so switching those off
// leaves the controller running.
void buildHeaderObjects(eng::World& world, HUB& hub) {
    eng::Object& root = world.create("CARTELERIA");
    CARTELERIA& header = root.add<CARTELERIA>();
    header.HUB_CS = &hub;
    header.CAMARA3D = hub.GO_3D;
    header.PREF_AVATAR = CELL_TEMPLATE;
    registerCell(world);
    buildHeader(world, header);
    buildCashier(world, header, hub);
    buildTicket(world, header);
    hub.CARTELERIA = &header;
}

} // namespace scenes
