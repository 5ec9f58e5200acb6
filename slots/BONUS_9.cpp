// The older offer game (see BONUS_9.h).
#include "slots/BONUS_9.h"

#include "engine/physics.h"
#include "engine/sound.h"
#include "engine/store.h"
#include "engine/world.h"

void BONUS_9::start() {
    fillOfferTables();
    if (MAT_dolares) MAT_dolares->material().colors["_Color"] = {1, 1, 1, 1};
}

void BONUS_9::update() {
    if (!ESPERANDO || !camera || !world().input().pointerDown()) return;
    const eng::Vec3 at = camera->screenToWorldPoint(world().input().pointerPosition());
    if (const eng::Object* hit = eng::hitTest2D(world(), {at.x, at.y}, camera->hitMask())) offerTap(hit->name());
}

// A clip plays only while the store's "V0021" holds 1, and one at a time.
void BONUS_9::playLoop(int clip) {
    eng::SoundPool* pool = world().services().sound;
    if (!pool) return;
    if (sonido_b >= 0) pool->stop(sonido_b);
    sonido_b = -1;
    if (clip < 0 || clip >= int(sonidos_loop.size()) || store().getInt("V0021") != 1) return;
    sonido_b = pool->play(pool->load(sonidos_loop[size_t(clip)]), 1, true, 1);
}
