// Builders of the game's scenes: what an editor would have held (objects, names, references, numbers).
// Each group of objects has its own builder file; the lobby scene calls them in start-up order.
#pragma once

namespace eng {
class World;
}

namespace scenes {

// The scenes the app loads by name: it starts in the start scene, which loads the lobby.
inline constexpr const char* START_SCENE = "START";
inline constexpr const char* LOBBY_SCENE = "LOBBY";
void registerScenes(eng::World& world);
// The start scene: the sign-picture updates, the loading bar and the cancel button.
void buildStartScene(eng::World& world);

// The lobby scene: the shared-service objects and everything the lobby holds at start.
void buildLobbyScene(eng::World& world);

// "SERVER" with the back-end link and profile.
void buildServerObjects(eng::World& world);
// "VALUES", "DENOM", "TIMESCALE" and the other economy services.
void buildEconomyObjects(eng::World& world);
// "SONIDO" and "CARTEL_INGAME".
void buildSoundAndBannerObjects(eng::World& world);
// "CARTELES_HUB": level bar and pop-up, mission panel, free-play counter, toast, jackpot and tournament banners.
void buildHubSignObjects(eng::World& world);
// "ANIMAR_MONEDAS" with the piggy bank, and the templates "PR_MONEDA" (a flying coin) and "WIN_CS".
void buildEffectsObjects(eng::World& world);
// "CREATE_LINESPAY" (payline show) and "DEBUG_SLOT" (statistics panel), the templates "PREF_LINE", "BONUS_10" and
// "BONUS_9".
void buildLinesObjects(eng::World& world);
// "SCRIPT" (lobby controller), the interface and lobby cameras, the groups entering a machine switches
// ("LOBBY_G", "BOTTON", "LOBBY_HUB", "MAQ_G") and the tap blocker "BLOQUEADOR". Before the stage and the slot view,
// which put their objects under these groups.
void buildLobbyHudObjects(eng::World& world);
// "MAQ" (slot controller, "EFFECTOS"), the machine camera "C_SLOT" and the slot view's buttons, panels and texts.
// `second` puts the second controller (`MECANIC_SLOT1`) on "MAQ" in place of the first.
void buildSlotViewObjects(eng::World& world, bool second = false);

} // namespace scenes
