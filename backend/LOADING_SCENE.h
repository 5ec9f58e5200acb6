// The start scene: `LOADING_SCENE` brings the lobby's sign pictures up to date, one per exchange with the
// back-end ("PNG_REMOTE.php"), then loads the lobby scene; after 10 s a cancel button lets the player skip the
// rest. `CARGAR_SPRITE_STREAM` on a lobby sign shows its downloaded picture in place of the built-in sprite.
//
// Pictures are outside input written into the data folder: a name must be 1 to 64 of [A-Za-z0-9_-], an
// address http or https, a body at most MAX_PICTURE_BYTES and a picture at most 4096 x 4096; a file is written
// beside its final name and renamed into place. The sequence ends at the first failure and after the count the
// back-end announced first (at most MAX_ROUNDS).
#pragma once
#include "backend/reply.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class Object;
struct SceneLoad;
} // namespace eng

namespace backend {

inline constexpr size_t MAX_PICTURE_BYTES = size_t{4} << 20;
inline constexpr int MAX_ROUNDS = 100;

// [A-Za-z0-9_-]{1,64}: a name that stays a file name inside the data folder.
bool validPictureName(std::string_view name);
// The data folder, "/", the name and ".png".
std::string picturePath(const std::string& dataFolder, std::string_view name);

} // namespace backend

struct LOADING_SCENE : eng::Component {
    eng::Handle<eng::TextBox> TX_DOWNLOAD;
    eng::Handle<eng::Object> barra, LOADING, PLEASE, CANCEL;
    std::string URL, PASW;
    int MAX_DOWNLOAD = 0;
    int CURREN_DOWNLOAD = 0;
    std::string PNG_ID, PNG_NAME, PNG_URL;
    std::string PNG_REMOTE = "FALSE";
    std::string MI_ID_CARTEL;
    bool CANCELAR = false;
    bool ENTRADO_LOBBY = false;

    void start() override;
    void update() override;
    void Cancel_descarga();

    eng::Routine AsynchronousLoad();
    eng::Routine CHECKING_REMOTA();
    eng::Routine IMAGEN_REMOTA(bool* applied);
    eng::Routine ENTRARALOBBY();
    eng::Routine SEGUNDERO();

private:
    void apply(const backend::ReplyValue& value, std::string_view key);
};

struct CARGAR_SPRITE_STREAM : eng::Component {
    std::string NAME_PNG;
    bool CARGA_STREAM = false;
    // Sprites shown in place of the built-in one for the store ids of the table, by index.
    std::vector<std::string> PreloaderTexture;
    std::vector<std::pair<std::string, int>> storeIds;

    void start() override;
    eng::Routine LoadStreamingAsset();
};
