// The sound manager on "SONIDO": the 78 effects and 22 spin loops addressed by id, played through the
// engine's sound pool; the engine-source spin loop with its fade; the machine music and the ambience on music
// sources. It obeys the player's "MENU_MUSIC" and "MENU_EFECTOS" settings, read from the store at each call.
// Every other component asks it for sounds by number; none loads sounds itself.
// Also the pure parts: the effect and loop tables and the parser of loop-id lists ("3-4-5").
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class MusicSource;
class SoundPool;
} // namespace eng

namespace economy {

inline constexpr int kEffectCount = 78;
inline constexpr int kLoopCount = 22;
inline constexpr int kSuspenseEffect = 60;
// The pool loop that SPINER_15 bends in pitch.
inline constexpr int kPitchedLoop = 13;

// "SONIDOS/<file>.ogg" of an effect or a spin loop; the id must be in range.
std::string effectPath(int id);
std::string loopPath(int id);
// The volume an effect plays at (a few effects are mixed lower).
float effectVolume(int id);
// Volume of music `id`: the three-reel (0) and video-poker (2) tracks are kept low; 0 with music off.
float musicVolume(int id, bool musicOn);

// The ids of a loop-id list: one whole number, or several joined by "-". Empty when any part is not a
// whole number (range is not checked here).
std::vector<int> parseLoopList(std::string_view text);

} // namespace economy

struct SONIDO : eng::Component {
    // Per effect / loop id: the pool's stream of its last play, and the pool's file id (-1: missing file).
    std::vector<int> SoundID_SONIDOS;
    std::vector<int> SoundID_SPIN;
    std::vector<int> FileID_SONIDOS;
    std::vector<int> FileID_SPIN;
    // Scene data: music clip paths by music id, and the ambience clip.
    std::vector<std::string> MUSICA;
    std::string ambience;
    std::vector<float> VOLUMEN_SONIDOS;
    std::vector<float> VOLUMEN_SPINS;
    // The listener, moved out of range while music is off, and the music object switched on with music.
    eng::Handle<eng::Object> OIDO;
    eng::Handle<eng::Object> MUSIC_MUSIC;
    std::unique_ptr<eng::MusicSource> MUSIC_SPIN;
    std::unique_ptr<eng::MusicSource> MUSIC_MAQ;
    std::unique_ptr<eng::MusicSource> MUSIC_AMB_AS;
    // Loop the next "off" stops (kSuspenseEffect while the suspense effect loops); loop last put on
    // MUSIC_SPIN (-1: none yet).
    int TEMP_ID = 0;
    int OLD_TEMP_ID = -1;
    bool CARGADO = false;
    // An engine-source spin loop is on: the pool-loop operations stand aside.
    bool CONTINUAR_SPIN = false;

    SONIDO();
    ~SONIDO() override;

    void awake() override;
    void onApplicationPause(bool paused) override;

    // Plays effect `ID` once (ids outside 0..77 are ignored, logged).
    void SONAR(int ID);
    // As SONAR, at rate PASO × INC + INICIO (rising tones).
    void SONAR_TONO(int ID, float INICIO, int PASO, float INC);
    // Pool spin loop: on draws one id of the list and loops it; off stops the current loop.
    void SPINER(bool modo, std::string_view ID);
    // Pool loop 13 at rate 1 + 0.1 × FREQ; `ID` is not used.
    void SPINER_15(bool MODO, std::string_view ID, int FREQ);
    // Engine-source spin loop from a list, the next loop id while free spins run (`giros` > 0); off fades.
    void SPINER_5(bool modo, std::string_view ID, int giros);
    // As SPINER_5 with one loop id, putting the clip on again every time.
    void SPINER_5_2(bool modo, int ID);
    // Replaces the current loop by the endless suspense effect.
    void EMOCIONAR();
    // Music `ID` (0..4) with the ambience, or -1 for silence.
    void CHANGE_MUSIC(int ID);
    // Stops the music now and starts `ID` after LAPSUS seconds; a later music change replaces it.
    eng::RoutineHandle CHANGE_MUSIC2(int ID, float LAPSUS);
    // Applies "MENU_MUSIC" to the music (`modo` is not used).
    void UPDATE_MUSIC(bool modo = true);
    // No vibration service on this platform: nothing to do.
    void VIBRATE() {}

private:
    void ensureLoaded();
    void makeSources();
    // Every music source, null before makeSources or without the service.
    std::array<eng::MusicSource*, 3> sources() const;
    bool effectsOn() const;
    bool musicOn() const;
    std::optional<int> pickLoop(std::string_view list);
    bool validLoop(int id) const;
    int playPool(int file, float volume, bool loop, float rate);
    void playEffect(int ID, float rate);
    void startPoolLoop(int id, float rate);
    void playMusic(int ID);
    void stopCurrentLoop();
    void startSourceLoop(int id, bool putClipAgain);
    void stopSourceLoop();
    eng::Routine fadeSpin();
    eng::Routine delayedMusic(int ID, float LAPSUS);

    eng::SoundPool* pool_ = nullptr;
    eng::RoutineHandle fade_;
    eng::RoutineHandle delayedMusic_;
    std::vector<eng::MusicSource*> pausedSources_;
};
