// The HUD's top bar: the stage, the level gauge, the battle clock, the boss's health, and the buttons for pause, cards,
// speed and aiming. Level-up cards wait until its gauge has been seen to fill.
#pragma once

#include <array>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class BossHPSlider;
class EnemyBoss;
class HudArea;
class TextBounceEffect;
class UIConditionalButton;
class UICustomSlider;

class UIInGameTop final : public engine::Component {
public:
    static constexpr std::string_view PREFS_KEY_BOOST_SPEED = "Option_BoostSpeed";

    void Bind(engine::Binder& binder) override;
    void Update() override;

    void Init();
    void PlayEnterAnimation();
    /// Kills so far and kills needed. A count that drops means that a level was gained.
    void UpdateView(int cur, int max);
    /// Scaled seconds since the battle began.
    float GameTime() const { return _gameTime; }

    void ShowBossHP(Ref<EnemyBoss> boss);
    void HideBossHP(Ref<EnemyBoss> boss);

    void OnClickScaleUp();
    void OnClickPause();
    void OnClickCardList();
    void OnClickEliteLockButton();

private:
    enum Speed { kBaseSpeed, kBoostSpeed };

    void InitGauge();
    bool IsAtLastLevel() const;
    void DrawGauge(int cur, int max);
    void OnGaugeFillComplete();
    void ReleaseLevelUp();
    void DrawTimer();

    static bool CanUseBoostSpeed();
    void RefreshTimeScales();
    void ApplySpeed(Speed speed);
    void ChooseSpeed(Speed speed);
    void ShowPremiumOffer();
    void OnPremiumOfferClosed();

    std::vector<Ref<HudArea>> _enterAreas;
    Ref<BossHPSlider> bossHPSlider;
    Ref<UICustomSlider> sliderAmount;
    Ref<TextBounceEffect> _waveTextBounce;
    Ref<engine::Text> gameTimerText;
    Ref<engine::Text> stageText;
    Ref<UIConditionalButton> buttonScaleUp;
    Ref<UIConditionalButton> buttonTarget;
    Ref<Node> _pauseButton;

    std::array<float, 2> _timeScales{1, 1};
    bool _isPremiumBoost = false;
    Speed _timeScaleIdx = kBaseSpeed;

    int _maxLevel = 0;
    int _prevCur = 0;
    /// What to show once the running fill has ended.
    int _pendingCur = 0;
    int _pendingMax = 0;
    bool _isGaugeFillInProgress = false;
    engine::Tween _gaugeHold;

    float _gameTime = 0;
    int _lastDisplayedSeconds = -1;
};

}  // namespace game
