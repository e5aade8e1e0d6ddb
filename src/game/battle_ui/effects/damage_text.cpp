/*
 * Shows status words as plain text, and numbers as a row of particles. For a number, LayOut turns
 * the value into atlas cells with their places on the line, and ShowGlyph emits one particle for
 * each, from the object's own system or through the shared hub. Both kinds return to their pool by
 * themselves, the word through a routine and the number through a countdown in Update.
 */
#include "game/battle_ui/effects/damage_text.h"

#include "base/format.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle_ui/damage_text_manager.h"
#include "game/battle_ui/effects/shared_particle_hub.h"

namespace game {
namespace {

using Atlas = DamageTextParticle;

constexpr int kDigitRow = 0;
constexpr int kUnitRow = 1;
// The 26 letters fill rows 2 to 4 at ten to a row, which leaves row 5 to the symbols.
constexpr int kFirstLetterRow = 2;
constexpr std::string_view kUnits = "KMBT";
enum SymbolColumn { kPointColumn, kCriticalColumn, kHealColumn };

constexpr float kAdvance = 0.6f;
constexpr float kAdvanceOfOne = 0.57f;
constexpr float kAdvanceOfPoint = 0.25f;
constexpr float kAdvanceOfLetter = 0.7f;
constexpr float kGapBeforeLetter = 0.1f;

constexpr float kNormalScale = 0.2f;
constexpr float kCriticalScale = 0.3f;

std::optional<SymbolColumn> MarkOf(eDamageTextType type) {
    if (type == eDamageTextType::CRITICAL) return kCriticalColumn;
    if (type == eDamageTextType::HEAL_Enemy || type == eDamageTextType::HEAL_Dome) return kHealColumn;
    return std::nullopt;
}

/// Each glyph's sprite as a list of one for a particle system to pick from, made once and shared by every number.
struct GlyphSprites {
    const engine::SharedList<engine::Sprite>& At(int row, int column) {
        engine::SharedList<engine::Sprite>& sprites = cells[row][column];
        // An empty list means that the sprite has not been fetched yet, so each cell is loaded on
        // first use.
        if (sprites.empty()) sprites = {engine::Sprite::Get(base::Format("damage_{0}_{1}", row, column))};
        return sprites;
    }

    engine::SharedList<engine::Sprite> cells[Atlas::AtlasRowCount][Atlas::AtlasColumnCount];
};

engine::Routine DespawnAfter(Ref<Node> root, float seconds) {
    co_await engine::Delay(seconds);
    engine::Despawn(root);
}

}  // namespace

QS_COMPONENT(DamageText);
QS_COMPONENT(DamageTextParticle);

void DamageText::Bind(engine::Binder& binder) {
    binder.Link("txtMesh", txtMesh);
}

void DamageText::Init(std::string text, Color color, float removeTime, Ref<Node> spawnRoot) {
    txtMesh->SetText(std::move(text));
    txtMesh->SetColor(color);
    // The text may sit on a child of the pooled object, so the caller can name the root that has
    // to go back.
    StartRoutine(DespawnAfter(spawnRoot ? spawnRoot : GetNode(), removeTime));
}

std::vector<DamageTextParticle::Glyph> DamageTextParticle::LayOut(eDamageTextType type, double value) {
    const std::string text = framework::Utils::GetKmbtText(value);
    const std::optional<SymbolColumn> mark = MarkOf(type);
    const auto length = static_cast<float>(text.size() + (mark ? 1 : 0));

    std::vector<Glyph> glyphs;
    // Centres the line as if each character were 0.6 wide. A critical hit with the text "123" has
    // length 4 with its mark and starts at -0.9. The glyphs then stand at -0.9, -0.3, 0.27 and
    // 0.87, as the 1 is narrower.
    float x = (1 - length) * kAdvance / 2;
    const auto add = [&](int row, int column, float advance, float gap = 0) {
        // The gap shifts this glyph alone. The next one is still placed from the unshifted x.
        glyphs.push_back({row, column, x + gap});
        x += advance;
    };

    if (mark) add(SymbolRow, *mark, kAdvance);
    for (const char character : text) {
        if (character == '.') {
            add(SymbolRow, kPointColumn, kAdvanceOfPoint);
        } else if (character >= '0' && character <= '9') {
            add(kDigitRow, character - '0', character == '1' ? kAdvanceOfOne : kAdvance);
        } else if (character >= 'a' && character <= 'z') {
            const int letter = character - 'a';
            // For example, 'm' is letter 12 and lands in row 3, column 2.
            add(kFirstLetterRow + letter / AtlasColumnCount, letter % AtlasColumnCount, kAdvanceOfLetter,
                kGapBeforeLetter);
        } else if (const size_t unit = kUnits.find(character); unit != kUnits.npos) {
            // The place in kUnits is the column, so 'T' is in column 3. A character that fits no
            // branch gets neither a glyph nor an advance.
            add(kUnitRow, static_cast<int>(unit), kAdvanceOfLetter, kGapBeforeLetter);
        }
    }
    return glyphs;
}

void DamageTextParticle::Bind(engine::Binder& binder) {
    binder.Link("particles", _particles);
}

void DamageTextParticle::Update() {
    _timer -= Time::DeltaTime();
    if (_timer < 0) engine::Despawn(GetNode());
}

void DamageTextParticle::Init(eDamageTextType type, double value) {
    _type = type;
    _timer = DamageTextManager::DEFAULT_TEXT_DURATION;
    // Set before any glyph is emitted, because emission reads the node's transform. Both scales
    // are written out since a pooled object keeps that of its last use.
    GetNode()->SetLocalScale(type == eDamageTextType::CRITICAL ? kCriticalScale : kNormalScale);

    _particles->Clear();
    const std::vector<Glyph> glyphs = LayOut(type, value);
    // A line longer than the particle limit loses its right end.
    const auto shown = std::min(std::ssize(glyphs), static_cast<std::ptrdiff_t>(_particles->settings.max));
    for (std::ptrdiff_t glyph = 0; glyph < shown; ++glyph) ShowGlyph(glyphs[glyph]);
}

void DamageTextParticle::ShowGlyph(const Glyph& glyph) const {
    engine::ParticleSystem& particles = *_particles;
    // The sprite must be in place before the hub is asked, because a new shared system copies
    // these settings.
    particles.settings.sprites = engine::Engine::Service<GlyphSprites>().At(glyph.row, glyph.column);
    const Vec2 place{glyph.x, 0};
    if (!SharedParticleHub::Enabled) return particles.EmitAt(particles.GetNode()->LocalToWorld(place));

    // A shared system keeps the look of its first donor, so each pair of type and glyph needs its
    // own key.
    const std::string key = base::Format("dmgtext.{0}.{1}.{2}", static_cast<int>(_type), glyph.row, glyph.column);
    SharedParticleHub::EmitFrom(SharedParticleHub::Inst()->GetOrCreate(key, particles), *particles.GetNode(), 1, place);
}

}  // namespace game
