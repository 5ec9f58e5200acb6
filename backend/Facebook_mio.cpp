// The social login, profile pictures and push registration (see Facebook_mio.h). SDK callbacks hold a handle
// to this component and an attempt number, so a callback after the scene went or after the session gave up
// on that attempt changes nothing.
#include "backend/Facebook_mio.h"

#include "backend/CONECT_BD.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/push.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/url.h"
#include "engine/web.h"
#include "engine/world.h"

#include <algorithm>

// Static, so the player's own picture outlives the component that loaded it.
std::shared_ptr<const eng::Texture> Facebook_mio::spritemio;

namespace {

const std::vector<std::string> READ_PERMISSIONS = {"public_profile", "email", "user_friends"};
// Extending this query is not enough to keep another field: FetchProfileCallback stores only names
// that are also in PROFILE_FIELDS.
constexpr const char* PROFILE_QUERY = "me?fields=first_name,email,gender,locale,timezone,verified";
// The fields the query asks for, and the id the network adds: nothing else of a reply is stored.
constexpr const char* PROFILE_FIELDS[] = {"id", "first_name", "email", "gender", "locale", "timezone", "verified"};

bool allDigits(const std::string& s) {
    // The explicit comparison accepts ASCII digits only, independent of locale. An empty text
    // fails, and the limit of 32 characters bounds what can be stored as an id.
    return !s.empty() && s.size() <= 32 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string fieldText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    // dump writes a number without quotes, so an id sent as 123 or as "123" gives the same text.
    // Null, arrays and objects give an empty text, which allDigits then refuses as an id.
    if (v.is_number()) return v.dump();
    return {};
}

const eng::Settings& settingsOf(const eng::World& world) {
    // Static because a reference to it is returned; it stands in when the world has no settings
    // service.
    static const eng::Settings defaults;
    return world.services().settings ? *world.services().settings : defaults;
}

} // namespace

void Facebook_mio::awake() {
    // A handle that is already set is kept. The member has the same name as the class, hence the
    // leading :: on the type.
    if (!CONECT_BD) CONECT_BD.reset(object().get<::CONECT_BD>());
}

eng::SocialSdk* Facebook_mio::sdk() { return world().services().social; }

void Facebook_mio::iniciar() { startRoutine(retrasar()); }

eng::Routine Facebook_mio::retrasar() {
    pushInit();
    if (eng::SocialSdk* social = sdk()) {
        // An SDK that is already running gets here the two steps that InitCallback otherwise does
        // once initialisation ends.
        if (social->isInitialized()) {
            social->activateApp();
            FACE();
        } else {
            eng::Handle<Facebook_mio> self(this);
            social->initialize(
                [self] {
                    if (self) self->InitCallback();
                },
                [self](bool shown) {
                    if (self) self->hideCallback(shown);
                });
        }
    } else {
        eng::log::info("no social SDK: social login skipped");
    }
    co_await eng::wait(2);
}

void Facebook_mio::InitCallback() {
    eng::SocialSdk* social = sdk();
    // The callback by itself does not prove success, so the SDK's state is asked again.
    if (!social || !social->isInitialized()) {
        eng::log::info("Failed to Initialize the Facebook SDK");
        return;
    }
    social->activateApp();
    FACE();
}

// Game time stands still while the SDK's screens cover the game, so game-time waits stop as well.
// That is why socialStep measures its limit in real time and sets the scale back to 1 when it
// gives up.
void Facebook_mio::hideCallback(bool gameShown) { world().setTimeScale(gameShown ? 1 : 0); }

void Facebook_mio::FACE() {
    // Value 1 is the social mode that RUTINA stores after a login. The profile is loaded under the
    // current attempt number; only LOGIN raises it here.
    if (store().getInt("USER_CONECTADO") == 1) startRoutine(cargarperfil(attempt_));
}

// ---- Login ------------------------------------------------------------------------------------------------

void Facebook_mio::LOGIN() {
    // Cleared before anything can fail, so an earlier success cannot be read as this attempt's
    // result. Raising attempt_ then makes callbacks of earlier attempts stale.
    loginSucceeded_ = false;
    const unsigned attempt = ++attempt_;
    eng::SocialSdk* social = sdk();
    // Ends the attempt at once, so socialStep goes on without waiting for its time limit.
    if (!social) return endLogin(attempt, false);
    if (social->isInitialized()) return askLogin();
    eng::Handle<Facebook_mio> self(this);
    social->initialize(
        [self, attempt] {
            // Initialisation can end after the attempt was given up or replaced; the login screen
            // must not open then. The visibility callback below has no such test, because the time
            // scale has to follow the screens whatever the attempt.
            if (self && self->attempt_ == attempt) self->askLogin();
        },
        [self](bool shown) {
            if (self) self->hideCallback(shown);
        });
}

void Facebook_mio::askLogin() {
    // Captured by value, since attempt_ may have moved on by the time the answer arrives.
    const unsigned attempt = attempt_;
    eng::Handle<Facebook_mio> self(this);
    sdk()->logInWithReadPermissions(READ_PERMISSIONS, [self, attempt](const eng::SocialLoginResult& result) {
        if (self) self->AuthCallback(attempt, result);
    });
    // Set when the login is asked for, not when it succeeds. cargarperfil tests it before it puts
    // the picture on TEMP_FACE_S2.
    store().setInt("USER_AVATAR", 1);
}

void Facebook_mio::AuthCallback(unsigned attempt, const eng::SocialLoginResult& result) {
    if (attempt != attempt_) return;
    if (result.outcome == eng::SocialLoginOutcome::LoggedIn && sdk() && sdk()->isLoggedIn()) {
        // A granted login is not finished yet: the attempt ends in FetchProfileCallback, after the
        // picture and the profile query.
        startRoutine(cargarperfil(attempt));
        return;
    }
    eng::log::info("User cancelled login");
    endLogin(attempt, false);
}

eng::Routine Facebook_mio::cargarperfil(unsigned attempt) {
    eng::SocialSdk* social = sdk();
    if (!social || !social->isLoggedIn()) co_return;
    const auto token = social->accessToken();
    std::shared_ptr<const eng::Texture> picture;
    if (token) co_await downloadPicture(token->userId, &picture);
    if (picture) {
        spritemio = picture;
        // The download suspended this routine, so each target is tested again through its handle.
        // TEMP_FACE_S2 gets the picture only while avatar 1 is chosen; the other two get it in any
        // case.
        if (TEMP_FACE_S2 && store().getInt("USER_AVATAR") == 1) TEMP_FACE_S2->texture = picture;
        if (TEMP_FACE_S3) TEMP_FACE_S3->texture = picture;
        if (TEMP_FACE_S4) TEMP_FACE_S4->texture = picture;
    }
    // Without the picture the profile is still asked for, so the login can end.
    FetchFBProfile(attempt);
}

void Facebook_mio::FetchFBProfile(unsigned attempt) {
    eng::Handle<Facebook_mio> self(this);
    sdk()->graphGet(PROFILE_QUERY, [self, attempt](const eng::GraphReply& reply) {
        if (self) self->FetchProfileCallback(attempt, reply);
    });
}

void Facebook_mio::FetchProfileCallback(unsigned attempt, const eng::GraphReply& reply) {
    // Attempt 0 passes even if LOGIN has since raised attempt_. If its reply arrives during
    // attempt 1, the profile is still taken in, but endLogin(0, ...) returns at once and leaves
    // attempt 1 waiting for its own answer.
    if (attempt != attempt_ && attempt != 0) return;
    if (!reply.ok() || !reply.data.is_object()) {
        eng::log::info("social profile query failed"); // the reply may hold personal data: not logged
        return endLogin(attempt, false);
    }
    FBUserDetails = reply.data;
    // The text "null" marks an install without a social identity. Once an id is stored, later
    // replies no longer overwrite the stored fields.
    if (store().getString("USER_FB_id") == "null") {
        const std::string id = reply.data.contains("id") ? fieldText(reply.data["id"]) : "";
        // Checked before the first write, so a refused profile leaves no partial set of fields
        // behind.
        if (!allDigits(id)) {
            eng::log::warn("social profile refused: its id is not a number");
            return endLogin(attempt, false);
        }
        store().setInt("USER_AVATAR", 1);
        for (const char* field : PROFILE_FIELDS)
            if (reply.data.contains(field))
                store().setString(std::string("USER_FB_") + field, fieldText(reply.data[field]));
    }
    // Succeeds when an id is in the store, whether this reply put it there or an earlier one did.
    endLogin(attempt, store().getString("USER_FB_id") != "null");
}

void Facebook_mio::endLogin(unsigned attempt, bool succeeded) {
    // A late end of an old attempt must not release the session that waits for a newer one.
    if (attempt != attempt_) return;
    loginSucceeded_ = succeeded;
    // This is the signal socialStep waits for; the session then asks for the result through
    // loginSucceeded().
    if (CONECT_BD) CONECT_BD->TEMP_FOR = 1;
}

// ---- Pictures ------------------------------------------------------------------------------------------------

eng::Routine Facebook_mio::downloadPicture(std::string userId, std::shared_ptr<const eng::Texture>* out) {
    // out is written only after a successful decode, so a caller that starts with a null picture
    // can take null as failure. It points into the caller's frame, which stays alive because the
    // caller awaits this routine. userId is taken by value, as a reference could dangle across the
    // wait.
    eng::WebClient* web = world().services().web;
    if (!web || userId.empty()) co_return;
    auto request = web->getBytes(settingsOf(world()).socialPictureHost + "/" + eng::percentEncode(userId) +
                                 "/picture?height=96&width=96");
    co_await eng::waitFor(request);
    if (!request->result().ok) {
        eng::log::info("picture of " + userId + " not downloaded: " + request->result().error);
        co_return;
    }
    eng::ImageDecode decoded = eng::decodeImage(request->result().body);
    if (!decoded.ok()) {
        eng::log::info("picture of " + userId + " refused: " + decoded.error);
        co_return;
    }
    *out = decoded.texture;
}

eng::Routine Facebook_mio::CARGARAVATAR_JACPOT(std::string userId, eng::Handle<eng::SpriteRenderer> renderer) {
    std::shared_ptr<const eng::Texture> picture;
    co_await downloadPicture(userId, &picture);
    // The renderer may have gone during the download, so its handle is tested only now.
    if (picture && renderer) renderer->texture = picture;
}

// Keyed by id rather than appended in arrival order: loads that end out of order or fail cannot shift
// one player's picture onto another.
eng::Routine Facebook_mio::CARGARAVATAR_TORNEO(int64_t userId, std::shared_ptr<PictureCache> cache,
                                               eng::Handle<eng::SpriteRenderer> renderer) {
    std::shared_ptr<const eng::Texture> picture;
    co_await downloadPicture(std::to_string(userId), &picture);
    if (!picture) co_return;
    // The picture is kept for its player even if the renderer has gone. The shared pointer keeps
    // the cache alive while loads are still running.
    if (cache) (*cache)[userId] = picture;
    if (renderer) renderer->texture = picture;
}

// ---- Push --------------------------------------------------------------------------------------------------

void Facebook_mio::pushInit() {
    eng::PushService* push = world().services().push;
    if (!push) {
        eng::log::info("no push service: push registration skipped");
        return;
    }
    push->initialize(settingsOf(world()).pushAppId);
    push->promptForPermission();
    const eng::PushSubscription state = push->subscription();
    store().setString("ONESIGNAL", state.userId);
    push->onSubscriptionChanged([](const eng::PushSubscription&) {});
    // Judged by the subscription as it stood right after the prompt was requested.
    if (state.subscribed)
        startRoutine(enviar_tag());
    else
        eng::log::info("pushState debug error subscribed");
}

eng::Routine Facebook_mio::enviar_tag() {
    // Polls once a second of game time, and also waits while the session component is not there
    // yet.
    while (!CONECT_BD || CONECT_BD->HAY_CONEXION() != 0) {
        eng::log::info("esperando conexion para enviar tag:");
        co_await eng::wait(1);
    }
    // Read after the wait, because a reply with DEFINIR_ID_USER may have changed the id in the
    // meantime.
    const std::string userId = std::to_string(store().getInt("USER_ID"));
    eng::log::info("enviando tag id:" + userId);
    eng::PushService* push = world().services().push;
    eng::Platform* platform = world().services().platform;
    // Both services are needed before the first tag goes out, so the user id is not sent without
    // the device id.
    if (!push || !platform) co_return;
    push->sendTag("ID_USER", userId);
    push->sendTag("DEVICE", platform->deviceUniqueId());
}
