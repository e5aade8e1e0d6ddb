/*
 * Picks indices, seeds, identifiers and positions at random. Unseeded picks advance the engine's
 * shared generator, while a seeded pick uses a generator of its own and so leaves that sequence
 * undisturbed.
 */
#include "framework/helpers/random_pick.h"

#include <numeric>

#include "base/crypto.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "framework/utils/kiv.h"
#include "platform/platform.h"

namespace framework::Utils {
namespace {

using Index = std::optional<std::size_t>;

Index Draw(base::Random& random, std::size_t count) {
    return count == 0 ? Index() : Index(random.Range(0, static_cast<int>(count)));
}

}  // namespace

Index RandomIndex(std::size_t count) {
    return Draw(engine::Engine::Random(), count);
}

Index RandomIndex(std::size_t count, std::span<const int> probs, int totalProb) {
    if (count != probs.size()) {
        kiv::LogError("RandomPick:: Invalid lists");
        // Lists of different lengths fall back to the first element, not to no pick.
        return count == 0 ? Index() : Index(0);
    }

    // Summed in 64 bits, so that large weights do not overflow an int.
    const int64_t total =
        totalProb == kSumOfProbs ? std::accumulate(probs.begin(), probs.end(), int64_t{0}) : totalProb;
    int64_t roll = engine::Engine::Random().Range(int64_t{0}, total);
    for (std::size_t i = 0; i < count; ++i) {
        // With weights 20 and 30 and a total of 100, a roll of 35 leaves 15 after the first and
        // picks index 1. A roll of 70 passes both and picks nothing.
        if (roll >= 0 && roll < probs[i]) return i;
        roll -= probs[i];
    }
    return {};
}

Index RandomIndexSeed(std::size_t count, int seed) {
    base::Random random(static_cast<uint64_t>(seed));
    return Draw(random, count);
}

int GenerateStableSeed(std::string_view key) {
    const base::Bytes digest = base::Sha256(base::AsBytes(platform::Platform::Current().DeviceId() + std::string(key)));
    // Joins the first four bytes, lowest first, whatever the machine's byte order. The seed may be
    // negative.
    return digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24;
}

std::string GenerateGUID() {
    return base::Replace(base::NewGuid(), "-", "");
}

base::Vec2 RandomSpherePos(float inRadius, float outRadius) {
    base::Random& random = engine::Engine::Random();
    const float height = random.Range(-1.f, 1.f);
    // At height 0.6 the unit sphere's circle has radius 0.8. The flattened point can therefore lie
    // nearer the centre than inRadius.
    const base::Vec2 direction = random.OnUnitCircle() * std::sqrt(1 - height * height);
    return direction * random.Range(inRadius, outRadius);
}

}  // namespace framework::Utils
