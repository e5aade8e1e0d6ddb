/*
 * Collects geometry for a frame, already mapped to pixels, in batches that share a texture and a
 * clip. Each piece is mapped through the current view, its bounds and whether it only adds light
 * are worked out, and `StorageFor` finds the batch to append it to. A piece may join an older
 * batch only where it is clear of what was painted since, so the picture looks as if all were
 * painted in the order of the calls. `Sealed` then presents the batches as views of their storage,
 * and `Joined` copies them into single arrays. Adding to a batch breaks the seal, and `Clear`
 * starts again.
 */
#include "engine/render/draw_list.h"

#include "engine/assets/sprite.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

using base::Affine;
using base::Rect;
using base::Vec2;

namespace {

// Where the two do not meet, the size becomes 0 and not negative: spans 0 to 10 and 20 to 25 give
// left 20 and a width of max(0, 10 - 20) = 0.
PixelRect Intersection(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - top)};
}

/// The four lines that cut one axis of a nine-slice: where they fall in the area, and as fractions of the sprite.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> fraction;
};

Cuts CutAxis(float min, float max, float lowBorder, float highBorder, float spriteLength, float scale) {
    // Borders that do not fit are shrunk together until they meet. Two borders of 20 in a length
    // of 30 take the scale from 1 to 30 / 40 = 0.75, and the cuts fall at 0, 15, 15 and 30. The
    // fractions ignore the scale, as the whole border of the sprite is still shown. Without
    // borders the division would be by zero.
    if (const float borders = lowBorder + highBorder; borders > 0) scale = std::min(scale, (max - min) / borders);
    return {{min, min + lowBorder * scale, max - highBorder * scale, max},
            {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1}};
}

/// The least rectangle that holds both.
Rect Around(const Rect& first, const Rect& second) {
    return {glm::min(first.min, second.min), glm::max(first.max, second.max)};
}

}  // namespace

void DrawList::Clear() {
    _view = {};
    _clips.clear();
    // Storage belongs to a batch by index, so only as many as there were open batches can hold
    // anything. They stay in the list for the next batches to take over, and go back to implying
    // their indices.
    for (std::size_t batch = 0; batch < _open.size(); ++batch) {
        _storage[batch].vertices.Clear();
        _storage[batch].indices.Clear();
        _storage[batch].holdsOnlyQuads = true;
    }
    _open.clear();
    _current = nullptr;
    _lastJoin.batch = -1;
    // With no batch open there is no last one, and a flag left standing would send the next piece
    // to `_open.back()` of an empty list.
    _lastHasClip = false;
    _isSealed = false;
}

void DrawList::PushClip(const Rect& area) {
    // Far beyond any window, and small enough for the sums of `Intersection`.
    constexpr float kLimit = 1 << 24;
    const auto round = [&](float value) { return base::RoundToInt(base::Clamp(value, -kLimit, kLimit)); };
    // Two opposite corners are enough, and the minimum and maximum below put them in order when
    // the view flips an axis.
    const Vec2 a = _view.Point(area.min);
    const Vec2 b = _view.Point(area.max);
    const int left = round(std::min(a.x, b.x));
    const int top = round(std::min(a.y, b.y));
    PixelRect clip{left, top, round(std::max(a.x, b.x)) - left, round(std::max(a.y, b.y)) - top};
    // Judged by the area before mapping. Sorting the corners would otherwise turn an inverted
    // area, say from 10 to 4, into one 6 wide.
    if (area.Width() <= 0 || area.Height() <= 0) clip = {};
    // Each entry is already cut by those around it, so the top of the stack is the whole clip, and
    // popping brings the outer one back unchanged.
    _clips.push_back(_clips.empty() ? clip : Intersection(clip, _clips.back()));
    NoteClipChange();
}

void DrawList::PopClip() {
    _clips.pop_back();
    NoteClipChange();
}

// The corners are mapped four at once with the sums of `Mapped`, and their texture coordinates clamped as it clamps
// them: the maximum gives 0 for not-a-number, and +0 for -0.
void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    // All x in one register and all y in another, so that the view is applied to four corners at
    // once.
    const FourPoints pixels(
        _view, _mm_setr_ps(corners[0].position.x, corners[1].position.x, corners[2].position.x, corners[3].position.x),
        _mm_setr_ps(corners[0].position.y, corners[1].position.y, corners[2].position.y, corners[3].position.y));
    // Back to pairs, the way a vertex stores them: x0 y0 x1 y1, then x2 y2 x3 y3.
    const __m128 xy01 = _mm_unpacklo_ps(pixels.xs, pixels.ys), xy23 = _mm_unpackhi_ps(pixels.xs, pixels.ys);
    const base::Rect bounds = BoundsOf(xy01, xy23);
    // With alpha 0 in all corners, the blending only adds colour and covers nothing. `BatchToJoin`
    // lets such pieces pass over one another.
    const bool isLight = (corners[0].color.a | corners[1].color.a | corners[2].color.a | corners[3].color.a) == 0;
    Storage& storage = _lastHasClip && _open.back().texture == texture ? StorageOfLast(bounds, isLight)
                                                                       : StorageFor(texture, bounds, isLight);
    // Taken before the buffer grows, as this is where the quad's own vertices begin.
    const int first = static_cast<int>(storage.vertices.Size());
    const auto clamp = [](__m128 values) { return _mm_min_ps(_mm_max_ps(values, _mm_setzero_ps()), _mm_set1_ps(1.f)); };
    const __m128 uv01 = clamp(_mm_setr_ps(corners[0].uv.x, corners[0].uv.y, corners[1].uv.x, corners[1].uv.y));
    const __m128 uv23 = clamp(_mm_setr_ps(corners[2].uv.x, corners[2].uv.y, corners[3].uv.x, corners[3].uv.y));
    Vertex* vertices = ExtendVertices(storage, 4);
    // Each store writes two floats, one position or one uv, so x must be directly followed by y in
    // memory.
    _mm_storel_pi(reinterpret_cast<__m64*>(&vertices[0].position), xy01);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&vertices[1].position), xy01);
    _mm_storel_pi(reinterpret_cast<__m64*>(&vertices[2].position), xy23);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&vertices[3].position), xy23);
    _mm_storel_pi(reinterpret_cast<__m64*>(&vertices[0].uv), uv01);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&vertices[1].uv), uv01);
    _mm_storel_pi(reinterpret_cast<__m64*>(&vertices[2].uv), uv23);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&vertices[3].uv), uv23);
    for (int i = 0; i < 4; ++i) std::memcpy(&vertices[i].color, &corners[i].color, sizeof(Pixel));
    // As long as a batch holds quads alone, its indices follow from the number of vertices and are
    // left out. `Sealed` lends it the shared list.
    if (!storage.holdsOnlyQuads) AddQuadIndices(storage, first);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // `AddVertices` runs first, as its result is an argument, and the batch it chose is the
    // `_current` that `AddIndices` appends to. Without indices nothing would show, so no vertices
    // are added either.
    if (!indices.empty()) AddIndices(AddVertices(texture, vertices), indices);
}

// The vertices come in pairs, and each two neighbouring pairs span a quad. Fewer than four make no
// quad and are dropped.
void DrawList::AddStrip(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 4) return;
    const int first = AddVertices(texture, vertices);
    // The loop writes through a bare pointer, so this count must match it exactly. Six vertices
    // give (3 - 1) * 6 = 12 indices. A seventh changes neither number, and no triangle uses it.
    int* out = _current->indices.Extend((vertices.size() / 2 - 1) * 6);
    for (int i = first; i + 3 < first + std::ssize(vertices); i += 2) {
        *out++ = i;
        *out++ = i + 1;
        *out++ = i + 2;
        *out++ = i + 1;
        *out++ = i + 3;
        *out++ = i + 2;
    }
}

void DrawList::AddSprite(Sprite sprite, const Affine& transform, const Rect& area, Pixel color) {
    if (sprite) AddRect(sprite.GetTexture(), transform, area, sprite.Uv(), color);
}

void DrawList::AddSliced(Sprite sprite, const Affine& transform, const Rect& area, Pixel color, float borderScale) {
    // A sprite without slices is stretched over the area as a whole.
    if (!sprite.IsSliced()) return AddSprite(sprite, transform, area, color);
    if (area.Width() <= 0 || area.Height() <= 0) return;

    const SpriteBorder& border = sprite.Border();
    const Cuts columns = CutAxis(area.min.x, area.max.x, border.left, border.right, sprite.Size().x, borderScale);
    const Cuts rows = CutAxis(area.min.y, area.max.y, border.bottom, border.top, sprite.Size().y, borderScale);
    // The nine parts share their corners, so 16 vertices do where separate quads would take 36.
    std::array<Vertex, 16> grid;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            grid[row * 4 + column] = {transform.Point({columns.position[column], rows.position[row]}),
                                      sprite.Uv().At({columns.fraction[column], rows.fraction[row]}), color};
        }
    }
    const int first = AddVertices(sprite.GetTexture(), grid);
    std::array<int, 9 * 6> indices;
    for (int row = 0, i = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int corner = row * 4 + column;
            // From a part's lower corner, 1 is the next column, 4 the next row and 5 both. The
            // middle part starts at 1 * 4 + 1 = 5 and gives the triangles 5, 6, 10 and 5, 10, 9.
            for (const int offset : {0, 1, 5, 0, 5, 4}) indices[i++] = corner + offset;
        }
    }
    AddIndices(first, indices);
}

// Maps the vertices, appends them to a fitting batch, and returns where they start in that batch.
// The caller must add its indices before anything else is added, while `_current` is still this
// batch.
int DrawList::AddVertices(const Texture* texture, std::span<const Vertex> vertices) {
    // Mapped to pixels first, as their bounds choose the batch, then copied there in one go.
    if (_mapped.size() < vertices.size()) _mapped.resize(vertices.size());
    // Inside out on purpose: the first vertex replaces both corners.
    base::Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool isLight = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _mapped[i] = Mapped(vertices[i]);
        bounds.min = glm::min(bounds.min, _mapped[i].position);
        bounds.max = glm::max(bounds.max, _mapped[i].position);
        isLight &= vertices[i].color.a == 0;
    }
    Storage& storage = StorageFor(texture, bounds, isLight);
    // These vertices need not be quads, so the indices that the batch has implied so far are
    // written out. It has to happen before the new vertices are appended, as all that are stored
    // count as quads there.
    if (storage.holdsOnlyQuads) StoreIndicesOfQuads(storage);
    const std::size_t first = storage.vertices.Size();
    std::copy_n(_mapped.begin(), vertices.size(), ExtendVertices(storage, vertices.size()));
    return static_cast<int>(first);
}

[[gnu::always_inline]] inline DrawList::Storage& DrawList::Join(int batch, const base::Rect& bounds, bool isLight) {
    // The covered area must grow with the batch, or later pieces would be tested against too
    // little and could slip beneath this one.
    _open[batch].Cover(bounds, isLight);
    // Appending can move the buffers that the sealed batches point into, so they have to be made
    // again.
    _isSealed = false;
    _current = &_storage[batch];
    return *_current;
}

// Tries the cheapest way first: the last batch, then the older one joined most recently, then the
// full look back. If none will do, a new batch is opened.
DrawList::Storage& DrawList::StorageFor(const Texture* texture, const base::Rect& bounds, bool isLight) {
    // Most pieces go on with the batch of the piece before them.
    if (_lastHasClip && _open.back().texture == texture) return StorageOfLast(bounds, isLight);
    const std::optional<PixelRect> clip = CurrentClip();
    // No batch after the remembered one has its texture and clip, as the look back would have joined that one, and
    // none has been made since. So where the piece is clear of all that they cover, the look back would come to it.
    if (_lastJoin.batch >= 0) {
        const OpenBatch& remembered = _open[_lastJoin.batch];
        // The same margin of a pixel as in `BatchToJoin`, so that the shortcut does not join where
        // the look back would refuse.
        const base::Rect reach{bounds.min - Vec2(1), bounds.max + Vec2(1)};
        if (remembered.texture == texture && remembered.clip == clip &&
            !(isLight ? _lastJoin.laterSolid : _lastJoin.laterAll).Overlaps(reach))
            return Join(_lastJoin.batch, bounds, isLight);
    }
    const std::optional<int> joined = BatchToJoin(texture, clip, bounds, isLight);
    if (!joined) {
        _open.push_back({.texture = texture, .clip = clip});
        // A storage left from before `Clear` is taken up again, and one is added only when there
        // are more batches than storages.
        if (_storage.size() < _open.size()) _storage.emplace_back();
        _lastHasClip = true;
        return StorageOfLast(bounds, isLight);
    }
    if (*joined != _lastJoin.batch) {
        _lastJoin.batch = *joined;
        // The bounds of no areas are inside out, so joining them with others gives those others
        // unchanged.
        _lastJoin.laterAll = _lastJoin.laterSolid = Areas().Bounds();
        // Only batches after the joined one matter, as they are painted over it. Light and solid
        // pieces are kept apart because a light piece is tested against the solid ones alone.
        for (std::size_t later = *joined + 1; later < _open.size(); ++later) {
            _lastJoin.laterAll = Around(_lastJoin.laterAll, _open[later].All().Bounds());
            _lastJoin.laterSolid = Around(_lastJoin.laterSolid, _open[later].solid.Bounds());
        }
    }
    return Join(*joined, bounds, isLight);
}

std::size_t DrawList::VertexRoom() const {
    std::size_t room = 0;
    for (const Storage& storage : _storage) room += storage.vertices.Capacity();
    return room;
}

// Finds another batch's buffer with room for at least `least` vertices and trades with it, which
// can spare an allocation. If none qualifies, `storage` stays as it is.
void DrawList::TradeForVertexRoom(Storage& storage, std::size_t least) {
    Buffer<Vertex>* best = nullptr;
    for (Storage& other : _storage) {
        Buffer<Vertex>& room = other.vertices;
        // The trade goes both ways, so what the other buffer holds must fit the room it gets. If
        // this one has room for 100 and needs 400, a buffer of 500 holding 80 qualifies, but one
        // of 450 holding 120 does not.
        if (room.Capacity() < least || room.Size() > storage.vertices.Capacity()) continue;
        // The smallest that is large enough, so that big rooms stay free for bigger needs.
        if (!best || room.Capacity() < best->Capacity()) best = &room;
    }
    if (best) storage.vertices.TradeRoomWith(*best, _traded);
}

// Ends the implied indices of a batch by writing them out, six for each four vertices. From then
// on `AddQuad` stores its own.
void DrawList::StoreIndicesOfQuads(Storage& storage) {
    storage.holdsOnlyQuads = false;
    for (std::size_t first = 0; first < storage.vertices.Size(); first += 4)
        AddQuadIndices(storage, static_cast<int>(first));
}

void DrawList::AddIndices(int first, std::span<const int> indices) {
    int* out = _current->indices.Extend(indices.size());
    // The caller counts from its own first vertex, the batch from its start: with `first` at 8,
    // index 2 becomes 10.
    for (const int index : indices) *out++ = first + index;
}

namespace {

/// Four rectangles of `Areas`, from `first` on.
struct FourAreas {
    // One register for each side, so that a single comparison tests that side of four rectangles.
    __m128 left, bottom, right, top;

    FourAreas(const std::array<float, 8>& left, const std::array<float, 8>& bottom, const std::array<float, 8>& right,
              const std::array<float, 8>& top, int first)
        : left(_mm_loadu_ps(&left[first])),
          bottom(_mm_loadu_ps(&bottom[first])),
          right(_mm_loadu_ps(&right[first])),
          top(_mm_loadu_ps(&top[first])) {}
};

/// A bit for each of the first `count` of eight places.
int InUse(int count) {
    // For a count of 3 this is 8 - 1 = 7, the bits 0 to 2.
    return (1 << count) - 1;
}

}  // namespace

// Areas that only touch count as overlapping, as the comparisons include equality.
bool DrawList::Areas::Overlaps(const base::Rect& rect) const {
    const __m128 minX = _mm_set1_ps(rect.min.x), minY = _mm_set1_ps(rect.min.y);
    const __m128 maxX = _mm_set1_ps(rect.max.x), maxY = _mm_set1_ps(rect.max.y);
    int overlapping = 0;
    for (int first = 0; first < count; first += 4) {
        const FourAreas areas(left, bottom, right, top, first);
        const __m128 overlaps = _mm_and_ps(_mm_and_ps(_mm_cmple_ps(minX, areas.right), _mm_cmpge_ps(maxX, areas.left)),
                                           _mm_and_ps(_mm_cmple_ps(minY, areas.top), _mm_cmpge_ps(maxY, areas.bottom)));
        // The second group of four lands in bits 4 to 7, so a bit's place is the index of its
        // area.
        overlapping |= _mm_movemask_ps(overlaps) << first;
    }
    // Areas are loaded by fours, so places beyond `count` are compared as well, and whatever they
    // hold must not count.
    return (overlapping & InUse(count)) != 0;
}

base::Rect DrawList::Areas::Bounds() const {
    // With no areas the result stays inside out, which `StorageFor` relies on when it gathers
    // bounds.
    base::Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int area = 0; area < count; ++area) {
        bounds.min = glm::min(bounds.min, Vec2(left[area], bottom[area]));
        bounds.max = glm::max(bounds.max, Vec2(right[area], top[area]));
    }
    return bounds;
}

// Makes sure that some area holds `rect`. One that holds it already is enough, otherwise a free
// place takes it, and when all are taken the area that grows least is stretched over it.
void DrawList::Areas::CoverElsewhere(const base::Rect& rect) {
    const __m128 minX = _mm_set1_ps(rect.min.x), minY = _mm_set1_ps(rect.min.y);
    const __m128 maxX = _mm_set1_ps(rect.max.x), maxY = _mm_set1_ps(rect.max.y);
    int holding = 0;
    for (int first = 0; first < count; first += 4) {
        const FourAreas areas(left, bottom, right, top, first);
        const __m128 holds = _mm_and_ps(_mm_and_ps(_mm_cmple_ps(areas.left, minX), _mm_cmple_ps(areas.bottom, minY)),
                                        _mm_and_ps(_mm_cmpge_ps(areas.right, maxX), _mm_cmpge_ps(areas.top, maxY)));
        holding |= _mm_movemask_ps(holds) << first;
    }
    // The last that holds it, as each is tried in turn.
    if (holding &= InUse(count); holding != 0) {
        // The highest bit set is the last area: holding 0b0101 has a bit width of 3, so `last`
        // becomes 2.
        last = std::bit_width(static_cast<unsigned>(holding)) - 1;
        return;
    }
    if (count < kMax) {
        last = count++;
        left[last] = rect.min.x;
        bottom[last] = rect.min.y;
        right[last] = rect.max.x;
        top[last] = rect.max.y;
        return;
    }
    // The growth of each area's size when it takes `rect` in. The sides of the joined area are picked as glm::min and
    // glm::max pick them, the second operand of the instruction where the two are equal.
    std::array<float, kRoom> growths;
    // Four growths are stored at a time, so the array is sized by `kRoom`, and only the first
    // `kMax` are compared below.
    for (int first = 0; first < kMax; first += 4) {
        const FourAreas areas(left, bottom, right, top, first);
        const __m128 joinedSize = _mm_mul_ps(_mm_sub_ps(_mm_max_ps(maxX, areas.right), _mm_min_ps(minX, areas.left)),
                                             _mm_sub_ps(_mm_max_ps(maxY, areas.top), _mm_min_ps(minY, areas.bottom)));
        // An area of 10 by 10 that would become 20 by 10 grows by 200 - 100 = 100.
        const __m128 size = _mm_mul_ps(_mm_sub_ps(areas.right, areas.left), _mm_sub_ps(areas.top, areas.bottom));
        _mm_storeu_ps(&growths[first], _mm_sub_ps(joinedSize, size));
    }
    float leastGrowth = std::numeric_limits<float>::max();
    for (int i = 0; i < kMax; ++i) {
        // Of equal growths the first wins. If none compares as less, as with not-a-number, `last`
        // keeps the place used before, which is still a valid one.
        if (growths[i] < leastGrowth) {
            leastGrowth = growths[i];
            last = i;
        }
    }
    // The stretched area may also cover ground where nothing was painted. That can only make a
    // later test report an overlap too many, which costs a batch but keeps the painting order.
    left[last] = glm::min(left[last], rect.min.x);
    bottom[last] = glm::min(bottom[last], rect.min.y);
    right[last] = glm::max(right[last], rect.max.x);
    top[last] = glm::max(top[last], rect.max.y);
}

// Looks from the newest batch backwards for one with the same texture and clip. Joining it paints
// the piece before the batches passed on the way, so the search ends at the first that the piece
// might overlap.
std::optional<int> DrawList::BatchToJoin(const Texture* texture, const std::optional<PixelRect>& clip,
                                         const base::Rect& bounds, bool isLight) const {
    // Far enough back for a crowd whose members each paint on two or three atlases, and no further, as every step
    // costs a test for each piece of geometry. A pixel of margin, as edges that only touch may share a pixel. Light
    // passes over light, as adding is the same in any order, but over nothing else.
    constexpr int kLookBack = 8;
    const base::Rect reach{bounds.min - Vec2(1), bounds.max + Vec2(1)};
    for (int batch = static_cast<int>(_open.size()) - 1, steps = 0; batch >= 0 && steps < kLookBack; --batch, ++steps) {
        const OpenBatch& open = _open[batch];
        // Checked before the overlap, as geometry within one batch keeps its order and may lie
        // over itself.
        if (open.texture == texture && open.clip == clip) return batch;
        if ((isLight ? open.solid : open.All()).Overlaps(reach)) return std::nullopt;
    }
    return std::nullopt;
}

// Builds the batches on demand and keeps them until something is added. They point into the
// storages and the shared index list, so they must not be used after further drawing or `Clear`.
const std::vector<DrawList::Batch>& DrawList::Sealed() const {
    if (_isSealed) return _batches;
    _isSealed = true;
    // The joined copy was made from the old batches, so it lapses with them.
    _isJoined = false;
    _batches.clear();
    // The shared list first, so that it no longer moves once a batch points into it.
    std::size_t quadIndices = 0;
    for (std::size_t batch = 0; batch < _open.size(); ++batch) {
        if (_storage[batch].holdsOnlyQuads)
            quadIndices = std::max(quadIndices, _storage[batch].vertices.Size() / 4 * 6);
    }
    // The list is kept and only extended, as each quad's indices are the same in any batch. Index
    // 8 belongs to the second quad: 8 / 6 * 4 = 4, plus corner 2, gives vertex 6.
    for (std::size_t index = _quadIndices.size(); index < quadIndices; ++index) {
        constexpr std::array<int, 6> kCorners{0, 1, 2, 0, 2, 3};
        _quadIndices.push_back(static_cast<int>(index / 6 * 4) + kCorners[index % 6]);
    }
    int vertexEnd = 0, indexEnd = 0;
    for (std::size_t batch = 0; batch < _open.size(); ++batch) {
        const Storage& storage = _storage[batch];
        const std::span<const int> indices =
            storage.holdsOnlyQuads ? std::span<const int>(_quadIndices).first(storage.vertices.Size() / 4 * 6)
                                   : std::span<const int>(storage.indices.Data(), storage.indices.Size());
        const Batch& made = _batches.emplace_back(Batch{.texture = _open[batch].texture,
                                                        .clip = _open[batch].clip,
                                                        .firstVertex = vertexEnd,
                                                        .vertexCount = static_cast<int>(storage.vertices.Size()),
                                                        .firstIndex = indexEnd,
                                                        .indexCount = static_cast<int>(indices.size()),
                                                        .vertices = {storage.vertices.Data(), storage.vertices.Size()},
                                                        .indices = indices});
        // The running ends say where each batch will lie in `Joined`. Its own spans start at 0
        // regardless.
        vertexEnd += made.vertexCount;
        indexEnd += made.indexCount;
    }
    return _batches;
}

// Copies the sealed batches into one array of vertices and one of indices, at most once per seal.
const DrawList::JoinedGeometry& DrawList::Joined() const {
    const std::vector<Batch>& batches = Sealed();
    if (_isJoined) return _joined;
    _isJoined = true;
    // The batches lie end to end, so the end of the last one is the total.
    const std::size_t vertexCount = batches.empty() ? 0 : batches.back().firstVertex + batches.back().vertexCount;
    const std::size_t indexCount = batches.empty() ? 0 : batches.back().firstIndex + batches.back().indexCount;
    _joined._vertices.resize(vertexCount);
    _joined._indices.resize(indexCount);
    for (const Batch& batch : batches) {
        std::copy(batch.vertices.begin(), batch.vertices.end(), _joined._vertices.begin() + batch.firstVertex);
        // Indices are copied as they are and still count from their batch's `firstVertex`. After a
        // batch of 8 vertices, index 0 of the next one means vertex 8 of the joined array.
        std::copy(batch.indices.begin(), batch.indices.end(), _joined._indices.begin() + batch.firstIndex);
    }
    return _joined;
}

}  // namespace engine
