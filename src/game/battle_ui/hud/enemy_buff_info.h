// The advantages that the shield dungeon's enemies have, as icons at the edge of the HUD. A tap explains one of them.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct TShieldDungeonBuff;

class InGameUIEnemyBuffSlot final : public engine::Component {
public:
    using Callback = std::function<void(InGameUIEnemyBuffSlot&)>;

    void Bind(engine::Binder& binder) override;

    void SetData(const TShieldDungeonBuff& buff, Callback onInfoClicked);
    void OnClickInfo();
    void HidePopup() { _descPopup->SetActive(false); }

private:
    Ref<engine::Image> _icon;
    Ref<Node> _descPopup;
    Ref<engine::Text> _descText;
    Callback _onInfoClicked;
};

class EnemyBuffInfo final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Show();
    void Hide() { SetActive(false); }

private:
    void CloseOtherPopups(const InGameUIEnemyBuffSlot& kept);

    std::vector<Ref<InGameUIEnemyBuffSlot>> _slots;
};

}  // namespace game
