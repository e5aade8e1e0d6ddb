// Announces a content that has just been unlocked, and flies its icon to its button in the lobby.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "game/shell/toasts/toast_base.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

enum class eContent;
class FXFlyItem;
struct TContent;

class ToastContentUnlock final : public ToastBase {
public:
    static constexpr eToastType kType = eToastType::CONTENT_UNLOCK;

    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    /// Completes when the icon has arrived, or the toast is switched off.
    engine::Task<> PlayAsync(eContent content);

    // The clip calls these two, in this order.
    void OnAnimFlyObjectUnlock();
    void OnAnimFlyObject();

private:
    void EndAnnouncement();

    Ref<Node> _goMainPanel;
    Ref<engine::Text> txtTitle;
    Ref<engine::Text> txtDesc;
    Ref<engine::Image> imgIcon;
    Ref<engine::RectTransform> trItemAnchor;
    Ref<engine::Animator> animator;
    std::string showStateName = "Show";

    engine::CompletionSource<> _utcs;
    eContent _currentContent{};
    const TContent* _currentSpec = nullptr;
    bool _isFlyLaunched = false;
    Ref<FXFlyItem> _spawnedFlyItem;
};

}  // namespace game
