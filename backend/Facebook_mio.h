// `Facebook_mio`: the social network and the push service as the game uses them. It initialises the social SDK,
// logs the player in, stores the social profile on the first social login of this install and downloads
// 96 x 96 profile pictures (the player's, tournament rivals', the last jackpot winner's); it initialises the
// push service, stores this device's subscription id and sends two tags once the back-end is reachable.
// Every login ends by setting TEMP_FOR of CONECT_BD; `loginSucceeded` tells how that attempt went.
#pragma once
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/social.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
struct Texture;
}
struct CONECT_BD;

struct Facebook_mio : eng::Component {
    eng::Handle<::CONECT_BD> CONECT_BD;
    // The player's own picture once downloaded, kept for the whole run.
    static std::shared_ptr<const eng::Texture> spritemio;
    eng::Handle<eng::SpriteRenderer> TEMP_FACE_S2; // shows the picture only while "USER_AVATAR" is 1
    eng::Handle<eng::SpriteRenderer> TEMP_FACE_S3, TEMP_FACE_S4;
    bool suscrito = false;
    nlohmann::json FBUserDetails;

    void awake() override;
    // Start-up: push registration, then the SDK (or the picture reload when it is ready).
    void iniciar();
    void LOGIN();
    eng::Routine CARGARAVATAR_JACPOT(std::string userId, eng::Handle<eng::SpriteRenderer> renderer);
    // Tournament rivals' pictures by player id.
    using PictureCache = std::map<int64_t, std::shared_ptr<const eng::Texture>>;
    // Puts the rival's picture into `cache` under its id and shows it on `renderer` (when given); a failed
    // download leaves both as they were.
    eng::Routine CARGARAVATAR_TORNEO(int64_t userId, std::shared_ptr<PictureCache> cache,
                                     eng::Handle<eng::SpriteRenderer> renderer);

    // Whether the last login attempt logged in with a social id in the store.
    bool loginSucceeded() const { return loginSucceeded_; }
    // The session gave up waiting for this attempt: late callbacks change nothing.
    void abandonLogin() { ++attempt_; }

private:
    eng::Routine retrasar();
    void InitCallback();
    void hideCallback(bool gameShown);
    void FACE();
    void askLogin();
    void AuthCallback(unsigned attempt, const eng::SocialLoginResult& result);
    eng::Routine cargarperfil(unsigned attempt);
    void FetchFBProfile(unsigned attempt);
    void FetchProfileCallback(unsigned attempt, const eng::GraphReply& reply);
    void endLogin(unsigned attempt, bool succeeded);
    void pushInit();
    eng::Routine enviar_tag();
    // Downloads a user's picture; null when it fails.
    eng::Routine downloadPicture(std::string userId, std::shared_ptr<const eng::Texture>* out);
    eng::SocialSdk* sdk();

    bool loginSucceeded_ = false;
    unsigned attempt_ = 0;
};
