// The session against a scripted back-end on the fake transport and the virtual clock, through the whole lobby
// scene and its cards: a first session as a guest, a returning guest offline, a failing state upload, a failed
// account check, a first and a cancelled second social login, and a social step whose SDK never answers.
#include "backend/CONECT_BD.h"
#include "backend/profile_catalogue.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "lobby/HUB.h"
#include "scenes/scenes.h"
#include "tests/support/test_backend.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::kBackendPassword;

// Holds a whole lobby session on fakes. The world keeps a pointer to `settings` and the web
// handler captures `this`, so a Session must stay where it was built. `settings` is declared
// before `tw` so that it outlives the world using it.
class Session {
public:
    // `returning`: a guest's profile of an earlier session, the notice accepted.
    explicit Session(bool returning = false, bool online = true) {
        settings.backendPassword = kBackendPassword;
        tw.world.services().settings = &settings;
        tw.social.initialized = true;
        // The order of the checks decides the outcome: offline fails every call, a plain page
        // request gets a stub page, then a pending fault beats a scripted reply, which beats the
        // default one.
        tw.web.setHandler([this, online](const eng::WebCall& call) {
            if (!online) return eng::WebResult::failure("could not connect");
            if (call.method != eng::WebMethod::PostForm) return eng::WebResult::success("<html>page</html>");
            // Cutting by length relies on each form address starting with `backendUrl`; `substr`
            // throws if the address is shorter than that.
            const std::string endpoint = call.url.substr(settings.backendUrl.size());
            auto it = faults.find(endpoint);
            if (it != faults.end() && it->second > 0) {
                // One fault is used up per request. With a count of 1 the next post to that
                // endpoint gets a 500 and the one after it is answered normally.
                --it->second;
                return eng::WebResult::fromHttp(500, "");
            }
            auto scripted = replies.find(endpoint);
            return eng::WebResult::success(scripted != replies.end() ? scripted->second
                                                                     : testing_support::defaultReply(endpoint));
        });
        // The profile has to be in the store before the scene is built, because the session count
        // is already raised by the time the constructor returns: the 1 written here reads 2 in the
        // offline test.
        if (returning) {
            backend::CREAR_PREFPLAYER(tw.store, tw.world.random(), {tw.platform.answers.deviceUniqueId, "English"});
            tw.store.setInt("SESION", 1);
            tw.store.setInt("USER_CONECTADO", 2);
            tw.store.setInt("USER_ID", 55);
            tw.store.setBool("AVISO", true);
        }
        scenes::buildLobbyScene(tw.world);
        tw.frames(1);
    }

    eng::Settings settings;
    testing_world::TestWorld tw;
    std::map<std::string, std::string> replies;
    std::map<std::string, int> faults; // endpoint -> how many of its next requests fail with a 500
    eng::log::Capture log;

    // Both lookups dereference without a check, so they are only for use while the lobby scene's
    // objects exist.
    CONECT_BD& link() { return *tw.world.findComponent<CONECT_BD>("SERVER"); }
    HUB& hub() { return *tw.world.findComponent<HUB>("SCRIPT"); }
    // Endpoints posted, oldest first, the beacon left out.
    std::vector<std::string> posts() const {
        std::vector<std::string> out;
        for (const eng::WebCall& c : tw.web.calls())
            if (c.method == eng::WebMethod::PostForm && !c.url.ends_with("BALIZA2.php"))
                out.push_back(c.url.substr(settings.backendUrl.size()));
        return out;
    }
    int count(const std::string& endpoint) const {
        const auto p = posts();
        return int(std::count(p.begin(), p.end(), endpoint));
    }
    // Matches by the end of the address and by any method, so pass the full endpoint name:
    // "CUENTA.php" would fit both CREARCUENTA.php and RECIBIRCUENTA.php.
    const eng::WebCall* lastPost(const std::string& endpoint) const {
        const eng::WebCall* found = nullptr;
        for (const eng::WebCall& c : tw.web.calls())
            if (c.url.ends_with(endpoint)) found = &c;
        return found;
    }
    std::string field(const std::string& endpoint, const std::string& name) const {
        const eng::WebCall* call = lastPost(endpoint);
        // A missing post or field comes back as a readable marker instead of a crash, so a failed
        // comparison says which of the two was absent.
        if (!call) return "(no post)";
        for (const auto& [n, v] : call->fields)
            if (n == name) return v;
        return "(no field)";
    }
    // Accepts the notice and picks a login as a player does.
    void acceptAndChoose(const char* login) {
        // Each tap waits 1.5 virtual seconds first, so the login is picked 3 seconds after the
        // call. Tests that count time have to add these.
        tw.advance(1.5);
        tw.tap("AVISO_ACEPTAR");
        tw.advance(1.5);
        tw.tap(login);
    }
};

TEST(Session, FirstSessionAsGuestCreatesTheAccountAndOpensTheLobby) {
    Session s;
    EXPECT_FALSE(s.tw.store.getBool("AVISO"));
    s.tw.advance(1);
    EXPECT_TRUE(s.tw.web.calls().empty()) << "no check before the notice is accepted";
    s.acceptAndChoose("LOGIN_INVITADO");
    s.tw.advance(12);

    const std::vector<std::string> posts = s.posts();
    // Has to be an ASSERT: with a shorter list, `begin() + 3` below would run past the end.
    ASSERT_GE(posts.size(), 4u);
    // Only the first three posts have a fixed order. The periodic requests that follow are checked
    // by count, since their routines may interleave.
    EXPECT_EQ(std::vector<std::string>(posts.begin(), posts.begin() + 3),
              (std::vector<std::string>{"COMPROVAR.php", "CREARCUENTA.php", "V3_VALORSERVER.php"}));
    EXPECT_EQ(s.field("CREARCUENTA.php", "USER_FB_id"), "null");
    EXPECT_EQ(s.field("CREARCUENTA.php", "USER_FB_first_name"), "GUEST");
    // Nothing is scripted in this test, so the id 4321 can only come from an earlier default
    // reply. Seeing it here shows that the account's id was taken over before the server values
    // were requested.
    EXPECT_EQ(s.field("V3_VALORSERVER.php", "USER_ID"), "4321");
    for (const char* periodic : {"V4_TORNEO.php", "JACKPOT.php", "V3_REFRESCO.php"})
        EXPECT_GE(s.count(periodic), 1) << periodic;
    EXPECT_TRUE(s.hub().started());
    EXPECT_NE(s.hub().MODO_POP, "REGALO_FACE") << "no welcome pack for a guest";
    EXPECT_EQ(s.tw.store.getInt("USER_CONECTADO"), 2);
    EXPECT_EQ(s.tw.store.getInt("SESION"), 1);
    // The seconds are left out of the comparison because they depend on how much virtual time the
    // steps above used.
    EXPECT_TRUE(s.tw.store.getString("HOY_TIME").starts_with("3/7/2026 4:05:")) << s.tw.store.getString("HOY_TIME");
    for (const eng::WebCall& c : s.tw.web.calls())
        if (c.method == eng::WebMethod::PostForm) {
            // Loops over the raw calls and not over `posts()`, so the beacon's form is held to the
            // same rule: the password is the first field.
            EXPECT_EQ(c.fields.front().second, kBackendPassword) << c.url;
        }
    for (const std::string& line : s.log.lines()) EXPECT_EQ(line.find(kBackendPassword), std::string::npos) << line;
}

TEST(Session, AReturningGuestOfflineReachesTheLobbyTwoSecondsLater) {
    Session s(true, false);
    EXPECT_EQ(s.tw.store.getInt("SESION"), 2) << "a returning profile is counted, not wiped";
    EXPECT_EQ(s.tw.store.getInt("USER_ID"), 55);
    // 1.9 and then 0.2 more bracket the two-second mark: not started at 1.9, started by 2.1.
    s.tw.advance(1.9);
    EXPECT_FALSE(s.hub().started());
    s.tw.advance(0.2);
    EXPECT_TRUE(s.hub().started());
    EXPECT_EQ(s.link().HAY_CONEXION(), 2);
    s.tw.advance(30);
    EXPECT_TRUE(s.posts().empty());
}

TEST(Session, AFailingStateUploadIsDroppedAndTheRoutinesGoOn) {
    Session s(true);
    // The faults are set only after 7 seconds, when the periodic routines are already running, so
    // they strike a repeat request and not the opening sequence.
    s.tw.advance(7);
    const int before = s.count("V3_REFRESCO.php");
    ASSERT_GE(before, 1);
    s.faults["V3_REFRESCO.php"] = 1;
    s.faults["V4_TORNEO.php"] = 1;
    // The first upload after this point uses up the fault and gets the 500. "AFTER" can therefore
    // reach the store only through a later upload, which proves that the routine survived.
    s.replies["V3_REFRESCO.php"] = R"({"MICODEREF":"AFTER"})";
    s.tw.advance(25);
    EXPECT_GE(s.count("V3_REFRESCO.php"), before + 3);
    EXPECT_EQ(s.tw.store.getString("MICODEREF"), "AFTER");
    EXPECT_GE(s.count("V4_TORNEO.php"), 4);
}

TEST(Session, AFailedAccountCheckCreatesNoAccount) {
    Session s;
    s.faults["COMPROVAR.php"] = 1;
    s.acceptAndChoose("LOGIN_INVITADO");
    s.tw.advance(10);
    EXPECT_EQ(s.count("COMPROVAR.php"), 1);
    // A failed check says neither that the account exists nor that it doesn't, so neither the
    // creating nor the fetching request may follow. The session still goes on as a guest, with no
    // id.
    EXPECT_EQ(s.count("CREARCUENTA.php"), 0);
    EXPECT_EQ(s.count("RECIBIRCUENTA.php"), 0);
    EXPECT_EQ(s.count("V3_VALORSERVER.php"), 1);
    EXPECT_EQ(s.tw.store.getInt("USER_ID"), 0);
    EXPECT_EQ(s.tw.store.getInt("USER_CONECTADO"), 2);
    EXPECT_TRUE(s.hub().started());
}

TEST(Session, ASocialLoginCreatesTheAccountAndACancelledSecondOneIsNoSuccess) {
    Session s;
    s.acceptAndChoose("LOGIN_FACEBOOK");
    s.tw.advance(0.5);
    // The half second before this lets the login request reach the fake SDK; the ASSERT stops the
    // test if no login was there to finish.
    ASSERT_TRUE(s.tw.social.finishLogin({eng::SocialLoginOutcome::LoggedIn, ""}, "1234567"));
    s.tw.frames(5);
    eng::GraphReply profile;
    // The token is an extra that the fake returns alongside the rest, to show below that
    // unrequested fields are not copied into the store.
    profile.data = {{"id", "1234567"}, {"first_name", "Ana"}, {"email", "ana@mail.example"}, {"token", "t0k3n"}};
    ASSERT_TRUE(s.tw.social.answerGraph(profile));
    s.tw.advance(3);
    EXPECT_EQ(s.tw.store.getString("USER_FB_id"), "1234567");
    EXPECT_EQ(s.tw.store.getString("USER_FB_first_name"), "Ana");
    EXPECT_FALSE(s.tw.store.hasKey("USER_FB_token")) << "only the queried fields are stored";
    EXPECT_EQ(s.field("CREARCUENTA.php", "USER_FB_id"), "1234567");
    EXPECT_EQ(s.hub().MODO_POP, "REGALO_FACE");
    EXPECT_EQ(s.tw.store.getInt("USER_CONECTADO"), 1);
    for (const std::string& line : s.log.lines()) EXPECT_EQ(line.find("ana@mail.example"), std::string::npos) << line;

    // The first login has already made a check, so the cancelled one is measured against this
    // count and not against zero.
    const int checks = s.count("COMPROVAR.php");
    s.link().startRoutine(s.link().RECONECTAR());
    s.tw.advance(2);
    s.link().CONECTAR_MODO = 1; // the login choice's social button
    s.tw.advance(0.5);
    ASSERT_TRUE(s.tw.social.finishLogin({eng::SocialLoginOutcome::Cancelled, "closed"}));
    s.tw.advance(1);
    EXPECT_EQ(s.count("COMPROVAR.php"), checks) << "a cancelled login checks no account";
    // The state was 1 after the successful login, so 2 here shows that the cancelled login really
    // moved the player back to guest.
    EXPECT_EQ(s.tw.store.getInt("USER_CONECTADO"), 2);
    EXPECT_EQ(s.hub().MODO_POP, "INFO");
}

TEST(Session, ASocialStepThatNeverEndsGoesOnAsAGuest) {
    Session s;
    s.tw.social.initialized = false; // the login initialises the SDK, which never finishes
    s.acceptAndChoose("LOGIN_FACEBOOK");
    s.tw.advance(0.5);
    ASSERT_TRUE(s.tw.social.setGameShown(false)); // the SDK's screen covers the game and never gives it back
    // Taken from the limit itself, so the test follows a change of the constant; the 5 seconds
    // leave time for the guest path to post its request.
    s.tw.advance(CONECT_BD::SOCIAL_STEP_LIMIT + 5);
    // The SDK's screen never gave the game back, so the step that gives up has to leave time
    // running at normal speed by itself.
    EXPECT_EQ(s.tw.world.time().timeScale, 1);
    EXPECT_EQ(s.link().TEMP_FOR, 1);
    EXPECT_EQ(s.tw.store.getInt("USER_CONECTADO"), 2);
    EXPECT_EQ(s.count("V3_VALORSERVER.php"), 1);
    EXPECT_TRUE(s.log.contains("social login gave no answer"));
}

} // namespace
