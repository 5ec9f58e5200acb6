// Building the draw list from display data; see draw_list.h.
// Sections: per-frame object facts; geometry (projection, near-plane clipping); renderers; passes.
#include "desktop/draw_list.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "desktop/particles.h"
#include "engine/meshes.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/text_style.h"
#include "engine/world.h"

namespace desktop {
namespace {

// ---- per-frame object facts ------------------------------------------------------------------------------

// World matrices and activity, each worked out once per frame however many cameras look.
class Facts {
public:
    // Worked out on first request and then kept, parents first by recursion, so siblings share
    // their parent's matrix. The reference returned stays good while other objects are added,
    // because an unordered_map never moves its elements; addText holds one across later calls.
    const eng::Mat4& matrix(const eng::Object& o) {
        auto [it, fresh] = matrices_.try_emplace(&o);
        if (fresh) {
            const eng::Mat4 local =
                eng::Mat4::trs(o.transform.position, eng::Quat::euler(o.transform.rotation), o.transform.scale);
            it->second = o.parent() ? matrix(*o.parent()) * local : local;
        }
        return it->second;
    }

private:
    // Keyed by address and never refreshed: a matrix is right only while the objects stay alive
    // and unmoved, so a Facts must not outlive the frame it was made for.
    std::unordered_map<const eng::Object*, eng::Mat4> matrices_;
};

// ---- geometry --------------------------------------------------------------------------------------------

struct ViewVertex {
    eng::Vec3 p; // camera frame
    eng::Color color;
    float u, v;
};

// Blends position, colour and texture coordinates by the same t. It works in the camera frame,
// before the perspective divide, where these values do vary linearly along an edge.
ViewVertex lerp(const ViewVertex& a, const ViewVertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {
        a.p + (b.p - a.p) * t,
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        mix(a.u, b.u),
        mix(a.v, b.v)};
}

// The part of the triangle at or beyond z = near (Sutherland-Hodgman against one plane): 0, 3 or 4 corners.
std::vector<ViewVertex> clipNear(const ViewVertex (&tri)[3], float near) {
    std::vector<ViewVertex> out;
    for (int i = 0; i < 3; ++i) {
        // Walks the edges a to b in order, so the corners come out in the triangle's own winding
        // and the later back-face test still holds.
        const ViewVertex &a = tri[i], &b = tri[(i + 1) % 3];
        const bool ain = a.p.z >= near, bin = b.p.z >= near;
        if (ain) out.push_back(a);
        // The edge crosses the plane, so the two z values differ and the divisor is not zero. With
        // near 0.3, a at z 0.1 and b at z 0.5, t is 0.2 / 0.4 = 0.5, the middle of the edge. One
        // corner inside gives 3 corners out, two inside give 4.
        if (ain != bin) out.push_back(lerp(a, b, (near - a.p.z) / (b.p.z - a.p.z)));
    }
    return out;
}

// One camera's path from world to screen: toView first, then projectView. It keeps a reference to
// the camera and copies of the view matrix and screen size, so it serves one pass and must be
// rebuilt when the camera moves.
class Projector {
public:
    Projector(const eng::Camera& camera, Facts& facts)
        : camera_(camera), view_(facts.matrix(camera.object()).inverseAffine()), screen_(camera.world().screenSize()) {}

    eng::Vec3 toView(eng::Vec3 world) const { return view_.point(world); }
    std::optional<eng::Vec3> project(eng::Vec3 view) const { return camera_.projectView(view); }
    bool perspective() const { return !camera_.orthographic; }
    float nearPlane() const { return camera_.nearPlane; }

    // Pixels per world unit at view distance z.
    float pixelsPerUnit(float z) const {
        // Projects two points one unit apart in height and takes the difference in y. z is held at
        // the near plane or beyond, so a point at or behind the eye does not reach the projection;
        // if either projection fails the answer is 0.
        const auto a = camera_.projectView({0, 0, std::max(z, camera_.nearPlane)});
        const auto b = camera_.projectView({0, 1, std::max(z, camera_.nearPlane)});
        return a && b ? b->y - a->y : 0;
    }

    // Appends the projected triangle, clipped at the near plane; `cullBack` drops it when it faces away.
    void addTriangle(const ViewVertex (&tri)[3], bool cullBack, std::vector<ScreenVertex>& out) const {
        std::vector<ViewVertex> poly;
        if (perspective())
            poly = clipNear(tri, camera_.nearPlane);
        else
            poly.assign(std::begin(tri), std::end(tri));
        // An empty result means the whole triangle lies nearer than the near plane.
        if (poly.size() < 3) return;
        std::vector<ScreenVertex> s;
        for (const ViewVertex& v : poly) {
            const auto p = camera_.projectView(v.p);
            // One corner that cannot be projected drops the whole triangle; nothing has been
            // appended to `out` yet, so no partial triangle is left behind.
            if (!p) return;
            s.push_back({p->x, p->y, v.color, v.u, v.v});
        }
        // Three corners are enough even for a clipped quad, since clipping a triangle leaves a
        // convex polygon with the same winding.
        if (cullBack && signedArea(s[0], s[1], s[2]) > 0) return; // counter-clockwise on screen: its back
        // A fan from the first corner: 3 corners give one triangle, 4 give (0,1,2) and (0,2,3).
        // This keeps `out` a plain list with three vertices to a triangle, as DrawItem expects.
        for (std::size_t i = 1; i + 1 < s.size(); ++i) out.insert(out.end(), {s[0], s[i], s[i + 1]});
    }

    // Judges by the bounding box cut to the screen, not by the exact shape. `tris` must not be
    // empty, since the first vertex is read unchecked. At 1280 x 720 half is 460800 pixels: a box
    // of 1280 x 400 covers 512000 and passes, while 1280 x 360 is exactly half and does not.
    bool coversHalfTheScreen(const std::vector<ScreenVertex>& tris) const {
        float x0 = tris[0].x, x1 = x0, y0 = tris[0].y, y1 = y0;
        for (const ScreenVertex& v : tris) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        const float w = std::min(x1, screen_.x) - std::max(x0, 0.0f), h = std::min(y1, screen_.y) - std::max(y0, 0.0f);
        return w > 0 && h > 0 && w * h > screen_.x * screen_.y / 2;
    }

    bool onScreen(const std::vector<ScreenVertex>& tris) const {
        // Geometry that was culled or clipped away entirely arrives here empty and so makes no
        // item.
        if (tris.empty()) return false;
        float x0 = tris[0].x, x1 = x0, y0 = tris[0].y, y1 = y0;
        for (const ScreenVertex& v : tris) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        // Touching an edge counts as on screen. Only the bounding box is tested, so a shape that
        // passes diagonally by a corner may be kept; that costs a little drawing but never loses
        // anything visible.
        return x1 >= 0 && y1 >= 0 && x0 <= screen_.x && y0 <= screen_.y;
    }

private:
    // Twice the triangle's area, positive when a, b, c run counter-clockwise with y upwards:
    // (0,0), (1,0), (0,1) gives 1. If y were flipped before this point, the cull would keep the
    // backs and drop the fronts.
    static float signedArea(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
        return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    }

    const eng::Camera& camera_;
    eng::Mat4 view_;
    eng::Vec2 screen_;
};

eng::Vec3 cross(eng::Vec3 a, eng::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A solid's faces darken as they turn away from the eye, so its shape reads without lights.
void shade(ViewVertex (&tri)[3], bool perspective) {
    const eng::Vec3 n = normalized(cross(tri[1].p - tri[0].p, tri[2].p - tri[0].p));
    // In perspective the line of sight differs from face to face, so it is taken towards the
    // triangle's centre; an orthographic camera looks along z everywhere.
    const eng::Vec3 eye = perspective ? normalized((tri[0].p + tri[1].p + tri[2].p) * (1.0f / 3)) : eng::Vec3{0, 0, 1};
    // Runs from 0.45 edge-on to 1 face-on; a cosine of 0.5 gives 0.725. The absolute value makes
    // the result independent of the triangle's winding. Alpha is left alone, so shading does not
    // change transparency.
    const float k = 0.45f + 0.55f * std::fabs(dot(n, eye));
    for (ViewVertex& v : tri) v.color = {v.color.r * k, v.color.g * k, v.color.b * k, v.color.a};
}

// A mesh's triangles in one colour, from the object's world matrix.
std::vector<ScreenVertex> meshTriangles(const eng::Mesh& mesh, const eng::Mat4& world, eng::Color color,
                                        const Projector& projector, bool flipX = false, bool flipY = false,
                                        eng::Vec2 size = {1, 1}, eng::Vec3 offset = {}) {
    std::vector<ScreenVertex> out;
    // Indices are taken in threes; one or two left over at the end are ignored.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        ViewVertex tri[3];
        for (int k = 0; k < 3; ++k) {
            const eng::MeshVertex& m = mesh.vertices[std::size_t(mesh.triangles[t + std::size_t(k)])];
            // Size and offset apply in the object's own frame, before the world matrix, so they
            // turn and scale with the object. z is shifted but not sized, which suits the flat
            // quad.
            const eng::Vec3 local{m.position.x * size.x + offset.x, m.position.y * size.y + offset.y,
                                  m.position.z + offset.z};
            // A flip mirrors the texture coordinate only (u 0.25 becomes 0.75). The corners stay
            // put, so the winding, and with it culling, is unaffected.
            tri[k] = {projector.toView(world.point(local)), color, flipX ? 1 - m.uv.x : m.uv.x,
                      flipY ? 1 - m.uv.y : m.uv.y};
        }
        // Shading comes before addTriangle because it needs the three unclipped corners in the
        // camera frame. Only closed meshes are shaded and culled; an open one shows from both
        // sides in its plain colour.
        if (mesh.closed) shade(tri, projector.perspective());
        projector.addTriangle(tri, mesh.closed, out);
    }
    return out;
}

// ---- renderers -------------------------------------------------------------------------------------------

constexpr eng::Color TAP_TARGET_COLOR{1, 1, 1, 0.35f};

// What the add functions share during one pass. `items` is the pass's own list and `created` is
// the number of the object being visited, moved on by buildPass; the references tie a Context to
// that one call.
struct Context {
    const Projector& projector;
    Facts& facts;
    std::vector<DrawItem>& items;
    uint64_t created;
};

// `at` is the local point whose distance sorts the item (the object's origin unless given).
void addGeometry(Context& c, const eng::Object& o, int order, std::vector<ScreenVertex> tris, std::string picture,
                 eng::Vec3 at = {}) {
    if (!c.projector.onScreen(tris)) return;
    DrawItem item;
    item.sortingOrder = order;
    // The whole item sorts by this single point, not by its nearest or farthest corner.
    item.depth = c.projector.toView(c.facts.matrix(o).point(at)).z;
    item.created = c.created;
    item.triangles = std::move(tris);
    // The label must be taken before the next line moves the picture name away.
    item.label = labelOf(picture);
    item.picture = std::move(picture);
    c.items.push_back(std::move(item));
}

void addSprite(Context& c, const eng::Object& o, const eng::SpriteRenderer& s) {
    // Adding nothing here leaves the object open to addTapTarget, so a collider whose sprite has
    // no name or is fully transparent can still show as a faint quad.
    if (s.sprite.empty() || s.color.a <= 0) return;
    addGeometry(
        c, o, s.sortingOrder,
        meshTriangles(*eng::meshNamed("quad"), c.facts.matrix(o), s.color, c.projector, s.flipX, s.flipY, s.size),
        s.sprite);
}

void addMesh(Context& c, const eng::Object& o, const eng::MeshRenderer& m) {
    const eng::Mesh* mesh = eng::meshNamed(m.mesh);
    // An unknown mesh name draws nothing, and the object may then fall back to its tap target.
    if (!mesh) return;
    const eng::Material& material = m.drawn();
    const eng::Color color = material.color();
    if (color.a <= 0) return;
    auto texture = material.textures.find("_MainTex");
    // A material without this texture gives an empty picture name, which means plain colour.
    addGeometry(c, o, m.sortingOrder, meshTriangles(*mesh, c.facts.matrix(o), color, c.projector),
                texture == material.textures.end() ? std::string() : texture->second);
}

// A tap target with nothing drawn on it shows as a faint quad named after its object, so a player finds it
// before the art exists. Screen-sized ones (blockers) stay unseen.
void addTapTarget(Context& c, const eng::Object& o) {
    eng::Vec2 size;
    eng::Vec3 offset;
    // The 2D box wins when both colliders are present and enabled; a disabled one is passed over
    // as if it were absent.
    if (auto* box = o.get<eng::BoxCollider2D>(); box && box->enabled()) {
        size = box->size;
        offset = {box->offset.x, box->offset.y, 0};
    } else if (auto* cube = o.get<eng::BoxCollider>(); cube && cube->enabled()) {
        size = {cube->size.x, cube->size.y};
        // With a centre at z 0 and a depth of 2 the quad lies at z -1 in the object's frame.
        offset = cube->center + eng::Vec3{0, 0, -cube->size.z / 2}; // its face towards -z
    } else {
        return;
    }
    const eng::Mesh& quad = *eng::meshNamed("quad");
    auto tris = meshTriangles(quad, c.facts.matrix(o), TAP_TARGET_COLOR, c.projector, false, false, size, offset);
    // The emptiness test must come first, because coversHalfTheScreen reads the first vertex.
    if (!tris.empty() && c.projector.coversHalfTheScreen(tris)) return;
    addGeometry(c, o, 0, std::move(tris), o.name(), offset); // its face: over a body of the same size
}

void addText(Context& c, const eng::Object& o, const eng::TextBox& box) {
    if (box.text.empty() || box.color.a <= 0) return;
    const eng::Mat4& m = c.facts.matrix(o);
    const eng::Vec3 view = c.projector.toView(m.point({}));
    // Text hangs on one point, so it is dropped whole at the near plane rather than clipped. There
    // is no off-screen test here: text anchored outside the screen may still reach into it.
    if (c.projector.perspective() && view.z < c.projector.nearPlane()) return;
    const auto at = c.projector.project(view);
    if (!at) return;
    DrawItem item;
    item.isText = true;
    item.depth = view.z;
    item.created = c.created;
    TextItem& t = item.text;
    t.runs = eng::parseMarkup(box.text);
    // Runs without a style of their own take the box's, so the renderer need not know the box.
    for (eng::MarkupRun& run : t.runs)
        if (run.style.empty()) run.style = box.style;
    t.anchor = {at->x, at->y};
    // The length of the object's up vector in the world, so parents' scales count and the object's
    // y scale sets the text size.
    const float objectScale = length(m.vector({0, 1, 0}));
    t.pixelsPerUnit = c.projector.pixelsPerUnit(view.z);
    t.scale = box.scale * objectScale;
    t.align = box.align;
    // World width to pixels: a width of 4 on an object scaled by 2 at 50 pixels a unit gives 400.
    // A width of 0 stays 0, which means unbounded. pixelsPerUnit must already be set above.
    t.maxWidth = box.width * objectScale * t.pixelsPerUnit;
    t.shrinkToFit = box.shrinkToFit;
    t.tint = box.color;
    c.items.push_back(std::move(item));
}

void addLine(Context& c, const eng::LineRenderer& line) {
    // Besides having nothing to draw, a single point would make colorAt divide by zero.
    if (line.points.size() < 2) return;
    std::vector<ScreenVertex> tris;
    const std::size_t n = line.points.size();
    auto colorAt = [&](std::size_t i) {
        // Colour runs by point number, not by distance: with 5 points, point 2 is halfway however
        // long the segments are.
        const float t = float(i) / float(n - 1);
        const eng::Color &a = line.startColor, &b = line.endColor;
        return eng::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The points are already in world space, so the object's own matrix plays no part.
        const eng::Vec3 a = c.projector.toView(line.points[i]), b = c.projector.toView(line.points[i + 1]);
        // The segment as a ribbon across the view's up/right, its width in world units.
        eng::Vec3 along = b - a;
        // The segment turned a quarter turn in the view plane, with z ignored. For a direction of
        // (3, 4) and a width of 0.2 the side is (-0.8, 0.6) x 0.1 = (-0.08, 0.06), half the width
        // to either side.
        eng::Vec3 side = normalized(eng::Vec3{-along.y, along.x, 0}) * (line.width * 0.5f);
        // A side of no length, as with a width of 0, would only give triangles without area.
        if (length(side) == 0) continue;
        const eng::Color ca = colorAt(i), cb = colorAt(i + 1);
        const ViewVertex q0{a - side, ca, 0, 0}, q1{a + side, ca, 0, 1}, q2{b + side, cb, 1, 1}, q3{b - side, cb, 1, 0};
        // Never culled: which way the ribbon winds depends on the direction of the line, and it
        // has no back.
        c.projector.addTriangle({q0, q1, q2}, false, tris);
        c.projector.addTriangle({q0, q2, q3}, false, tris);
    }
    if (!c.projector.onScreen(tris)) return;
    DrawItem item;
    item.created = c.created;
    // The whole line sorts by its first point, however far the rest runs.
    item.depth = c.projector.toView(line.points.front()).z;
    item.triangles = std::move(tris);
    c.items.push_back(std::move(item));
}

void addSparks(Context& c, const Particles& particles, int mask) {
    for (const Particles::Spark& s : particles.sparks()) {
        if (!eng::inLayerMask(s.layer, mask)) continue;
        eng::Color color = s.color;
        // Replaces the spark's own alpha with a straight fade: 1 at birth, 0.5 at half its
        // lifetime, 0 at the end.
        color.a = 1 - s.age / Particles::LIFETIME;
        const eng::Vec3 v = c.projector.toView(s.position);
        const float h = Particles::SPARK_SIZE * 0.5f;
        // The corners are offset after the move to the camera frame, so the square faces the
        // camera whichever way it looks.
        const ViewVertex q0{v + eng::Vec3{-h, h, 0}, color, 0, 0}, q1{v + eng::Vec3{h, h, 0}, color, 1, 0},
            q2{v + eng::Vec3{h, -h, 0}, color, 1, 1}, q3{v + eng::Vec3{-h, -h, 0}, color, 0, 1};
        std::vector<ScreenVertex> tris;
        c.projector.addTriangle({q0, q1, q2}, false, tris);
        c.projector.addTriangle({q0, q2, q3}, false, tris);
        if (!c.projector.onScreen(tris)) continue;
        DrawItem item;
        item.sortingOrder = 1000; // over the scene it bursts from
        item.depth = v.z;
        // The largest value there is, so at equal order and depth a spark draws after the scene's
        // objects.
        item.created = ~uint64_t(0);
        item.triangles = std::move(tris);
        c.items.push_back(std::move(item));
    }
}

// ---- passes ----------------------------------------------------------------------------------------------

bool drawsBefore(const DrawItem& a, const DrawItem& b) {
    // Lower sorting order first whatever the depth: order 0 at depth 5 draws before order 1 at
    // depth 10. Within one order, depth 10 draws before depth 5, so nearer items paint over
    // farther ones.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.created < b.created;
}

DrawPass buildPass(const eng::World& world, const eng::Camera& camera, Facts& facts, const Particles* particles) {
    DrawPass pass;
    pass.clear = camera.clear == eng::CameraClear::Color;
    pass.background = camera.background;
    const Projector projector(camera, facts);
    Context c{projector, facts, pass.items, 0};
    for (const auto& owned : world.objects()) {
        const eng::Object& o = *owned;
        // Counted before the skip below, so an object has the same number in every camera's pass,
        // whatever that camera leaves out.
        ++c.created;
        if (!eng::inLayerMask(o.layer, camera.cullingMask) || !o.activeInHierarchy()) continue;
        // Remembered so that the end of the loop can tell whether this object added anything.
        const std::size_t before = pass.items.size();
        auto* s = o.get<eng::SpriteRenderer>();
        auto* m = o.get<eng::MeshRenderer>();
        auto* t = o.get<eng::TextBox>();
        // Items of one object share its creation number, so at equal order and depth the stable
        // sort keeps the order of these calls: sprite, mesh, text, line. Text therefore lands on
        // top of its own sprite.
        if (s && s->enabled()) addSprite(c, o, *s);
        if (m && m->enabled()) addMesh(c, o, *m);
        if (t && t->enabled()) addText(c, o, *t);
        if (auto* l = o.get<eng::LineRenderer>(); l && l->enabled()) addLine(c, *l);
        // Compares what was really added, not which components exist, so a target whose renderers
        // were disabled or transparent counts as bare. The camera must also take hits on this
        // layer.
        if (pass.items.size() == before && eng::inLayerMask(o.layer, camera.hitMask())) addTapTarget(c, o);
    }
    if (particles) addSparks(c, *particles, camera.cullingMask);
    std::stable_sort(pass.items.begin(), pass.items.end(), drawsBefore);
    return pass;
}

} // namespace

// "ui/icons/coin" gives "coin"; a name without a slash comes back whole, and one that ends in a
// slash gives an empty label.
std::string labelOf(const std::string& picture) {
    const std::size_t slash = picture.rfind('/');
    return slash == std::string::npos ? picture : picture.substr(slash + 1);
}

std::vector<DrawPass> buildDrawList(const eng::World& world, const Particles* particles) {
    std::vector<const eng::Camera*> cameras;
    for (const auto& o : world.objects())
        if (auto* cam = o->get<eng::Camera>(); cam && cam->isActiveAndEnabled()) cameras.push_back(cam);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const eng::Camera* a, const eng::Camera* b) { return a->depth < b->depth; });
    // Shared by the passes, so a second camera reuses the matrices of the first, and dropped on
    // return, so the next frame sees moved objects afresh.
    Facts facts;
    std::vector<DrawPass> passes;
    for (const eng::Camera* cam : cameras) passes.push_back(buildPass(world, *cam, facts, particles));
    return passes;
}

} // namespace desktop
