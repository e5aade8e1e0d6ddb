// Floats numbers and status words up from the field. Callers only ask for one; the many requests of a frame become
// pooled objects together, and those go back by themselves.
#pragma once

#include <string>
#include <vector>

#include "framework/pattern/singleton_behaviour.h"
#include "game/battle/damage.h"
#include "game/prelude.h"

namespace engine {
class Pool;
}

namespace game {

class DamageTextManager final : public framework::SingletonBehaviour<DamageTextManager> {
public:
    static constexpr float DEFAULT_TEXT_DURATION = 0.5f;

    void Update() override;

    bool IsInitialized() const { return _isInitialized; }
    bool Initialize();
    void Clear();
    /// Also forgets what has been asked for.
    static void DespawnAll();

    static void CreateDamageText(const DamageData& data, Vec2 startPos);
    static void CreateHealText(double value, Vec2 startPos, eDamageTextType healType);
    /// Without a colour it is white.
    static void CreateStatusText(std::string text, Vec2 startPos, float removeTime = DEFAULT_TEXT_DURATION,
                                 Color color = Color::Clear(), Vec2 offset = {});
    /// The white word of a localized text's key. The key is only looked up once the word is given a place on the
    /// field: a crowd under fire asks for far more words than are shown.
    static void CreateLocalizedStatusText(std::string_view key, Vec2 startPos,
                                          float removeTime = DEFAULT_TEXT_DURATION);

private:
    struct DamageTextRequest {
        eDamageTextType damageTextType;
        double damage;
        Vec2 startPos;
        int64_t timeSec;
    };

    struct StatusTextRequest {
        /// The text itself, or the key of a localized one.
        std::string text;
        Vec2 startPos;
        float removeTime;
        Color color;
        bool isKey = false;
    };

    void OnFireDestroy() override { Clear(); }
    void Discard();
    static void RequestNumber(eDamageTextType type, double value, Vec2 startPos);
    /// Each says whether it put a text on the field, which already holds `onField` of the pool's texts.
    static bool ShowNumber(engine::Pool& pool, const DamageTextRequest& request, int onField);
    static bool ShowStatus(engine::Pool& pool, const StatusTextRequest& request, int onField);

    bool _isInitialized = false;
    std::vector<DamageTextRequest> requestQueue;
    std::vector<StatusTextRequest> statusQueue;
};

}  // namespace game
