// Covers the screen while the game waits for something that the player must not interrupt. Each caller holds a request
// under its own key, and the overlay takes the strongest form that any of them asks for.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// All block the screen. The first shows nothing else, the second a spinner; both dim only after a long wait.
enum class eLoadingType { None, JUST_WAIT_BLOCK, SOFT_WAIT_BLOCK, HARD_BLOCK };

class LoadingManager final : public framework::SingletonBehaviour<LoadingManager> {
public:
    static constexpr std::string_view SingletonPrefab = "LoadingManager";

    /// A key that is open keeps its type.
    static void AddRequest(std::string_view key, eLoadingType type);
    static void RemoveRequest(std::string_view key);
    static void Clear();
    static bool IsShowingAny();
    /// Whether the screen is dimmed, too.
    static bool IsShowingLoading();

    void Bind(engine::Binder& binder) override;

private:
    void UpdateState();
    engine::Routine ShowDimmed(bool hasDelay);
    void HideDimmed();

    Ref<Node> goNoDimmed;
    Ref<engine::Image> goDimmed;
    Ref<Node> goPanel;
    std::map<std::string, eLoadingType, std::less<>> _dicRequests;
};

}  // namespace game
