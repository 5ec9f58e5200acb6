// Display data: what a renderer draws and what tests read. Plain components with no behaviour of their own,
// except the camera's projections and the curves' evaluation.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

struct Texture;

// A picture on a quad in the object's xy plane, centred on the object. A sprite named "" draws nothing; the
// picture of a named one is the file picturePath() gives for its name.
struct SpriteRenderer : Component {
    std::string sprite;
    std::shared_ptr<const Texture> texture; // a decoded picture (engine/image.h) drawn instead of `sprite`
    Color color;
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    Vec2 size{1, 1}; // world units before the object's scale
};

// The picture file of a sprite or texture name under `root`: root + "/" + name + ".png". Empty for a name
// that could leave the root (an absolute path, a "..", "." or empty part, a backslash or a control byte).
std::string picturePath(std::string_view root, std::string_view name);

struct Material {
    std::string name;
    std::map<std::string, Color> colors;         // e.g. "_Color", "_EmissionColor"
    std::map<std::string, Vec2> textureOffsets;  // e.g. "_MainTex"
    std::map<std::string, Vec2> textureScales;   // e.g. "_MainTex"; (1, 1) when not set
    std::map<std::string, std::string> textures; // property -> texture name
    Color color(const std::string& prop = "_Color") const {
        auto it = colors.find(prop);
        return it == colors.end() ? Color{} : it->second;
    }
};

// A mesh of the catalogue (meshes.h) drawn with its material's "_Color" and "_MainTex".
struct MeshRenderer : Component {
    std::string mesh;
    int sortingOrder = 0;
    std::vector<Material> materials{Material{}};
    // A material shared by many renderers (a symbol's face on every reel tile): drawn instead of the first
    // material while set. Swapping it costs no copy.
    std::shared_ptr<const Material> shared;
    Material& material() { return materials.front(); }
    const Material& drawn() const { return shared ? *shared : materials.front(); }
};

enum class TextAlign { Left, Center, Right };

// A bitmap-font text box. `text` may carry style markup the renderer resolves; `style` is the style of what
// stands outside every tag.
struct TextBox : Component {
    std::string text;
    std::string style;
    TextAlign align = TextAlign::Center;
    float scale = 1;
    float width = 0; // layout width for overflow and shrink-to-fit; 0 = unbounded
    bool shrinkToFit = false;
    Color color; // multiplies the style's colours; its alpha is the text's opacity
};

// A strip through `points`, which are world-space positions (the object's transform does not move them);
// `width` is in world units too.
struct LineRenderer : Component {
    std::vector<Vec3> points;
    Color startColor, endColor;
    float width = 0.05f;
};

struct Animator : Component {
    std::map<std::string, bool> bools;
    std::string playRequest; // state asked with play(); the renderer's animation system consumes it
    float speed = 1;
    void setBool(const std::string& name, bool v) { bools[name] = v; }
    bool getBool(const std::string& name) const {
        auto it = bools.find(name);
        return it != bools.end() && it->second;
    }
    void play(const std::string& state) { playRequest = state; }
};

struct ParticleSystem : Component {
    int emitted = 0; // total particles asked for
    bool playing = false;
    void emit(int n) { emitted += n; }
    void play() { playing = true; }
    void stop() { playing = false; }
};

enum class CameraClear { Color, Depth, Nothing };

// A camera looking down its local +z. Screen points are pixels with the origin at the bottom left. Cameras
// draw in the order of their depth over what the cameras before them drew; one whose `clear` is Color first
// fills the screen with `background` (the scene's back camera; the screen is black before any camera).
struct Camera : Component {
    bool orthographic = false;
    float orthographicSize = 5; // half the view height in world units
    float fieldOfView = 60;     // vertical, degrees
    float nearPlane = 0.3f, farPlane = 1000;
    int cullingMask = ~0; // layers it sees
    int eventMask = ~0;   // layers its hit tests reach, of those it sees (signs drawn but not tappable)
    int depth = 0;
    int hitMask() const { return cullingMask & eventMask; }
    Color background{0.19f, 0.30f, 0.47f, 1};
    CameraClear clear = CameraClear::Depth;

    // A world point in the camera's own frame (x right, y up, z the distance along its view).
    Vec3 toView(Vec3 world) const;
    // A point of the camera's frame on the screen: x and y in pixels, z its view distance (for sorting).
    // Empty for a perspective camera when the point is not in front of the camera (z <= 0): clip first.
    std::optional<Vec3> projectView(Vec3 view) const;
    // projectView(toView(world)); the hit tests and the renderer both go through it.
    std::optional<Vec3> project(Vec3 world) const;
    // The world point under a screen point, on the plane `distance` in front of the camera.
    Vec3 screenToWorldPoint(Vec2 p, float distance = 0) const;
    std::optional<Vec2> worldToScreenPoint(Vec3 world) const; // empty behind a perspective camera
    Ray screenPointToRay(Vec2 p) const;
};

struct Keyframe {
    float time, value, inTangent = 0, outTangent = 0;
};

// Hermite-keyframed curve, clamped outside its keys.
struct Curve {
    std::vector<Keyframe> keys;
    float evaluate(float t) const;
    static Curve linear();
    static Curve easeInOut();
    static Curve constant(float v);
    // Curves a scene would have held by name ("linear", "easeInOut", "bounce", ...); linear if unknown.
    static Curve named(const std::string& name);
};

// Sprite sheets loaded by path: the names of the sprites a sheet holds, in order.
class SpriteSheets {
public:
    void add(const std::string& path, std::vector<std::string> sprites) { sheets_[path] = std::move(sprites); }
    // The sprites of the sheet at `path`, or nullptr (logged once) when no such sheet exists.
    const std::vector<std::string>* load(const std::string& path) const;

private:
    std::map<std::string, std::vector<std::string>> sheets_;
    mutable std::set<std::string> warned_;
};

} // namespace eng
