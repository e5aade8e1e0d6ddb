// Shows one dome skin as a picture on a screen, loaded by its address "UIDomeSkin_<id>". When loads overlap, the skin
// asked for last is the one that appears, whichever load finishes first.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class DomeSkinPreview final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDestroy() override { DestroyInstance(); }

    void ShowSkin(int skinId);
    /// Also drops a load that is still running.
    void Clear();
    int CurrentSkinId() const { return _currentSkinId; }
    bool IsShowing() const { return static_cast<bool>(_instance); }

private:
    engine::Task<> LoadAsync(int skinId);
    void DestroyInstance();

    /// The parent of the picture; the component's own node when not set.
    Ref<Node> _root;
    Ref<Node> _instance;
    int _currentSkinId = -1;
    int _loadToken = 0;
};

}  // namespace game
