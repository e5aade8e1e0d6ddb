// What the player has unlocked and been shown: lobby contents, tutorials, enemies and towers. This part works out which
// contents are due; the lobby unlocks them one by one, each after its announcement.
#pragma once

#include <set>

#include "engine/async/task.h"
#include "game/save/save_part.h"

namespace game {

enum class eContent;
enum class eSkinCategory;
struct TContent;
struct TTower;
struct TTutorial;

struct ContentData {
    eContent ContentType{};
    bool IsChecked = false;

    QS_FIELDS(ContentType, IsChecked)
};

class PlayerContent final : public IPlayerDataBase, public std::enable_shared_from_this<PlayerContent> {
public:
    PlayerContent() : IPlayerDataBase(eUserData::Content) {}

    void InitData() override;

    /// While a store reviews the build, the paid contents are locked and all others are open.
    bool IsUnlocked(eContent content) const;
    static bool IsIapInspectionBlocked(eContent content);
    bool CheckUnlockCondition(const TContent& spec) const;
    std::vector<eContent> CollectPendingUnlocks() const;
    bool Unlock(eContent content);
    void CheckAndUnlockAll();
    void ForceUnlockAll();
    bool IsChecked(eContent content) const;
    bool Check(eContent content);
    bool HasUncheckedContent() const;
    /// Empty when the content has no condition.
    static std::string GetLockConditionMessage(eContent content);
    bool CheckUnlockedOrShowToast(eContent content) const;

    bool IsTowerToasted(int towerId) const;
    void SetTowerToasted(int towerId);
    std::vector<const TTower*> GetUntoastedUnlockedTowers(int userLevel) const;

    bool IsNewEnemy(int enemyId) const { return !_dicShown.contains(enemyId); }
    /// Until the game is started again.
    void MarkEnemyRuntimeShown(int enemyId) { _dicShown.insert(enemyId); }
    /// From the next start on.
    void MarkEnemyShown(int enemyId);

    bool IsTutorialCompleted(int index) const;
    void SetTutorialCompleted(int index);
    bool CheckTutorialUnlockCondition(const TTutorial& spec) const;
    /// Plays the tutorials that are due in this scene, one after another.
    engine::Task<> CheckAndPlayTutorials();
    bool IsSkinUnlockTutorialShown(eSkinCategory category) const;
    bool SetSkinUnlockTutorialShown(eSkinCategory category);

    std::vector<ContentData> Contents;  ///< In the order of unlocking.
    std::vector<int> ToastedTowerIds;
    std::vector<int> ShownEnemy;
    std::vector<int> CompletedTutorials;
    bool IsShowFirstChoice = false;
    bool HasEnteredFirstGame = false;
    bool IsShownCharacterUnlockTutorial = false;
    bool IsShownDomeUnlockTutorial = false;
    bool IsShownCoreUnlockTutorial = false;

    engine::Event<eContent> OnContentUnlocked;
    engine::Event<eContent> OnContentChecked;

    QS_FIELDS(Contents, ToastedTowerIds, ShownEnemy, CompletedTutorials, IsShowFirstChoice, HasEnteredFirstGame,
              IsShownCharacterUnlockTutorial, IsShownDomeUnlockTutorial, IsShownCoreUnlockTutorial)

private:
    bool HasReached(int unlockLevel, int unlockStage) const;
    bool IsTutorialDue(const TTutorial& spec, std::string_view scene) const;
    static void OnLevelUpContent();

    std::set<int> _dicShown;
    bool _isCheckingTutorial = false;
};

}  // namespace game
