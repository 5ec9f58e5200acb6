// Small components that lobby objects carry: a streamer that keeps a window of three segments of a strip built
// (MODULAR), a stepping turn (GIRO), a loading animation of two halves (LOADING), an object that always faces a
// target (look_focus), one that sweeps its angles through a list of points (LOOK_FOCUS_VECTOR) and a camera
// component without behaviour (camera_orto).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

struct MODULAR : eng::Component {
    static constexpr int SEGMENTS = 6;
    std::array<std::string, SEGMENTS> MODULOS; // segment templates
    eng::Handle<eng::Object> parentmodulos;    // the strip's parent, moved along x
    float SEPARADOR = 12.5f;
    std::array<eng::Handle<eng::Object>, SEGMENTS> MODULO_TEMP;
    std::array<bool, SEGMENTS> CARGADOS{};
    int POSICION = 0, OLDPOSICION = 0, OLDPOSICION2 = 0;

    void start() override;
    void update() override;

private:
    void build(int k);
    void drop(int k);
};

struct GIRO : eng::Component {
    int count = 0, salto = 0;
    float lapus = 1;

    void start() override;

private:
    eng::Routine turn();
};

struct LOADING : eng::Component {
    eng::Handle<eng::Object> DER, IZQ;
    eng::Curve CURVA = eng::Curve::linear();

    void onEnable() override;

private:
    eng::Routine spin();
};

struct look_focus : eng::Component {
    eng::Handle<eng::Object> target;
    void update() override;
};

struct LOOK_FOCUS_VECTOR : eng::Component {
    eng::Curve curva = eng::Curve::linear();
    float LAPSUS = 0;
    std::vector<eng::Vec3> POSICIONES;
    eng::Vec3 TEMP_POS;

    void onEnable() override;

private:
    eng::Routine sweep();
};

struct camera_orto : eng::Component {
    eng::Handle<eng::Camera> micamera;
    float windowaspect = 0;
};
