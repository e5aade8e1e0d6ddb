#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"

namespace engine {

/// A list of an element's attribute, shared by the instances made from it.
template <class T>
bool ParseAttribute(std::string_view text, SharedList<T>& list) {
    std::vector<T> values;
    const bool parsed = ParseAttribute(text, values);
    list = std::move(values);
    return parsed;
}

namespace {

using base::Vec2;

float Pick(base::Random& random, Interval interval) {
    return interval.At(random.Value());
}

template <class T>
T Pick(base::Random& random, const SharedList<T>& choices) {
    return choices.empty() ? T() : choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// `base::DirectionOf` with one call for the sine and the cosine, which are the same as those of their own calls.
Vec2 DirectionOf(float degrees) {
    // Into floats of their own, so that each is read back as it was written and not as half of a wider load.
    float sine, cosine;
    sincosf(degrees * base::kDegToRad, &sine, &cosine);
    return {cosine, sine};
}

Vec2 AxisOf(float degrees) {
    return degrees == 0.f ? base::kRight : DirectionOf(degrees);
}

/// A curve that is 1 everywhere, such as the default size over life, which leaves whatever it multiplies as it was.
bool IsOne(std::span<const Curve::Key> keys) {
    return keys.size() == 1 && keys[0].value == 1;
}

float ScaleOf(const base::Affine& transform) {
    return std::sqrt(std::abs(base::Cross(transform.xAxis, transform.yAxis)));
}

/// How many particles a system holds at once when it plays as its settings say: all its bursts, and what its rate keeps
/// alive. Its first block is made this size, so that one that plays as told never needs another, and a system of one
/// flash takes a line or two rather than the eight particles that the blocks start with otherwise.
std::uint32_t ExpectedCount(const ParticleSettings& settings) {
    double count = settings.rate > 0 ? std::ceil(double{settings.rate} * settings.life.max) + 1 : 0;
    for (const ParticleSettings::Burst& burst : settings.bursts) count += std::max(burst.count, 0);
    return static_cast<std::uint32_t>(std::clamp(count, 1.0, static_cast<double>(std::max(settings.max, 1))));
}

/// How many instances' particles a shared system has room for, up to a limit.
constexpr int kSharedBudget = 64;
constexpr int kMostShared = 8192;

/// Takes the whole particles out of a running total.
int TakeWhole(float& owed) {
    const int whole = base::FloorToInt(owed);
    owed -= static_cast<float>(whole);
    return whole;
}

void BindEmission(Binder& binder, ParticleSettings& settings) {
    binder.Field("delay", settings.delay);
    binder.Field("loop", settings.loop);
    binder.Field("prewarm", settings.prewarm);
    binder.Field("playOnEnable", settings.playOnEnable);
    binder.Field("shared", settings.shared);
    binder.Field("unscaled", settings.unscaled);
    binder.Field("world", settings.world);
    binder.Field("max", settings.max);
    binder.Field("burst", settings.bursts);
    binder.Field("rate", settings.rate);
    binder.Field("perUnit", settings.perUnit);
    binder.Field("direction", settings.direction);
    binder.Field("spread", settings.spread);
    binder.Field("radius", settings.radius);
    binder.Field("box", settings.box);
}

void BindParticles(Binder& binder, ParticleSettings& settings) {
    binder.Field("life", settings.life);
    binder.Field("speed", settings.speed);
    binder.Field("size", settings.size);
    binder.Field("angle", settings.angle);
    binder.Field("spin", settings.spin);
    binder.Field("gravity", settings.gravity);
    binder.Field("drag", settings.drag);
    binder.Field("orbit", settings.orbit);
    binder.Field("sprite", settings.sprites);
    binder.Field("colors", settings.colors);
    binder.Field("sizeOverLife", settings.sizeOverLife);
    binder.Field("alphaOverLife", settings.alphaOverLife);
    binder.Field("colorOverLife", settings.colorOverLife);
    binder.Field("stretch", settings.stretch);
    binder.Field("core", settings.core);
    binder.Field("additive", settings.additive);
}

/// What an element's attributes make of a particle system, read once for every element: the instances of an effect
/// that a burst builds are all bound from the same one, and reading its settings again is most of what building one
/// costs. Instances get copies, so that one can change its own.
struct BoundParticles {
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    base::Color color;
    bool emitting = true;
    ParticleSettings settings;
};

struct BoundByElement {
    std::unordered_map<const Element*, BoundParticles> bound;
    /// The systems that the instances of an element share, made on first use in the scene that is active then.
    std::unordered_map<const Element*, Ref<ParticleSystem>> shared;
};

/// Whether a template's settings let its instances share their particles.
bool CanShare(const ParticleSettings& settings) {
    return settings.shared && !settings.loop && settings.rate <= 0 && settings.perUnit <= 0 && settings.orbit == 0;
}

/// Neither turned nor scaled, so that its particles land in the world as they would in its own space.
bool IsUpright(const base::Affine& space) {
    constexpr float kSlack = 1e-4f;
    return std::abs(space.xAxis.x - 1) < kSlack && std::abs(space.xAxis.y) < kSlack &&
           std::abs(space.yAxis.x) < kSlack && std::abs(space.yAxis.y - 1) < kSlack;
}

}  // namespace

QS_COMPONENT_AS(ParticleSystem, "Particles");

bool ParseAttribute(std::string_view text, ParticleSettings::Burst& burst) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return ParseAttribute(text, burst.count);
    return ParseAttribute(text.substr(0, colon), burst.time) && ParseAttribute(text.substr(colon + 1), burst.count);
}

// Bind always meets a new system, so what it makes depends on the element alone. Its attributes stay marked as read
// from the first time.
void ParticleSystem::Bind(Binder& binder) {
    auto& bound = Engine::Service<BoundByElement>().bound;
    if (const auto known = bound.find(&binder.GetElement()); known != bound.end()) {
        const BoundParticles& made = known->second;
        sortingLayer = made.sortingLayer;
        sortingOrder = made.sortingOrder;
        color = made.color;
        emitting = made.emitting;
        settings = made.settings;
        if (CanShare(settings)) _sharedKey = known->first;
        return;
    }
    sortingLayer = "Particle";
    Renderer::Bind(binder);
    binder.Field("color", color);
    binder.Field("emitting", emitting);
    BindEmission(binder, settings);
    BindParticles(binder, settings);
    settings.duration = settings.life.max + (settings.bursts.empty() ? 0 : settings.bursts.back().time);
    binder.Field("duration", settings.duration);
    if (!(settings.duration > 0 && settings.life.min > 0))
        binder.GetElement().Fail("'duration' and 'life' must be above 0");
    bound.emplace(&binder.GetElement(), BoundParticles{sortingLayer, sortingOrder, color, emitting, settings});
    if (CanShare(settings)) _sharedKey = &binder.GetElement();
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play(Reach::Self);
}

void ParticleSystem::OnDisable() {
    Stop(Reach::Self);
    Clear(Reach::Self);
}

template <class Action>
void ParticleSystem::ForEach(Reach reach, Action action) {
    if (reach == Reach::Self) return action(*this);
    for (const Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) {
        system.WakeLateUpdate();
        system._isPlaying = true;
        system._time = -system.settings.delay;
        system._nextBurst = 0;
        system._owedByTime = 0;
        if (system.settings.perUnit > 0) system._owedByDistance = 0;
        system._isPlaced = false;
    });
}

void ParticleSystem::Stop(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) { system._isPlaying = false; });
}

void ParticleSystem::Clear(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) {
        system._particles.Truncate(0);
        system._hasColors = false;
    });
}

bool ParticleSystem::IsAlive(Reach reach) const {
    if (IsActiveAndEnabled() && (_isPlaying || !_particles.Empty())) return true;
    if (reach == Reach::Self) return false;
    const auto systems = GetComponentsInChildren<ParticleSystem>();
    return std::any_of(systems.begin(), systems.end(), [](const auto& system) { return system->IsAlive(Reach::Self); });
}

void ParticleSystem::LateUpdate() {
    constexpr int kPrewarmSteps = 20;
    // Most systems wait for their next play with nothing to move, and are not called until then.
    if (!_isPlaying && _particles.Empty()) return RestLateUpdate();
    if (_isPlaying && !_isPlaced) {
        _lastPosition = Position();
        _isPlaced = true;
        for (int step = 0; settings.prewarm && step < kPrewarmSteps; ++step)
            Simulate(settings.life.max / kPrewarmSteps);
    }
    Simulate(Time::DeltaTime(settings.unscaled ? Clock::Unscaled : Clock::Scaled));
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!_particles.Empty()) Move(deltaTime);
    if (_isPlaying && settings.perUnit > 0) EmitOverDistance();
    if (_isPlaying) EmitOverTime(deltaTime);
}

// Moves each particle and drops those that have lived their life in the same pass, the others keeping their order. The
// looks, and the colours if there are any, are read only to close a gap that a dropped one left.
template <bool kHasColors, class Step>
[[gnu::always_inline]] inline void ParticleSystem::MoveEach(Step step) {
    Particle* const moving = _particles.Moving();
    Look* const looks = _particles.Looks();
    base::Color* const colors = _particles.Colors();
    const std::uint32_t count = _particles.Size();
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        Particle& particle = moving[i];
        step(particle);
        if (particle.age >= particle.life) continue;
        if (kept != i) {
            moving[kept] = particle;
            looks[kept] = looks[i];
            if constexpr (kHasColors) colors[kept] = colors[i];
        }
        ++kept;
    }
    _particles.Truncate(kept);
}

// Only the particles there are are copied: the rest of the block is written by the emits that fill it, so a block
// that is never filled is never touched beyond them. The arrays' objects begin their lives with the block, as they are
// plain aggregates.
void ParticleSystem::Particles::Grow(std::uint32_t capacity, bool hasColors) {
    const std::size_t bytes = ColorsAt(capacity) + capacity * sizeof(base::Color);
    std::unique_ptr<std::byte[], FreeBlock> memory(static_cast<std::byte*>(::operator new[](bytes, kBlockAlignment)));
    auto* const moving = reinterpret_cast<Particle*>(memory.get());
    auto* const looks = reinterpret_cast<Look*>(memory.get() + LooksAt(capacity));
    auto* const colors = reinterpret_cast<base::Color*>(memory.get() + ColorsAt(capacity));
    std::copy_n(Moving(), _size, moving);
    std::copy_n(Looks(), _size, looks);
    if (hasColors) std::copy_n(Colors(), _size, colors);
    _memory = std::move(memory);
    _capacity = capacity;
}

base::Color* ParticleSystem::TakeColors() {
    if (!_hasColors) {
        std::fill_n(_particles.Colors(), _particles.Size(), base::Color::White());
        _hasColors = true;
    }
    return _particles.Colors();
}

template <bool kHasColors>
[[gnu::always_inline]] inline void ParticleSystem::MoveAll(float deltaTime) {
    const Vec2 centre = settings.world ? Position() : Vec2();
    const Vec2 fall = settings.gravity * deltaTime * (settings.world ? ScaleOf(GetNode()->World()) : 1);
    // Without drag the factor is e to the power of zero, which is exactly 1, and most systems have none.
    const float slowing = settings.drag == 0 ? 1.f : std::exp(-settings.drag * deltaTime);
    if (settings.orbit == 0) {
        // The same sums as below with no turn, which most systems have.
        MoveEach<kHasColors>([&](Particle& particle) {
            particle.age += deltaTime;
            particle.angle += particle.spin * deltaTime;
            particle.velocity = particle.velocity * slowing + fall;
            particle.position = centre + (particle.position - centre) + particle.velocity * deltaTime;
        });
    } else {
        const base::Affine turn = base::Affine::From({}, settings.orbit * deltaTime, {1, 1});
        MoveEach<kHasColors>([&](Particle& particle) {
            particle.age += deltaTime;
            particle.angle += particle.spin * deltaTime;
            particle.velocity = turn.Vector(particle.velocity * slowing + fall);
            particle.position = centre + turn.Vector(particle.position - centre) + particle.velocity * deltaTime;
        });
    }
    if (settings.world && floor) Bounce(*floor);
}

void ParticleSystem::Move(float deltaTime) {
    if (_hasColors) return MoveWithColors(deltaTime);
    MoveAll<false>(deltaTime);
}

// Apart, so that the moves of the many systems without colours keep to the registers that they need.
[[gnu::noinline]] void ParticleSystem::MoveWithColors(float deltaTime) {
    MoveAll<true>(deltaTime);
}

void ParticleSystem::Bounce(const Node& ground) {
    constexpr float kLiveliness = 0.45f;
    const Vec2 up = ground.Up();
    for (Particle& particle : std::span(_particles.Moving(), _particles.Size())) {
        const float height = base::Dot(particle.position - ground.Position(), up);
        if (height >= 0 || base::Dot(particle.velocity, up) >= 0) continue;
        particle.position -= up * height;
        particle.velocity = base::Reflect(particle.velocity, up) * kLiveliness;
        particle.spin *= kLiveliness;
    }
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    const float before = std::max(_time, 0.f);
    _time += deltaTime;
    if (_time < 0) return;
    if (emitting && settings.rate > 0) {
        _owedByTime += settings.rate * ((settings.loop ? _time : std::min(_time, settings.duration)) - before);
        Emit(TakeWhole(_owedByTime));
    }
    EmitBurstsUpTo(_time);
    // One that shares has nothing more to do once its last burst is out; its own particles, if it has any, move on.
    if (_sharedKey && _nextBurst >= settings.bursts.size()) {
        _isPlaying = false;
        return;
    }
    if (_time < settings.duration) return;
    _isPlaying = settings.loop && settings.duration > 0;
    if (!_isPlaying) return;
    _time = std::fmod(_time, settings.duration);
    _nextBurst = 0;
    EmitBurstsUpTo(_time);
}

void ParticleSystem::EmitBurstsUpTo(float time) {
    for (; _nextBurst < settings.bursts.size() && settings.bursts[_nextBurst].time <= time; ++_nextBurst) {
        if (emitting) Emit(settings.bursts[_nextBurst].count);
    }
}

void ParticleSystem::EmitOverDistance() {
    const Vec2 from = std::exchange(_lastPosition, Position());
    if (!emitting || _time < 0) return;
    _owedByDistance += settings.perUnit * base::Distance(from, Position());
    const int count = std::min(TakeWhole(_owedByDistance), settings.max);
    for (int i = 1; i <= count; ++i)
        EmitAt(base::Lerp(from, Position(), static_cast<float>(i) / static_cast<float>(count)));
}

void ParticleSystem::EmitAt(Vec2 worldPoint, int count) {
    if (count <= 0) return;
    if (_sharedKey) {
        base::Affine space = GetNode()->World();
        space.origin = worldPoint;
        if (ParticleSystem* shared = SharedSystem(space)) return shared->EmitIn(space, count);
    }
    base::Affine space = settings.world ? GetNode()->World() : base::Affine();
    space.origin = settings.world ? worldPoint : GetNode()->WorldToLocal(worldPoint);
    EmitIn(space, count);
}

ParticleSystem* ParticleSystem::SharedSystem(const base::Affine& space) {
    if (!IsUpright(space) || floor) return nullptr;
    Ref<ParticleSystem>& shared = Engine::Service<BoundByElement>().shared[_sharedKey];
    if (!shared) {
        // A root of the active scene, which takes it along when it goes.
        shared = Node::Create(GetNode()->Name() + " shared")->AddComponent<ParticleSystem>();
        shared->Stop(Reach::Self);
        shared->sortingLayer = sortingLayer;
        shared->sortingOrder = sortingOrder;
        shared->color = color;
        shared->settings = settings;
        shared->settings.world = true;
        shared->settings.shared = false;
        shared->settings.max = std::min(settings.max * kSharedBudget, kMostShared);
    }
    return shared->color == color ? shared.Get() : nullptr;
}

void ParticleSystem::EmitIn(const base::Affine& space, int count) {
    count = std::min(count, settings.max - ParticleCount());
    if (count <= 0) return;
    WakeLateUpdate();
    _particles.Reserve(
        _particles.Size() + static_cast<std::uint32_t>(count), [&] { return ExpectedCount(settings); }, _hasColors);
    const float scale = ScaleOf(space);
    const float turn = base::AngleOf(space.xAxis);
    base::Random& random = Engine::CosmeticRandom();
    const float firstSlice = Pick(random, {0, 1});
    for (int i = 0; i < count; ++i) {
        // Each particle of a burst gets its own slice of the spread, so that a few of them never bunch up.
        const float slice = firstSlice + (static_cast<float>(i) + Pick(random, {0, 1})) / static_cast<float>(count);
        const Vec2 direction = DirectionOf(settings.direction + settings.spread * (base::Repeat(slice, 1) - 0.5f));
        const Vec2 inBox{Pick(random, {-0.5f, 0.5f}), Pick(random, {-0.5f, 0.5f})};
        const std::uint32_t added = _particles.Add(_hasColors);
        Particle& particle = _particles.Moving()[added];
        Look& look = _particles.Looks()[added];
        particle.position = space.Point(direction * Pick(random, settings.radius) + settings.box * inBox);
        particle.velocity = space.Vector(direction * Pick(random, settings.speed));
        particle.age = 0;
        particle.life = Pick(random, settings.life);
        const float size = Pick(random, settings.size) * scale;
        particle.angle = Pick(random, settings.angle) + turn;
        particle.spin = Pick(random, settings.spin);
        look.sprite = Pick(random, settings.sprites);
        // Without colours to pick from it is white, which changes nothing that it tints, and kept only among others.
        if (!settings.colors.empty())
            TakeColors()[added] = Pick(random, settings.colors);
        else if (_hasColors)
            _particles.Colors()[added] = base::Color::White();
        const Vec2 pixels = look.sprite.Size();
        look.extent = pixels / std::max(pixels.x, pixels.y) * size;
        look.axis = particle.spin == 0 && !settings.stretch ? AxisOf(particle.angle) : Vec2();
    }
}

[[gnu::always_inline]] inline ParticleSystem::Placed ParticleSystem::PlacementOf(const Particle& particle,
                                                                                 const Look& look,
                                                                                 std::optional<float> stretch,
                                                                                 float growth) {
    Vec2 size = look.extent;
    if (stretch) {
        // Pointing the way it flies: the axis a quarter turn clockwise from the velocity, found without turning the
        // velocity into an angle and back.
        const float speed = base::Length(particle.velocity);
        size.y += speed * *stretch;
        if (!(speed > 0)) {
            // The axis of `Affine::From` at the velocity's heading.
            const float heading = base::HeadingOf(particle.velocity);
            return {heading == 0.f ? base::kRight : base::DirectionOf(heading), size * growth};
        }
        return {Vec2(particle.velocity.y, -particle.velocity.x) / speed, size * growth};
    }
    // The axis is either none, both halves +0, or a direction, which never has both: one test of its bits.
    std::uint64_t bits;
    std::memcpy(&bits, &look.axis, sizeof(bits));
    const Vec2 axis = bits != 0 ? look.axis : AxisOf(particle.angle);
    return {axis, size * growth};
}

namespace {

/// The axes of a sprite whose width runs along `axis` (those of `Affine::From`, with the direction already found),
/// packed as `DrawList::PackedAffine` packs them.
__m128 PackedAxes(const Vec2 axis, const Vec2 size) {
    return _mm_mul_ps(_mm_setr_ps(axis.x, axis.y, -axis.y, axis.x), _mm_setr_ps(size.x, size.x, size.y, size.y));
}

}  // namespace

void ParticleSystem::Draw(DrawList& list, base::Color tint) const {
    if (_particles.Empty()) return;
    // The particles lie elsewhere: their arrays are asked for at once rather than one after the other. The curves'
    // keys are shared by all the systems of an effect, so they are usually at hand.
    const Particle* const particles = _particles.Moving();
    const Look* const looks = _particles.Looks();
    __builtin_prefetch(particles);
    __builtin_prefetch(looks);
    // Read once, as the list's writes could be anywhere for all the compiler knows.
    const std::span<const Curve::Key> alphaOverLife = settings.alphaOverLife.Keys();
    const std::span<const Curve::Key> growth = settings.sizeOverLife.Keys();
    const bool grows = !IsOne(growth);
    // The view is composed into the particles' space once, so that each corner is mapped once.
    const DrawList::PackedAffine toPixels =
        DrawList::PackedAffine::Of(settings.world ? list.View() : list.View() * GetNode()->World());
    const base::Color tinted = tint * color;
    // Multiplying by the white of no gradient changes nothing, so it is skipped.
    const Gradient* const colorOverLife = settings.colorOverLife.IsWhite() ? nullptr : &settings.colorOverLife;
    const std::optional<float> stretch = settings.stretch;
    const bool additive = settings.additive;
    const bool hasCore = settings.core > 0;
    const base::Rect whole = base::Rect::Around({}, {1, 1});
    const base::Rect core = base::Rect::Around({}, Vec2(settings.core));
    const std::uint32_t count = _particles.Size();
    // The colours that the tints multiply by each particle's alpha. Without colours of their own and a gradient, every
    // particle has the system's, and the core is always the tint's.
    const __m128 plain = TintChannels(tinted, additive);
    const __m128 white = TintChannels(tint, additive);
    // Most systems draw one sprite, whose texture and coordinates are read once.
    Sprite shown;
    const Texture* texture = nullptr;
    DrawList::ClampedUv uv;
    // A copy for each kind of shade and whether there is a core, so that neither is asked again for each particle.
    const auto drawEach = [&](auto shadeOf, auto withCore) {
        constexpr bool kPlain = std::is_same_v<decltype(shadeOf), std::nullptr_t>;
        for (std::uint32_t i = 0; i < count; ++i) {
            const Particle& particle = particles[i];
            const Look& look = looks[i];
            const Sprite sprite = look.sprite;
            if (!sprite) continue;
            if (sprite != shown) {
                shown = sprite;
                texture = sprite.GetTexture();
                uv = DrawList::Clamped(sprite.Uv());
            }
            const float fraction = particle.age / particle.life;
            __m128 channels = plain;
            float alpha = tinted.a;
            if constexpr (!kPlain) {
                base::Color shade = shadeOf(i);
                if (colorOverLife) shade = shade * colorOverLife->Evaluate(fraction);
                channels = TintChannels(shade, additive);
                alpha = shade.a;
            }
            alpha *= Curve::Evaluate(alphaOverLife, fraction);
            const Placed placed = PlacementOf(particle, look, stretch, grows ? Curve::Evaluate(growth, fraction) : 1.f);
            const DrawList::PackedAffine placement =
                toPixels.Then(PackedAxes(placed.axis, placed.size), DrawList::PackedAffine::Load(particle.position));
            // The core's tint has the particle's alpha, so both are light or neither.
            if constexpr (decltype(withCore)::value)
                list.AddTwoRectsInPixels(texture, placement, uv, whole, Tint(channels, alpha), core,
                                         Tint(white, alpha));
            else
                list.AddRectInPixels(texture, placement, whole, uv, Tint(channels, alpha));
        }
    };
    const auto drawWith = [&](auto shadeOf) {
        if (hasCore) return drawEach(shadeOf, std::true_type());
        drawEach(shadeOf, std::false_type());
    };
    // Without colours every particle is white, and its shade is the system's tint.
    if (_hasColors) {
        const base::Color* const colors = _particles.Colors();
        __builtin_prefetch(colors);
        return drawWith([&](std::uint32_t i) { return tinted * colors[i]; });
    }
    if (colorOverLife) return drawWith([&](std::uint32_t) { return tinted; });
    drawWith(nullptr);
}

}  // namespace engine
