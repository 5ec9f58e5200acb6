// Connection checks with the start notice, the session routine with the login choice, the account check,
// creation and recovery, the session upload, later logins and the device activation (see CONECT_BD.h).
#include "backend/CONECT_BD.h"

#include "backend/Facebook_mio.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/web.h"
#include "engine/world.h"

using backend::Endpoint;

// ---- Connection checks ------------------------------------------------------------------------------------

int CONECT_BD::HAY_CONEXION() const {
    if (!CONECTION_INTERNET_V2) return 2;
    return CONECTION_SERVIDOR_V2 ? 0 : 1;
}

eng::Routine CONECT_BD::COMPROBANDO_CONEXION(double DELAY) {
    // Each cycle starts the next with a delay of 5 s; a loop does the same without a chain of frames.
    for (double delay = DELAY;; delay = 5) {
        if (!store().getBool("AVISO")) {
            eng::log::info("cargano new aviso");
            showNotice();
            store().setBool("AVISO", false);
        }
        while (!store().getBool("AVISO")) co_await eng::wait(0.2);
        co_await eng::wait(delay);
        co_await BALIZA_INTERNET();
        if (CONECTION_INTERNET_V2) co_await BALIZA_SERVIDOR();
    }
}

eng::Routine CONECT_BD::BALIZA_INTERNET() {
    std::shared_ptr<eng::WebRequest> request;
    if (eng::WebClient* web = world().services().web) request = web->getText(internetCheckUrl_);
    if (request) co_await eng::waitFor(request);
    // A failed request has no body, so it holds no "html".
    CONECTION_INTERNET_V2 = request && request->result().ok && request->result().body.find("html") != std::string::npos;
    eng::log::info(CONECTION_INTERNET_V2 ? "[SI] HAY CONEXION A INTERNET" : "[NO] HAY CONEXION A INTERNET");
}

eng::Routine CONECT_BD::BALIZA_SERVIDOR() {
    std::shared_ptr<eng::WebRequest> request = post(Endpoint::BALIZA2);
    if (request) co_await eng::waitFor(request);
    CONECTION_SERVIDOR_V2 = request && request->result().ok && request->result().body.find("TRUE") != std::string::npos;
}

// ---- The social step ----------------------------------------------------------------------------------------

// Ends with TEMP_FOR = 1 whatever the SDK does: a callback that never comes, or screens that leave the game's
// time scale at 0, end after SOCIAL_STEP_LIMIT seconds of real time as a failed login.
eng::Routine CONECT_BD::socialStep() {
    TEMP_FOR = 0;
    Facebook_mio* face = FACE.get();
    if (!face) {
        missing("Facebook_mio", "LOGIN");
        TEMP_FOR = 1;
        co_return;
    }
    face->LOGIN();
    const double limit = time().unscaledTime + SOCIAL_STEP_LIMIT;
    while ((TEMP_FOR != 1 || time().timeScale == 0) && time().unscaledTime < limit) co_await eng::waitReal(0.1);
    if (TEMP_FOR != 1 || time().timeScale == 0) {
        eng::log::warn("social login gave no answer in " + std::to_string(int(SOCIAL_STEP_LIMIT)) +
                       " s: going on as after a failed login");
        if (FACE) FACE->abandonLogin();
        world().setTimeScale(1);
        TEMP_FOR = 1;
    }
}

eng::Routine CONECT_BD::waitForTempFor(double every) {
    while (TEMP_FOR != 1) co_await eng::wait(every);
}

// ---- Session routine -----------------------------------------------------------------------------------------

eng::Routine CONECT_BD::RUTINA() {
    store().setInt("SESION", store().getInt("SESION") + 1);
    if (store().getInt("USER_CONECTADO") != 0) {
        startRoutine(VALORES_SERVER());
        co_return;
    }
    showLoginChoice();
    while (CONECTAR_MODO == 0) co_await eng::wait(0.2);
    closeLoginChoice();
    if (CONECTAR_MODO == 1) {
        showSpinner(true);
        co_await socialStep();
        // This attempt's own result: the id of an earlier login on this install proves nothing.
        if (!FACE || !FACE->loginSucceeded()) CONECTAR_MODO = 2;
        TEMP_FOR = 0;
        startRoutine(COMPROVAR_CUENTA());
        co_await waitForTempFor(0.1);
    }
    if (CONECTAR_MODO == 2) {
        showSpinner(true);
        TEMP_FOR = 0;
        startRoutine(COMPROVAR_CUENTA());
        co_await waitForTempFor(0.1);
    }
    store().setInt("USER_CONECTADO", CONECTAR_MODO);
    startRoutine(VALORES_SERVER());
}

eng::Routine CONECT_BD::COMPROVAR_CUENTA() {
    bool checked = false;
    co_await exchange(Endpoint::COMPROVAR, {}, &checked);
    if (!checked) {
        // Not knowing is not "no account": creating one now could give this player a second account.
        eng::log::info("account check failed: neither recovered nor created");
    } else if (YAEXISTE) {
        co_await exchange(Endpoint::RECIBIRCUENTA);
        changeBalance(0);
    } else {
        bool created = false;
        co_await exchange(Endpoint::CREARCUENTA, {}, &created);
        if (created && CONECTAR_MODO == 1) {
            eng::RoutineHandle pop = showPopup("REGALO_FACE", "WELCOME PACK",
                                               "YOU ARE NOW LOGGED WITH FACEBOOK. COLLECT THIS EXCLUSIVE PACK OF "
                                               "10,000 <ICON>A</ICON>",
                                               "COLLECT");
            co_await pop;
        }
    }
    TEMP_FOR = 1;
}

eng::Routine CONECT_BD::VALORES_SERVER() {
    bool letIn = false;
    while (HAY_CONEXION() != 0) {
        co_await eng::wait(2);
        if (HAY_CONEXION() != 0 && !letIn) {
            openDoors();
            startLobby();
            letIn = true;
        }
    }
    co_await exchange(Endpoint::V3_VALORSERVER);
    if (!letIn) {
        startLobby();
        openDoors();
    }
    if (!BANEADO) startPeriodicRoutines();
}

eng::Routine CONECT_BD::RECONECTAR() {
    CONECTAR_MODO = 0;
    showLoginChoice();
    while (CONECTAR_MODO == 0) co_await eng::wait(0.2);
    closeLoginChoice();
    if (CONECTAR_MODO == 2) {
        store().setInt("USER_CONECTADO", 2);
        co_return;
    }
    showSpinner(true);
    TEMP_FOR = 0;
    bool loggedIn = false;
    if (BANEADO) {
        co_await eng::wait(0.5);
        TEMP_FOR = 1;
    } else {
        co_await socialStep();
        loggedIn = FACE && FACE->loginSucceeded();
    }
    if (!loggedIn) {
        CONECTAR_MODO = 2;
        showPopup("INFO", "CANCEL LOGIN", "FACEBOOK CONNECTION FAILED", "TRY AGAIN");
        showSpinner(false);
        store().setInt("USER_CONECTADO", 2);
        co_return;
    }
    TEMP_FOR = 0;
    startRoutine(COMPROVAR_CUENTA());
    co_await waitForTempFor(0.1);
    showSpinner(false);
    startRoutine(VALORES_SERVER());
    store().setInt("USER_CONECTADO", CONECTAR_MODO);
}

eng::Routine CONECT_BD::ACTIVAR() {
    showSpinner(true);
    co_await exchange(Endpoint::ACTIVAR);
}
