// Where the dome's health and damage reduction come from: its base, its promotion, its skins, its sciences and the
// chips, with the totals. It adds them up afresh at every opening.
#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}

namespace game {

enum class eStat;

QS_ENUM(eDomeStatSource, BASE, PROMOTION, SKIN, SCIENCE, CHIP);

class PopupDomeOwnedStats_Row final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    eDomeStatSource Source() const { return _source; }
    void SetData(eDomeStatSource source, double hp, double reduce);

private:
    eDomeStatSource _source = eDomeStatSource::BASE;
    Ref<engine::Text> _txtName;
    Ref<engine::Text> _txtHp;
    Ref<engine::Text> _txtReduce;
};

class PopupDomeOwnedStats final : public PopupBase {
public:
    static constexpr std::string_view DOME_PREFAB_NAME = "Dome";

    void Bind(engine::Binder& binder) override;
    void Show() override;

    void Refresh();
    /// The source's share of the dome's health or of its damage reduction.
    static double GetValue(eDomeStatSource source, eStat stat);

private:
    std::vector<Ref<PopupDomeOwnedStats_Row>> _rows;
    Ref<engine::Text> _txtTotalHp;
    Ref<engine::Text> _txtTotalReduce;
};

}  // namespace game
