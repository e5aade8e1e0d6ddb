#pragma once

#include "base/math.h"
#include "engine/render/bitmap.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Sprite;
class Texture;

/// The vertex colour that tints a texture. Colours are premultiplied, so light is simply colour without alpha, and
/// additive and ordinary sprites share one blend mode and one draw call. Inline, as particles ask for one or two each.
///
/// All four channels at once. Each is clamped to 0..1, not-a-number giving 0 (the maximum takes its second operand when
/// the first is not a number), then scaled to 255 and rounded by adding a half and truncating.
///
/// What a tint multiplies by its alpha: the colour, and in the fourth lane whether it covers (1) or adds light (0).
/// Those who tint many pieces of one colour in alphas of their own, such as the particles of a system as they fade,
/// find it once and give it to the `Tint` below.
inline __m128 TintChannels(base::Color color, bool additive) {
    return _mm_setr_ps(color.r, color.g, color.b, additive ? 0.f : 1.f);
}
inline Pixel Tint(__m128 channels, float alpha) {
    channels = _mm_mul_ps(channels, _mm_set1_ps(base::Clamp01(alpha)));
    channels = _mm_min_ps(_mm_max_ps(channels, _mm_setzero_ps()), _mm_set1_ps(1.f));
    channels = _mm_add_ps(_mm_mul_ps(channels, _mm_set1_ps(255.f)), _mm_set1_ps(0.5f));
    const __m128i words = _mm_packs_epi32(_mm_cvttps_epi32(channels), _mm_setzero_si128());
    return std::bit_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}
inline Pixel Tint(base::Color color, bool additive = false) {
    return Tint(TintChannels(color, additive), color.a);
}

struct Vertex {
    base::Vec2 position;
    base::Vec2 uv;
    Pixel color;
};

/// The texture coordinates of a rectangle's top left and bottom right corners.
struct UvRect {
    base::Vec2 topLeft{0, 0};
    base::Vec2 bottomRight{1, 1};

    /// The coordinates of the point at `fraction` of the rectangle, with (0, 0) at its bottom left.
    base::Vec2 At(base::Vec2 fraction) const {
        return {topLeft.x + (bottomRight.x - topLeft.x) * fraction.x,
                bottomRight.y + (topLeft.y - bottomRight.y) * fraction.y};
    }
};

/// One frame's triangles in painting order. Callers add them in the space of the current view (world or canvas, y up);
/// the list keeps them in window pixels and joins those that share a texture and a clip into one draw call. Geometry
/// may also join an earlier call of its texture when nothing painted since then overlaps it, which leaves the picture
/// as it was: an enemy's body and its sparks, on two atlases, then cost two calls for the whole crowd and not two each.
/// Light (geometry whose vertices all have no alpha) only adds to what lies below it, so light may also pass over other
/// light on its way to an earlier call: a dome that flashes and sparks at every hit still costs two calls in all.
/// A null texture draws plain colour.
class DrawList {
public:
    struct Batch {
        const Texture* texture = nullptr;
        std::optional<PixelRect> clip;
        /// Where the batch lies in `Vertices()` and `Indices()`.
        int firstVertex = 0;
        int vertexCount = 0;
        /// The indices count from `firstVertex`.
        int firstIndex = 0;
        int indexCount = 0;
        /// The batch's own vertices and indices, where the list keeps them, with the indices counting from the first
        /// of `vertices`. Painting reads these, so that a frame's geometry is never copied once more.
        std::span<const Vertex> vertices;
        std::span<const int> indices;
    };

    /// Empties the list and keeps its memory.
    void Clear();

    /// Sets the mapping from the callers' space to window pixels, which count from the top left.
    void SetView(const base::Affine& toPixels) { _view = toPixels; }
    const base::Affine& View() const { return _view; }

    /// Confines what follows to `area` of the current view, within any clip already in force.
    void PushClip(const base::Rect& area);
    void PopClip();

    /// The corners go round the quad, in either direction.
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    /// `indices` count from the first of `vertices`, three to a triangle.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// A ribbon: the vertices come in pairs, one for each edge.
    void AddStrip(const Texture* texture, std::span<const Vertex> vertices);

    /// `area` is in the local space that `transform` carries into the view.
    [[gnu::always_inline]] void AddRect(const Texture* texture, const base::Affine& transform, const base::Rect& area,
                                        const UvRect& uv, Pixel color) {
        const FourPoints local = FourPoints::CornersOf(transform, area);
        const FourPoints pixels(_view, local.xs, local.ys);
        PutRect(texture, pixels.xs, pixels.ys, uv, color);
    }
    /// As `AddRect`, with `toPixels` carrying `area` straight to window pixels. A caller that adds many rectangles in
    /// one space composes the view into that space once (`View() * space`) and so maps each corner once, not twice.
    void AddRectInPixels(const Texture* texture, const base::Affine& toPixels, const base::Rect& area, const UvRect& uv,
                         Pixel color);
    /// Texture coordinates clamped to the texture, as SDL takes them (see `Mapped`). A caller that adds many rectangles
    /// of one sprite clamps its coordinates once, not for each rectangle.
    struct ClampedUv {
        base::Vec2 topLeft;
        base::Vec2 bottomRight;
    };
    static ClampedUv Clamped(const UvRect& uv) {
        return {{base::Clamp01(uv.topLeft.x), base::Clamp01(uv.topLeft.y)},
                {base::Clamp01(uv.bottomRight.x), base::Clamp01(uv.bottomRight.y)}};
    }
    void AddRectInPixels(const Texture* texture, const base::Affine& toPixels, const base::Rect& area,
                         const ClampedUv& uv, Pixel color);
    /// As `AddRectInPixels` of `first` and then of `second`, such as a particle and the white core on top of it, with
    /// the call found once for both. Their colours' alphas are both zero or neither, so that both are light or neither.
    void AddTwoRectsInPixels(const Texture* texture, const base::Affine& toPixels, const ClampedUv& uv,
                             const base::Rect& first, Pixel firstColor, const base::Rect& second, Pixel secondColor);

    /// A transform held in two registers, for a caller that makes one for each of many pieces: the axes as (xAxis.x,
    /// xAxis.y, yAxis.x, yAxis.y), the origin in the two low lanes. Made and read in registers, it never passes through
    /// memory, where the stores of its parts and a wider load across them would stall the processor at every piece.
    struct PackedAffine {
        __m128 axes;
        __m128 origin;

        /// Read a vector at a time, the way that a transform just written is stored: a load that took parts of two
        /// stores would wait for both.
        static PackedAffine Of(const base::Affine& transform) {
            return {_mm_movelh_ps(Load(transform.xAxis), Load(transform.yAxis)), Load(transform.origin)};
        }
        /// `Affine::operator*` of this and the transform whose axes are packed in `innerAxes` and whose origin is in
        /// the two low lanes of `innerOrigin`: the same sums in the same order.
        PackedAffine Then(__m128 innerAxes, __m128 innerOrigin) const {
            const __m128 xColumn = _mm_movelh_ps(axes, axes), yColumn = _mm_movehl_ps(axes, axes);
            const __m128 xs = _mm_shuffle_ps(innerAxes, innerAxes, _MM_SHUFFLE(2, 2, 0, 0));
            const __m128 ys = _mm_shuffle_ps(innerAxes, innerAxes, _MM_SHUFFLE(3, 3, 1, 1));
            const __m128 point = _mm_add_ps(
                _mm_add_ps(_mm_mul_ps(xColumn, Lane<0>(innerOrigin)), _mm_mul_ps(yColumn, Lane<1>(innerOrigin))),
                origin);
            return {_mm_add_ps(_mm_mul_ps(xColumn, xs), _mm_mul_ps(yColumn, ys)), point};
        }
        /// A point in the two low lanes, read straight from memory.
        static __m128 Load(const base::Vec2& point) {
            return _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&point));
        }
    };
    /// As the calls above, with the transform packed.
    void AddRectInPixels(const Texture* texture, const PackedAffine& toPixels, const base::Rect& area,
                         const ClampedUv& uv, Pixel color);
    void AddTwoRectsInPixels(const Texture* texture, const PackedAffine& toPixels, const ClampedUv& uv,
                             const base::Rect& first, Pixel firstColor, const base::Rect& second, Pixel secondColor);
    /// Stretches the whole sprite over `area`. No sprite draws nothing.
    void AddSprite(Sprite sprite, const base::Affine& transform, const base::Rect& area, Pixel color);
    /// Stretches only the sprite's middle. A pixel of its border takes `borderScale` local units, or less where
    /// `area` is too small for that.
    void AddSliced(Sprite sprite, const base::Affine& transform, const base::Rect& area, Pixel color,
                   float borderScale = 1);

    /// The vertices and indices of all batches, in the order of the batches, each batch's vertices together. They are
    /// put together when asked for, which copies the whole frame: what paints reads each batch's own instead.
    std::span<const Vertex> Vertices() const { return Joined()._vertices; }
    std::span<const int> Indices() const { return Joined()._indices; }
    /// Valid until the list next changes.
    std::span<const Batch> Batches() const { return Sealed(); }
    /// How many vertices the list has memory for, over all its calls.
    std::size_t VertexRoom() const;

private:
    /// A few rectangles in window pixels that together hold some geometry. Each side is kept in an array of its own,
    /// so that all the rectangles are tested at once, four to an instruction.
    struct Areas {
        static constexpr int kMax = 6;
        static constexpr int kRoom = 8;

        std::array<float, kRoom> left{}, bottom{}, right{}, top{};
        int count = 0;
        /// The one that took in the last rectangle.
        int last = 0;

        bool Overlaps(const base::Rect& rect) const;
        /// Around all the rectangles: a rectangle inside out, which overlaps nothing, where there are none.
        base::Rect Bounds() const;
        /// Takes `rect` in as an area of its own, or into the area that grows the least. Most pieces of a crowd fall
        /// inside an area that they have already grown, often the one that the piece before them fell in, which is
        /// tried here before any call.
        [[gnu::always_inline]] void Cover(const base::Rect& rect) {
            if (count == 0 || !Holds(last, rect)) CoverElsewhere(rect);
        }

        /// The test goes without branches, as its outcome is hard to foretell.
        bool Holds(int area, const base::Rect& rect) const {
            const bool fromLeft = left[area] <= rect.min.x, fromBottom = bottom[area] <= rect.min.y;
            const bool toRight = right[area] >= rect.max.x, toTop = top[area] >= rect.max.y;
            return fromLeft & fromBottom & toRight & toTop;
        }
        void CoverElsewhere(const base::Rect& rect);
    };

    /// A draw call while the list is being filled. Its vertices and indices are kept apart from those of the other
    /// calls, with the indices counting from its first vertex, so that sealing the list only puts the calls together.
    struct OpenBatch {
        const Texture* texture;
        std::optional<PixelRect> clip;
        /// What of the call is not light, and everything added to it. Until the first light comes, both have taken in
        /// the same rectangles, so only the first is kept: most calls hold no light, and each piece is then covered
        /// once, not twice.
        Areas solid;
        Areas all;
        bool hasLight = false;

        const Areas& All() const { return hasLight ? all : solid; }
        [[gnu::always_inline]] void Cover(const base::Rect& bounds, bool isLight) {
            if (!isLight) {
                solid.Cover(bounds);
                if (hasLight) all.Cover(bounds);
                return;
            }
            if (!hasLight) {
                all = solid;
                hasLight = true;
            }
            all.Cover(bounds);
        }
    };

    /// A growing array that hands out room for more values at the cost of a comparison: unlike a vector's, its room
    /// is filled only when it grows, which is rare, as it keeps its memory from frame to frame.
    template <typename T>
    class Buffer {
    public:
        /// Room at the end for `count` more values, which the caller sets.
        T* Extend(std::size_t count) {
            if (_size + count > _capacity) [[unlikely]]
                Grow(_size + count);
            T* room = _values.get() + _size;
            _size += count;
            return room;
        }
        void Clear() { _size = 0; }
        std::size_t Size() const { return _size; }
        std::size_t Capacity() const { return _capacity; }
        bool HasRoom(std::size_t count) const { return _size + count <= _capacity; }
        const T* Data() const { return _values.get(); }
        /// Trades memory with `other`, which has more room and no more values than this has room for: each keeps its
        /// own values. `spare` holds `other`'s on the way.
        void TradeRoomWith(Buffer& other, std::vector<T>& spare) {
            spare.assign(other.Data(), other.Data() + other._size);
            std::copy_n(Data(), _size, other._values.get());
            std::copy(spare.begin(), spare.end(), _values.get());
            std::swap(_values, other._values);
            std::swap(_capacity, other._capacity);
        }

    private:
        [[gnu::noinline]] void Grow(std::size_t least) {
            _capacity = std::max({least, 2 * _capacity, std::size_t{64}});
            std::unique_ptr<T[]> bigger = std::make_unique<T[]>(_capacity);
            std::copy_n(_values.get(), _size, bigger.get());
            _values = std::move(bigger);
        }

        std::unique_ptr<T[]> _values;
        std::size_t _size = 0;
        std::size_t _capacity = 0;
    };

    /// Kept from frame to frame, one for each call, so that filling the list rarely allocates. Most calls hold
    /// nothing but quads, whose indices all follow one pattern: such a call stores none, and `Batches()` gives it a
    /// share of one list of the pattern. Its first piece of another shape stores the quads' indices before its own.
    struct Storage {
        Buffer<Vertex> vertices;
        Buffer<int> indices;
        bool holdsOnlyQuads = true;
    };

    struct JoinedGeometry {
        std::vector<Vertex> _vertices;
        std::vector<int> _indices;
    };

    /// Room for `count` more vertices at the end of `storage`'s.
    [[gnu::always_inline]] Vertex* ExtendVertices(Storage& storage, std::size_t count) {
        if (!storage.vertices.HasRoom(count)) [[unlikely]]
            TradeForVertexRoom(storage, storage.vertices.Size() + count);
        return storage.vertices.Extend(count);
    }
    /// The batches of a frame need not come in the order of the last, so the memory that a large call needed then may
    /// now lie with a small one. A call that outgrows its memory takes the least of another's that holds `least`,
    /// where its own can take the other's values in exchange; only where none can is memory taken anew, which the
    /// system must then find pages for in the middle of a frame.
    [[gnu::noinline]] void TradeForVertexRoom(Storage& storage, std::size_t least);
    /// Adds the vertices to the batch that they may join, or to a new one, and returns the index of the first within
    /// that batch, which becomes the current one.
    int AddVertices(const Texture* texture, std::span<const Vertex> vertices);
    /// The batch that geometry within `bounds` joins, which becomes the current one: an earlier one where that leaves
    /// the picture as it is, or else a new one.
    Storage& StorageFor(const Texture* texture, const base::Rect& bounds, bool isLight);
    /// Where a piece goes on with the last batch, which is most of them, it skips the look back.
    Storage& StorageOfLast(const base::Rect& bounds, bool isLight);
    /// The earlier batch that the last piece to look back joined, past later batches of other textures, with what
    /// those later batches cover. While they stay as they are, a piece of the batch's texture and clip that lies clear
    /// of all of that joins the same batch without the look back: ribbons and particles that paint over sprites of
    /// another atlas join an earlier call piece after piece.
    struct LastJoin {
        int batch = -1;
        /// The bounds of what the later batches hold, and of what of that is not light.
        base::Rect laterAll;
        base::Rect laterSolid;
    };
    /// Joins batch `batch` where the look back would, and remembers it for the next piece.
    Storage& Join(int batch, const base::Rect& bounds, bool isLight);
    /// The clip in force, and whether the last batch was made under it.
    std::optional<PixelRect> CurrentClip() const {
        return _clips.empty() ? std::nullopt : std::optional(_clips.back());
    }
    void NoteClipChange() { _lastHasClip = !_open.empty() && _open.back().clip == CurrentClip(); }
    /// `Affine::Point` of four points at once, with the same sums in the same order.
    struct FourPoints {
        __m128 xs, ys;

        /// The corners of `area` from the bottom left round to the top left.
        static FourPoints CornersOf(const base::Affine& transform, const base::Rect& area) {
            return {transform, _mm_setr_ps(area.min.x, area.max.x, area.max.x, area.min.x),
                    _mm_setr_ps(area.min.y, area.min.y, area.max.y, area.max.y)};
        }

        static FourPoints CornersOf(const PackedAffine& transform, const base::Rect& area) {
            return {transform, _mm_setr_ps(area.min.x, area.max.x, area.max.x, area.min.x),
                    _mm_setr_ps(area.min.y, area.min.y, area.max.y, area.max.y)};
        }

        FourPoints(const PackedAffine& transform, __m128 x, __m128 y)
            : xs(_mm_add_ps(_mm_add_ps(_mm_mul_ps(Lane<0>(transform.axes), x), _mm_mul_ps(Lane<2>(transform.axes), y)),
                            Lane<0>(transform.origin))),
              ys(_mm_add_ps(_mm_add_ps(_mm_mul_ps(Lane<1>(transform.axes), x), _mm_mul_ps(Lane<3>(transform.axes), y)),
                            Lane<1>(transform.origin))) {}
        FourPoints(const base::Affine& transform, __m128 x, __m128 y) : FourPoints(PackedAffine::Of(transform), x, y) {}
    };

    /// Lane `kLane` of `v` in all four.
    template <int kLane>
    static __m128 Lane(__m128 v) {
        return _mm_shuffle_ps(v, v, _MM_SHUFFLE(kLane, kLane, kLane, kLane));
    }
    /// The bounds of four points in window pixels, given two to a register (x, y, x, y).
    static base::Rect BoundsOf(__m128 xy01, __m128 xy23) { return BoundsOf(xy01, xy23, xy01, xy23); }
    /// The bounds of points whose least coordinates are among `low01` and `low23` and whose greatest among `high01` and
    /// `high23`, two to a register.
    static base::Rect BoundsOf(__m128 low01, __m128 low23, __m128 high01, __m128 high23);
    /// Adds a rectangle whose corners, from the bottom left round to the top left, are already in window pixels: their
    /// x in `xs` and their y in `ys`, one to a lane. `uv` is a `ClampedUv`, or a `UvRect` that is clamped here once the
    /// batch is found, as finding it needs the registers.
    template <class Uv>
    [[gnu::always_inline]] void PutRect(const Texture* texture, __m128 xs, __m128 ys, const Uv& uv, Pixel color);
    /// Writes a rectangle's four vertices, its corners given two to a register (x, y, x, y).
    [[gnu::always_inline]] static void PutCorners(Vertex* vertices, __m128 xy01, __m128 xy23, const ClampedUv& uv,
                                                  Pixel color);
    static const ClampedUv& Clamped(const ClampedUv& uv) { return uv; }
    /// In window pixels, with texture coordinates that SDL takes: it refuses a whole batch for one coordinate that
    /// rounding has pushed off the texture.
    Vertex Mapped(const Vertex& vertex) const {
        return {_view.Point(vertex.position), {base::Clamp01(vertex.uv.x), base::Clamp01(vertex.uv.y)}, vertex.color};
    }
    /// Adds `indices`, which count from `first`, to the current batch.
    void AddIndices(int first, std::span<const int> indices);
    /// Two triangles of the four vertices from `first` on, where the batch stores its indices.
    static void AddQuadIndices(Storage& storage, int first) {
        int* indices = storage.indices.Extend(6);
        for (const int corner : {0, 1, 2, 0, 2, 3}) *indices++ = first + corner;
    }
    /// Before a piece other than a quad goes into a batch that has held only quads.
    static void StoreIndicesOfQuads(Storage& storage);
    /// The batch that geometry of this texture and clip within `bounds` can join without changing the picture.
    std::optional<int> BatchToJoin(const Texture* texture, const std::optional<PixelRect>& clip,
                                   const base::Rect& bounds, bool isLight) const;
    /// Lists the batches, once after each change.
    const std::vector<Batch>& Sealed() const;
    /// Copies the batches' geometry together, once after each change.
    const JoinedGeometry& Joined() const;

    base::Affine _view;
    std::vector<PixelRect> _clips;
    std::vector<OpenBatch> _open;
    /// As many as there have ever been batches; those past `_open.size()` are empty.
    std::vector<Storage> _storage;
    Storage* _current = nullptr;
    LastJoin _lastJoin;
    /// The last batch has the clip in force, so a piece of its texture goes on with it.
    bool _lastHasClip = false;
    /// The vertices of the piece being added, in window pixels. It only grows.
    std::vector<Vertex> _mapped;
    /// The vertices of a call whose memory another takes, while they move.
    std::vector<Vertex> _traded;

    mutable bool _isSealed = true;
    mutable bool _isJoined = true;
    mutable std::vector<Batch> _batches;
    mutable JoinedGeometry _joined;
    /// The indices of as many quads as the largest batch of only quads has held.
    mutable std::vector<int> _quadIndices;
};

inline base::Rect DrawList::BoundsOf(__m128 low01, __m128 low23, __m128 high01, __m128 high23) {
    const __m128 low = _mm_min_ps(low01, low23), high = _mm_max_ps(high01, high23);
    const __m128 least = _mm_min_ps(low, _mm_movehl_ps(low, low));
    const __m128 most = _mm_max_ps(high, _mm_movehl_ps(high, high));
    base::Rect bounds;
    _mm_storel_pi(reinterpret_cast<__m64*>(&bounds.min), least);
    _mm_storel_pi(reinterpret_cast<__m64*>(&bounds.max), most);
    return bounds;
}

[[gnu::always_inline]] inline DrawList::Storage& DrawList::StorageOfLast(const base::Rect& bounds, bool isLight) {
    // What the last batch covers grows, so what lies above a remembered join has changed.
    _lastJoin.batch = -1;
    _open.back().Cover(bounds, isLight);
    _isSealed = false;
    _current = &_storage[_open.size() - 1];
    return *_current;
}

// The same sums as `AddQuad`'s for a quad of one colour, with the texture coordinates clamped once and not at each
// corner, and the vertices written straight into their batch.
template <class Uv>
[[gnu::always_inline]] inline void DrawList::PutRect(const Texture* texture, __m128 xs, __m128 ys, const Uv& uv,
                                                     Pixel color) {
    const __m128 xy01 = _mm_unpacklo_ps(xs, ys), xy23 = _mm_unpackhi_ps(xs, ys);
    const base::Rect bounds = BoundsOf(xy01, xy23);
    const bool isLight = color.a == 0;
    Storage& storage = _lastHasClip && _open.back().texture == texture ? StorageOfLast(bounds, isLight)
                                                                       : StorageFor(texture, bounds, isLight);
    const int first = static_cast<int>(storage.vertices.Size());
    const ClampedUv clamped = Clamped(uv);
    PutCorners(ExtendVertices(storage, 4), xy01, xy23, clamped, color);
    if (!storage.holdsOnlyQuads) AddQuadIndices(storage, first);
}

[[gnu::always_inline]] inline void DrawList::PutCorners(Vertex* vertices, __m128 xy01, __m128 xy23, const ClampedUv& uv,
                                                        Pixel color) {
    const base::Vec2 topLeft = uv.topLeft, bottomRight = uv.bottomRight;
    _mm_storel_pi(reinterpret_cast<__m64*>(&vertices[0].position), xy01);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&vertices[1].position), xy01);
    _mm_storel_pi(reinterpret_cast<__m64*>(&vertices[2].position), xy23);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&vertices[3].position), xy23);
    vertices[0].uv = {topLeft.x, bottomRight.y};
    vertices[1].uv = bottomRight;
    vertices[2].uv = {bottomRight.x, topLeft.y};
    vertices[3].uv = topLeft;
    // One store of the whole colour each, which the compiler would otherwise make byte by byte.
    const auto packed = std::bit_cast<std::uint32_t>(color);
    for (int i = 0; i < 4; ++i) std::memcpy(&vertices[i].color, &packed, sizeof(packed));
}

// Inline, as particles add one or two for each particle.
[[gnu::always_inline]] inline void DrawList::AddRectInPixels(const Texture* texture, const base::Affine& toPixels,
                                                             const base::Rect& area, const UvRect& uv, Pixel color) {
    AddRectInPixels(texture, toPixels, area, Clamped(uv), color);
}

[[gnu::always_inline]] inline void DrawList::AddRectInPixels(const Texture* texture, const base::Affine& toPixels,
                                                             const base::Rect& area, const ClampedUv& uv, Pixel color) {
    AddRectInPixels(texture, PackedAffine::Of(toPixels), area, uv, color);
}

[[gnu::always_inline]] inline void DrawList::AddRectInPixels(const Texture* texture, const PackedAffine& toPixels,
                                                             const base::Rect& area, const ClampedUv& uv, Pixel color) {
    const FourPoints pixels = FourPoints::CornersOf(toPixels, area);
    PutRect(texture, pixels.xs, pixels.ys, uv, color);
}

// The same batch as two calls would find: the second rectangle goes on with the batch that the first went to, unless
// it reaches beyond the first's bounds, which it rarely does, as a core lies inside its particle. The batch then
// covers the bounds of both, which two calls would have covered, if not quite in the same areas.
[[gnu::always_inline]] inline void DrawList::AddTwoRectsInPixels(const Texture* texture, const base::Affine& toPixels,
                                                                 const ClampedUv& uv, const base::Rect& first,
                                                                 Pixel firstColor, const base::Rect& second,
                                                                 Pixel secondColor) {
    AddTwoRectsInPixels(texture, PackedAffine::Of(toPixels), uv, first, firstColor, second, secondColor);
}

[[gnu::always_inline]] inline void DrawList::AddTwoRectsInPixels(const Texture* texture, const PackedAffine& toPixels,
                                                                 const ClampedUv& uv, const base::Rect& first,
                                                                 Pixel firstColor, const base::Rect& second,
                                                                 Pixel secondColor) {
    const FourPoints under = FourPoints::CornersOf(toPixels, first);
    const FourPoints over = FourPoints::CornersOf(toPixels, second);
    const __m128 xy01 = _mm_unpacklo_ps(under.xs, under.ys), xy23 = _mm_unpackhi_ps(under.xs, under.ys);
    const __m128 topXy01 = _mm_unpacklo_ps(over.xs, over.ys), topXy23 = _mm_unpackhi_ps(over.xs, over.ys);
    const base::Rect bounds = BoundsOf(_mm_min_ps(xy01, topXy01), _mm_min_ps(xy23, topXy23), _mm_max_ps(xy01, topXy01),
                                       _mm_max_ps(xy23, topXy23));
    const bool isLight = firstColor.a == 0;
    Storage& storage = _lastHasClip && _open.back().texture == texture ? StorageOfLast(bounds, isLight)
                                                                       : StorageFor(texture, bounds, isLight);
    const int at = static_cast<int>(storage.vertices.Size());
    Vertex* vertices = ExtendVertices(storage, 8);
    PutCorners(vertices, xy01, xy23, uv, firstColor);
    PutCorners(vertices + 4, topXy01, topXy23, uv, secondColor);
    if (storage.holdsOnlyQuads) return;
    AddQuadIndices(storage, at);
    AddQuadIndices(storage, at + 4);
}

}  // namespace engine
