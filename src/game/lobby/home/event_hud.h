// The home tab's icons of the live events and of the seven-day attendance. An event's icon is there only while its
// season runs; it notices a new season and rolls the event over, and its first tap in a season hands out what the
// last one left unclaimed before the event opens.
#pragma once

#include <memory>

#include "base/date_time.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

class EventBase;
class PlayerAttendance7Day;

class EventHudBase : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual int EventId() const = 0;
    virtual bool GetEventRedDot(bool isInSeason) const = 0;
    virtual void OpenEventPopup() = 0;
    virtual bool IsContentUnlocked() const { return true; }

    std::shared_ptr<EventBase> Event() const;
    void Refresh();
    void OnClickIcon();
    bool IsProcessingIcon() const { return _isProcessingIcon; }

private:
    void CheckSeasonSettle(base::DateTime now, EventBase* event);
    engine::Task<> HandleIconTap();

    Ref<Node> _root;
    Ref<engine::Button> _button;
    base::DateTime _nextCheckTime = base::DateTime::MinValue();
    bool _isProcessingIcon = false;
};

class UIHudAstralVow final : public EventHudBase {
public:
    int EventId() const override;
    bool GetEventRedDot(bool isInSeason) const override;
    void OpenEventPopup() override;
    bool IsContentUnlocked() const override;
};

class UIHudAttendance7Day final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void OnClickIcon();

private:
    static PlayerAttendance7Day& Data();

    Ref<Node> _root;
    Ref<engine::Button> _button;
    Ref<Node> _redDot;
};

}  // namespace game
