#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

struct Element;

/// How a particle system emits and what its particles do. The template's attributes are named as these fields are, and
/// lengths are in the node's space, so scaling the node scales the whole effect.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 0;
    };

    // What painting reads comes first, then what each frame's update reads, then what only emitting reads. The system
    // keeps its per-frame state and its colour right before them, so that painting a system reads two lines of it
    // beyond the component's own, and updating one two as well, or three where it has particles to move.
    bool additive = true;
    /// Particles stay where they were emitted instead of moving with the node.
    bool world = false;
    /// The size of a white copy on top, as a fraction.
    float core = 0;
    /// When set, the sprite points the way it flies, and grows longer by the distance of this many seconds.
    std::optional<float> stretch;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Linear(0.5f, 1, 1, 0);
    Gradient colorOverLife;
    float delay = 0;
    int max = 256;

    float rate = 0;  ///< A second.
    /// How long it emits. Left out of a template, it lasts until the last burst has died.
    float duration = 1;
    float perUnit = 0;  ///< For each unit that the node travels.
    /// The speed falls by a factor of e this many times a second.
    float drag = 0;
    /// Degrees a second round the node.
    float orbit = 0;
    bool unscaled = false;
    /// A loop starts as if it had been running for a while.
    bool prewarm = false;
    bool loop = false;
    bool playOnEnable = true;
    /// Its particles go into one system that every instance of its template shares, which moves and draws them all in
    /// one pass, for effects that come by the hundred and stay where they were thrown, such as deaths. It holds for a
    /// template that emits in bursts alone and has no orbit, and for an instance that is neither turned nor scaled,
    /// keeps the template's colour and has no floor; the instance then holds no particles of its own and stops playing
    /// once its last burst is out. Others emit as usual.
    bool shared = false;
    base::Vec2 gravity;
    SharedList<Burst> bursts;
    float direction = 90;
    float spread = 360;

    /// How far from the centre a particle starts, along its direction.
    Interval radius;
    base::Vec2 box;

    Interval life{0.5f};
    Interval speed;
    /// The longer side of its sprite.
    Interval size{0.3f};
    Interval angle;
    Interval spin;

    /// Each particle picks one of each. Like the curves, these lists are shared by the instances of a template, so
    /// that emitting reads the copy that all of them read.
    SharedList<Sprite> sprites;
    SharedList<base::Color> colors;
};

bool ParseAttribute(std::string_view text, ParticleSettings::Burst& burst);

/// Sparks, smoke and flashes: many small sprites that fly, change and fade. In templates it is `<Particles>`. Rules
/// wait on it, so it runs without a picture too, and it never draws from the game's random source.
class alignas(64) ParticleSystem final : public Renderer {
    /// What each frame's update reads and writes of a particle, two to a line of memory.
    struct Particle {
        base::Vec2 position;
        base::Vec2 velocity;
        float age;
        float life;
        float angle;
        float spin;
    };
    /// What only painting reads of it.
    struct Look {
        /// The sprite's sides at the particle's size, before it grows over its life.
        base::Vec2 extent;
        /// Which way the sprite points, found once for one that neither spins nor stretches, as its angle never changes
        /// then. Zero, which is no direction, for the others.
        base::Vec2 axis;
        Sprite sprite;
    };
    /// The particles, each in two arrays with one count, which lie in one block of memory: the update walks the first
    /// alone. A third array in the block holds their colours once some particle has had one other than white, until
    /// they are cleared: most systems pick none, and their particles are then written and read without it. Whether it
    /// does is the system's to say, so that the particles take no more of its line than a pointer and two counts.
    class Particles {
    public:
        std::uint32_t Size() const { return _size; }
        bool Empty() const { return _size == 0; }
        Particle* Moving() { return reinterpret_cast<Particle*>(_memory.get()); }
        const Particle* Moving() const { return reinterpret_cast<const Particle*>(_memory.get()); }
        Look* Looks() { return reinterpret_cast<Look*>(_memory.get() + LooksAt(_capacity)); }
        const Look* Looks() const { return reinterpret_cast<const Look*>(_memory.get() + LooksAt(_capacity)); }
        base::Color* Colors() { return reinterpret_cast<base::Color*>(_memory.get() + ColorsAt(_capacity)); }
        const base::Color* Colors() const {
            return reinterpret_cast<const base::Color*>(_memory.get() + ColorsAt(_capacity));
        }
        /// Room for `count` in all, so that adding up to them takes no new block. The first block has room for what
        /// `expected` says the system holds at once, if that is more.
        template <class Expected>
        void Reserve(std::uint32_t count, Expected expected, bool hasColors) {
            if (count > _capacity) Grow(std::max(count, _capacity == 0 ? expected() : 2 * _capacity), hasColors);
        }
        /// Room for one more at the end, which the caller sets whole, colour too if they have colours.
        std::uint32_t Add(bool hasColors) {
            if (_size == _capacity) Grow(std::max(2 * _capacity, 8u), hasColors);
            return _size++;
        }
        /// Keeps the first `size`.
        void Truncate(std::uint32_t size) { _size = size; }

    private:
        static std::size_t LooksAt(std::uint32_t capacity) { return std::size_t{capacity} * sizeof(Particle); }
        static std::size_t ColorsAt(std::uint32_t capacity) {
            return LooksAt(capacity) + std::size_t{capacity} * sizeof(Look);
        }
        void Grow(std::uint32_t capacity, bool hasColors);

        /// Blocks start on a line of memory, so that a system of a particle or two reads one line of them, not two.
        static constexpr std::align_val_t kBlockAlignment{64};
        struct FreeBlock {
            void operator()(std::byte* block) const { ::operator delete[](block, kBlockAlignment); }
        };
        std::unique_ptr<std::byte[], FreeBlock> _memory;
        std::uint32_t _size = 0;
        std::uint32_t _capacity = 0;
    };
    // The block is freed without ending each particle's life first.
    static_assert(std::is_trivially_destructible_v<Particle> && std::is_trivially_destructible_v<Look> &&
                  std::is_trivially_destructible_v<base::Color>);
    static_assert(sizeof(Particle) % alignof(Look) == 0 && alignof(Look) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    static_assert((sizeof(Particle) + sizeof(Look)) % alignof(base::Color) == 0 && sizeof(Particles) == 16);

    // The system starts on a line of its own, so that what painting and each frame's update read lies in the three
    // lines after the component's first: the particles and the state of the cycle in the line of the renderer's own
    // fields, which is where the painter fetches ahead of drawing; then the colour and the settings that painting
    // reads; then those that the update reads.
    Particles _particles;
    bool _isPlaying = false;

public:
    /// While false it plays on, but nothing comes out.
    bool emitting = true;

private:
    /// Its position has been taken since it was last played: on the first frame after Play, by when whoever spawned it
    /// has put it in its place.
    bool _isPlaced = false;
    /// The particles have colours of their own, which tint them.
    bool _hasColors = false;
    float _time = 0;  ///< Into the cycle; negative during the delay.
    std::uint32_t _nextBurst = 0;
    float _owedByTime = 0;

public:
    /// Tints all particles, the living ones too.
    base::Color color;
    ParticleSettings settings;

private:
    // The first frame after Play writes this, and emitting reads the last of the settings, in one line.
    /// Where it was on the last frame, once it has been placed.
    base::Vec2 _lastPosition;
    /// Only a system that emits along the way keeps this, in the next line, which the others never touch.
    float _owedByDistance = 0;
    /// The element of a template whose instances share their particles, which names the system they share.
    const Element* _sharedKey = nullptr;

public:
    /// World-space particles bounce off the line through this node, on its upper side. Only their update reads it,
    /// in a line of its own.
    alignas(64) Ref<Node> floor;

    enum class Reach { Self, WithChildren };

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Draw(DrawList& list, base::Color tint) const override;

    /// Starts from the beginning. Particles that are still there fly on.
    void Play(Reach reach = Reach::WithChildren);
    /// Ends the emitting only.
    void Stop(Reach reach = Reach::WithChildren);
    /// Removes the particles only.
    void Clear(Reach reach = Reach::WithChildren);
    /// Still emitting, or some particle still lives.
    bool IsAlive(Reach reach = Reach::WithChildren) const;
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.Size()); }
    /// Asks for the first of the particles and of their looks, for a painter that knows which system it draws next: the
    /// looks are read by nothing else, and have often left the cache since they were emitted.
    void PrefetchDrawn() const {
        if (_particles.Empty()) return;
        __builtin_prefetch(_particles.Moving());
        __builtin_prefetch(_particles.Looks());
    }

    /// These work whether or not it is playing.
    void Emit(int count) { EmitAt(Position(), count); }
    void EmitAt(base::Vec2 worldPoint, int count = 1);

private:
    template <class Action>
    void ForEach(Reach reach, Action action);
    void Simulate(float deltaTime);
    void Move(float deltaTime);
    void Bounce(const Node& ground);
    void EmitOverTime(float deltaTime);
    void EmitOverDistance();
    void EmitBurstsUpTo(float time);
    /// The system that this one's particles go into now, if it shares them.
    ParticleSystem* SharedSystem(const base::Affine& space);
    /// Emits into this system's own particles, placed in `space`.
    void EmitIn(const base::Affine& space, int count);
    void MoveWithColors(float deltaTime);
    template <bool kHasColors>
    void MoveAll(float deltaTime);
    template <bool kHasColors, class Step>
    void MoveEach(Step step);
    /// The particles' colours, those so far white written the first time.
    base::Color* TakeColors();
    /// How a particle's sprite lies about its centre: the way that its width runs, and its sides.
    struct Placed {
        base::Vec2 axis;
        base::Vec2 size;
    };
    static Placed PlacementOf(const Particle& particle, const Look& look, std::optional<float> stretch, float growth);
};

}  // namespace engine
