// The start scene's picture updates and lobby load, and the signs' downloaded pictures (see LOADING_SCENE.h).
#include "backend/LOADING_SCENE.h"

#include "backend/protocol.h"
#include "economy/numbers.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/url.h"
#include "engine/web.h"
#include "engine/world.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

namespace backend {

// An empty name is tested apart because all_of holds for an empty range. The allowed set has no
// ".", "/" or "\", so "sign_01" passes while "../x" and "a.png" fail.
bool validPictureName(std::string_view name) {
    auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), allowed);
}

std::string picturePath(const std::string& dataFolder, std::string_view name) {
    return dataFolder + "/" + std::string(name) + ".png";
}

} // namespace backend

namespace {

// Goes in front of "CANCEL" and "DOWNLOAD COMPLETE", which moves them seven lines down the text
// box.
const std::string SEVEN_BREAKS(7, '\n');

// Writes beside the final name and renames into place, so a cut-off write never leaves half a picture.
bool writeAtomically(const std::string& path, const std::string& bytes) {
    const std::string part = path + ".part";
    {
        // The inner block closes the file before it is renamed. The flush is tested as well
        // because the stream buffers: a full disk may show up only when the bytes leave the
        // buffer, after write() has reported success.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) std::filesystem::remove(part, error);
    return !error;
}

} // namespace

void LOADING_SCENE::start() {
    // Every number and date text goes through our own en-US helpers: there is no process locale to set.
    eng::log::info("CurrentCulture: en-US");
    const eng::Settings defaults;
    // A world without settings falls back to a default-constructed Settings, so URL and PASW are
    // assigned either way.
    const eng::Settings& settings = world().services().settings ? *world().services().settings : defaults;
    URL = settings.backendUrl;
    PASW = settings.backendPassword;
    MAX_DOWNLOAD = 0;
    CURREN_DOWNLOAD = 0;
    MI_ID_CARTEL = store().getString("MI_ID_CARTEL");
    // A first reply without REMOTE_PNG therefore ends the sequence. Later replies that lack it
    // keep the value of the round before.
    PNG_REMOTE = "FALSE";
    // With SESION at 0 or below the picture exchange is skipped, and so is the timer that would
    // show the cancel button.
    if (store().getInt("SESION") <= 0) {
        startRoutine(ENTRARALOBBY());
        return;
    }
    // The two routines run side by side, so the 10 seconds are counted while the downloads go on.
    startRoutine(SEGUNDERO());
    startRoutine(AsynchronousLoad());
}

void LOADING_SCENE::update() {
    const eng::Input& input = world().input();
    // Until SEGUNDERO has made CANCEL active, a released pointer does nothing here.
    if (!input.pointerUp() || !CANCEL || !CANCEL->activeInHierarchy()) return;
    const eng::Camera* camera = world().findComponent<eng::Camera>("C_LOADING");
    if (!camera) return;
    // The hit test takes world coordinates, so the pointer position goes through the scene's
    // camera first.
    const eng::Vec3 at = camera->screenToWorldPoint(input.pointerPosition());
    if (eng::hitTest2D(world(), {at.x, at.y}) == CANCEL.get()) Cancel_descarga();
}

void LOADING_SCENE::Cancel_descarga() {
    eng::log::info("cancel");
    // The flag does not stop CHECKING_REMOTA. It keeps the progress texts from replacing "CANCEL"
    // while the lobby loads; pictures may still arrive until the scene switch ends that routine.
    CANCELAR = true;
    if (TX_DOWNLOAD) TX_DOWNLOAD->text = SEVEN_BREAKS + "CANCEL";
    startRoutine(ENTRARALOBBY());
}

eng::Routine LOADING_SCENE::SEGUNDERO() {
    co_await eng::wait(10);
    // This is checked once: the button appears only when a count above 0 has arrived within the 10
    // seconds.
    if (MAX_DOWNLOAD > 0 && CANCEL) CANCEL->setActive(true);
}

eng::Routine LOADING_SCENE::AsynchronousLoad() {
    co_await CHECKING_REMOTA();
    // Reached however the picture sequence ended, so a failed exchange still leads to the lobby.
    // After a cancel the call returns at once, because ENTRADO_LOBBY is already set.
    co_await ENTRARALOBBY();
}

// Takes one member of the reply and ignores keys it does not know. The fields keep their values
// between rounds until a later reply names them again.
void LOADING_SCENE::apply(const backend::ReplyValue& value, std::string_view key) {
    if (key == "REMOTE_COUNT") {
        // The upper bound makes the narrowing to int below lossless.
        auto count = backend::readWhole(value, 0, std::numeric_limits<int>::max());
        if (!count) return eng::log::warn("REMOTE_COUNT skipped: " + backend::shownValue(value));
        // The first count above 0 stays: a 5 followed by a 4 in the next reply leaves 5, so the
        // percentage and the limit keep one base.
        if (MAX_DOWNLOAD == 0) MAX_DOWNLOAD = static_cast<int>(*count);
    } else if (key == "REMOTE_DATA_ID") {
        PNG_ID = backend::readText(value);
        eng::log::info("REMOTE_DATA_ID: " + PNG_ID);
    } else if (key == "REMOTE_DATA_NAME") {
        PNG_NAME = backend::readText(value);
        eng::log::info("REMOTC_DATA_NAME: " + backend::shownValue(value));
    } else if (key == "REMOTE_DATA_URL") {
        PNG_URL = backend::readText(value);
        eng::log::info("REMOTE_DATA_URL: " + backend::shownValue(value));
    } else if (key == "REMOTE_PNG") {
        PNG_REMOTE = backend::readText(value);
    }
}

eng::Routine LOADING_SCENE::CHECKING_REMOTA() {
    eng::WebClient* web = world().services().web;
    for (int pictures = 0; web;) {
        eng::log::info("CHECKING_REMOTA");
        // The form is built anew from the store each round, after the previous picture's
        // MI_ID_CARTEL has been written.
        auto request = web->postForm(URL + std::string(backend::endpointName(backend::Endpoint::PNG_REMOTE)),
                                     backend::backendForm(backend::Endpoint::PNG_REMOTE, PASW, store()));
        co_await eng::waitFor(request);
        if (!request->result().ok) {
            eng::log::info("PNG_REMOTE.php failed: " + request->result().error + "; no more pictures this start");
            co_return;
        }
        backend::ReplyWalk walk = backend::walkReply(request->result().body);
        if (!walk.ok) {
            eng::log::warn("PNG_REMOTE.php reply refused: " + walk.error);
            co_return;
        }
        // The whole reply is applied before PNG_REMOTE is judged, so the order of its members does
        // not decide whether the sequence goes on.
        for (const backend::ReplyMember& m : walk.members) apply(m.value, m.key);
        if (PNG_REMOTE != "TRUE") {
            if (MAX_DOWNLOAD > 0 && !CANCELAR && TX_DOWNLOAD) TX_DOWNLOAD->text = SEVEN_BREAKS + "DOWNLOAD COMPLETE";
            co_return;
        }
        // A back-end that never ends the sequence gets no more than the count it announced first.
        const int limit = MAX_DOWNLOAD > 0 ? std::min(MAX_DOWNLOAD, backend::MAX_ROUNDS) : backend::MAX_ROUNDS;
        // With an announced count of 7 the eighth "TRUE" reply stops here; with 250 the cap of 100
        // applies and the 101st does.
        if (pictures >= limit) {
            eng::log::info("picture updates stop after " + std::to_string(limit) + " pictures");
            co_return;
        }
        ++pictures;
        bool applied = false;
        co_await IMAGEN_REMOTA(&applied);
        eng::log::info("TIEMPO ANTES:" + PNG_ID);
        // A picture that was not applied is not acknowledged, and the back-end would name it again.
        if (!applied) co_return;
        // The id is stored only once the picture is applied. A stop before this point leaves the
        // previous id in the store.
        MI_ID_CARTEL = PNG_ID;
        store().setString("MI_ID_CARTEL", MI_ID_CARTEL);
    }
}

eng::Routine LOADING_SCENE::IMAGEN_REMOTA(bool* applied) {
    *applied = false;
    if (!CANCELAR && TX_DOWNLOAD) {
        // Counts the pictures begun before this one: with 4 announced the texts read 0%, 25%, 50%
        // and 75%. Without a count it stays at 0%, which also avoids dividing by zero.
        const int percent = MAX_DOWNLOAD > 0 ? economy::roundToInt(100.0 * CURREN_DOWNLOAD / MAX_DOWNLOAD) : 0;
        TX_DOWNLOAD->text = "DOWNLOADING UPDATE... " + std::to_string(percent) + "%";
    }
    ++CURREN_DOWNLOAD;
    if (!backend::validPictureName(PNG_NAME)) {
        // PNG_NAME is plain text by now, so it is wrapped in a ReplyValue again to be logged
        // through shownValue like the other reply values.
        backend::ReplyValue shown;
        shown.kind = backend::ReplyValue::Kind::Text;
        shown.text = PNG_NAME;
        eng::log::warn("picture name refused: " + backend::shownValue(shown));
        co_return;
    }
    eng::log::info("DESCARGANDO IMAGEN " + PNG_NAME);
    const std::string& folder = world().services().dataFolder;
    if (folder.empty()) {
        eng::log::warn("no data folder: picture " + PNG_NAME + " not written");
        co_return;
    }
    const std::string path = backend::picturePath(folder, PNG_NAME);
    // "default" takes the downloaded file away, so the sign finds none and keeps its built-in
    // sprite. A file that was not there leaves `error` clear and counts as applied too.
    if (PNG_URL == "default") {
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            eng::log::info("encontrado archivo " + PNG_NAME + " para borrar");
            std::filesystem::remove(path, error);
        }
        eng::log::info("DESCARGADA IMAGEN " + PNG_NAME);
        *applied = !error;
        co_return;
    }
    const std::string scheme = eng::urlScheme(PNG_URL);
    if (scheme != "http" && scheme != "https") {
        eng::log::warn("picture " + PNG_NAME + " refused: only http and https addresses");
        co_return;
    }
    // CHECKING_REMOTA awaits this routine only when there is a web client, so the pointer is not
    // tested again.
    auto request = world().services().web->getBytes(PNG_URL);
    co_await eng::waitFor(request);
    const eng::WebResult& result = request->result();
    if (!result.ok) {
        eng::log::info("picture " + PNG_NAME + " not downloaded: " + result.error);
        co_return;
    }
    // The limit is 4 x 2^20 = 4194304 bytes; a body of exactly that size passes. It is tested
    // before the decoder sees the data.
    if (result.body.size() > backend::MAX_PICTURE_BYTES) {
        eng::log::warn("picture " + PNG_NAME + " refused: " + std::to_string(result.body.size()) + " bytes");
        co_return;
    }
    const eng::ImageDecode decoded = eng::decodeImage(result.body);
    // The picture is encoded anew rather than stored as received, so the file is a PNG as its name
    // says, whatever format arrived. An empty string stands for a failed decode as well as a
    // failed encode.
    const std::string png = decoded.ok() ? eng::encodePng(*decoded.texture) : std::string();
    if (png.empty()) {
        eng::log::warn("picture " + PNG_NAME + " refused: " + (decoded.ok() ? "cannot be encoded" : decoded.error));
        co_return;
    }
    if (!writeAtomically(path, png)) {
        eng::log::warn("picture " + PNG_NAME + " could not be written");
        co_return;
    }
    eng::log::info("DESCARGADA IMAGEN " + PNG_NAME);
    *applied = true;
}

eng::Routine LOADING_SCENE::ENTRARALOBBY() {
    // Both a cancel and the end of the picture sequence come here. The flag is set before the
    // first co_await, so the second caller finds it set and no second load starts.
    if (ENTRADO_LOBBY) co_return;
    if (LOADING) LOADING->setActive(true);
    ENTRADO_LOBBY = true;
    co_await eng::nextFrame();
    std::shared_ptr<eng::SceneLoad> load = world().loadSceneAsync("LOBBY");
    if (!load) co_return;
    // The scene switch destroys this component, which ends the routine.
    for (;;) {
        // The bar is full at 0.9, where activation is allowed below: a progress of 0.45 gives a
        // scale of 0.5.
        if (barra) barra->transform.scale.x = economy::clamp01(load->progress / 0.9f);
        // Testing allowSceneActivation makes the change from LOADING to PLEASE happen once, though
        // the loop runs every frame.
        if (load->progress >= 0.9f && !load->allowSceneActivation) {
            if (LOADING) LOADING->setActive(false);
            if (PLEASE) PLEASE->setActive(true);
            load->allowSceneActivation = true;
        }
        co_await eng::nextFrame();
    }
}

// ---- Signs ---------------------------------------------------------------------------------------------------

void CARGAR_SPRITE_STREAM::start() {
    CARGA_STREAM = false;
    startRoutine(LoadStreamingAsset());
    eng::Platform* platform = world().services().platform;
    eng::SpriteRenderer* renderer = object().get<eng::SpriteRenderer>();
    if (PreloaderTexture.empty() || !platform || !renderer) return;
    // The loop does not stop at a match, so the last fitting row wins. An index outside
    // PreloaderTexture is passed over.
    for (const auto& [id, index] : storeIds)
        if (id == platform->appId() && index >= 0 && index < static_cast<int>(PreloaderTexture.size()))
            renderer->sprite = PreloaderTexture[index];
}

eng::Routine CARGAR_SPRITE_STREAM::LoadStreamingAsset() {
    const std::string path = backend::picturePath(world().services().dataFolder, NAME_PNG);
    eng::log::info("     buscar en stream el archivo " + NAME_PNG);
    eng::log::info("     URL" + path);
    eng::WebClient* web = world().services().web;
    if (!web) co_return;
    auto request = web->getBytes("file://" + path);
    co_await eng::waitFor(request);
    // A sign without a downloaded file ends here and keeps the sprite it has.
    if (!request->result().ok) {
        eng::log::info(request->result().error);
        co_return;
    }
    eng::log::info("encontrado el archivo en stream: " + NAME_PNG);
    // Tells that the file was read, not that it is shown: it is set before decoding.
    CARGA_STREAM = true;
    const eng::ImageDecode decoded = eng::decodeImage(request->result().body);
    if (!decoded.ok()) {
        eng::log::info("picture " + NAME_PNG + " unreadable: " + decoded.error);
        co_return;
    }
    if (eng::SpriteRenderer* renderer = object().get<eng::SpriteRenderer>()) renderer->texture = decoded.texture;
}
