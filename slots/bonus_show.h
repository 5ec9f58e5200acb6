// Small null-safe display steps the board games share: a list entry by index, a text with its style, a
// sprite's opacity, showing an object.
#pragma once
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace slots::board {

template <class T>
inline T* at(const std::vector<eng::Handle<T>>& list, int k) {
    return k >= 0 && k < int(list.size()) ? list[size_t(k)].get() : nullptr;
}

inline void write(eng::TextBox* box, std::string text, const char* style) {
    if (!box) return;
    box->text = std::move(text);
    box->style = style;
}

inline void setAlpha(eng::SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}
inline void setAlpha(eng::TextBox* box, float alpha) {
    if (box) box->color.a = alpha;
}

inline void show(eng::Object* o, bool shown) {
    if (o) o->setActive(shown);
}
template <class T>
inline void show(T* component, bool shown) {
    if (component) component->object().setActive(shown);
}

} // namespace slots::board
