// The enemies of the selected stage, lined up on the home tab: its boss in the middle, and the others one after another
// around it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

struct TEnemy;
struct TStage;

/// On an enemy's lobby model: faces it, gives it the enemy's picture if it asks for that, and fades it in.
class UILobbyUnitPreviewItem : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override { PlayAnimation(); }
    /// Without `forceFlipX`, a model that may be mirrored tosses a coin.
    virtual void Initialize(const TEnemy& enemy, std::optional<bool> forceFlipX = {}, float spawnDelay = 0);

private:
    void PlayAnimation();

    Ref<engine::Animator> _animator;
    std::string _animationName;
    std::vector<Ref<engine::CanvasGroup>> _canvasGroup;
    bool _isRandomX = false;
    Ref<engine::Image> _image;
    bool _isChangeImage = false;
};

/// A place for one enemy's lobby model.
class UILobbyUnitPreview final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDestroy() override { ReleaseInstance(); }

    /// Null empties the place.
    void SetEnemy(const TEnemy* enemy, std::optional<bool> forceFlipX = {}, float spawnDelay = 0);
    void Clear();
    void ReleaseInstance();

private:
    engine::Task<> Load(const TEnemy* enemy, std::optional<bool> forceFlipX, float spawnDelay);

    Ref<Node> _root;
    Vec2 _originPos{};
    Ref<Node> _instance;
    std::string _currentEnemyId;
    /// Only the newest load may keep its model.
    int _loadToken = 0;
};

class UILobbyStageEnemyView final : public engine::Component {
public:
    static constexpr int GRADE_NORMAL = 1;
    static constexpr int GRADE_SPECIAL_ELITE = 3;
    static constexpr int GRADE_BOSS = 4;

    struct LineUp {
        const TEnemy* boss = nullptr;
        std::vector<const TEnemy*> others;
    };

    static int GetGrade(int uid) { return uid / 1000 % 10; }
    /// The meteors, which face left and right in turn.
    static bool IsRandomXEnemy(const TEnemy* enemy);
    /// Each kind once, in the order of the waves, the special elites first. Without a boss, one of those stands in.
    static LineUp BuildSlotLists(const TStage* stage);

    void Bind(engine::Binder& binder) override;
    /// Null empties the view.
    void Refresh(const TStage* stage);

private:
    void ApplyBoss(const TEnemy* boss);
    /// One place a step, each enemy with its own place.
    engine::Routine ApplyNormals(std::vector<const TEnemy*> enemies);
    void ApplyNormal(size_t index, const TEnemy* enemy, int& randomXIndex);

    Ref<UILobbyUnitPreview> _bossPreview;
    std::vector<Ref<UILobbyUnitPreview>> _normalPreviews;
};

}  // namespace game
