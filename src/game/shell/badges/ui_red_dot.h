// Shows a dot while the badge of its path is lit. The dot is the child bound as `goDot`, or else its own node.
#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "framework/helpers/rect_behaviour.h"
#include "game/prelude.h"

namespace game {

class RedDot;

class UIRedDot final : public framework::RectBehaviour {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override { Init().Forget(); }

    const std::string& Key() const { return key; }
    void SetKey(std::string path);
    void ClearKey();
    bool IsValid() const { return !key.empty(); }
    bool IsActive() const { return Dot()->IsActiveSelf(); }
    /// Dismisses a leaf until its check lights it again. A group cannot be dismissed.
    void Hide();
    /// While locked the dot never shows. After that it waits for its badge's next update.
    void SetLock(bool locked);
    void SetLocalScaleZero() { GetNode()->SetLocalScale(0.f); }
    void SetLocalScaleOne() { GetNode()->SetLocalScale(1.f); }

    Color validColor() const override { return {0, 1, 0, 1}; }
    Color invalidColor() const override { return {1, 0, 0, 1}; }
    int LineCount() const override { return 2; }
    bool CheckRectCondition() const override { return IsValid(); }

    engine::Event<> OnShow;
    engine::Event<> OnHide;

private:
    engine::Task<> Init();
    void RegisterEvent();
    void UnRegisterEvent();
    void CheckEnabled();
    void UpdateView(bool value);
    Ref<Node> Dot() const { return goDot ? goDot : GetNode(); }

    std::string key;
    Ref<Node> goDot;
    Ref<RedDot> _badge;
    bool _isLocked = false;
};

}  // namespace game
