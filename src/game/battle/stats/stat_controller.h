// The handle through which the player and every unit read and change their stats. It owns one StatModel.
#pragma once

#include "game/battle/stats/stat_model.h"

namespace game {

class StatController {
public:
    /// Starts over with a new model. Children of the old one keep reading the old one.
    void Init(game::StatModel::Parents parents = {}) { _model = std::make_shared<game::StatModel>(std::move(parents)); }
    /// Drops the own stats; the parents' still count.
    void Clear() { _model->Dispose(); }

    /// What a child names as its parent.
    const std::shared_ptr<game::StatModel>& StatModel() const { return _model; }

    double Value(eStat type) const { return _model->Value(type); }
    double Rate(eStat type) const { return _model->Rate(type); }
    double ValueSub(eStat type) const { return _model->ValueSub(type); }
    double RateSub(eStat type) const { return _model->RateSub(type); }
    /// Rises with every change of the model or of its ancestors; see StatModel::Stamp.
    uint64_t Stamp() const { return _model->Stamp(); }
    /// Unlike the readings, this does not look at the parents.
    bool Contains(eStat type) const { return _model->Contains(type); }
    void GetModifiers(eStat type, std::vector<StatModifier>& result) const { _model->CollectModifiers(type, result); }
    /// The same modifiers in the same order, for a caller that only reads them.
    template <class Visit>
    void ForEachModifier(eStat type, Visit&& visit) const {
        _model->ForEachModifier(type, visit);
    }

    void AddStat(eStat type, double value, double valueSub, std::string_view key,
                 eStatLayer layer = eStatLayer::DEFAULT) {
        _model->Add(type, value, valueSub, key, layer);
    }
    void AddStat(const base::OrderedMap<eStat, StatModifier>& dic) { _model->Add(dic); }
    void RemoveStat(std::string_view key) { _model->Remove(key); }

    template <class Listener, class Method>
    void AddListener(eStat type, Listener* listener, Method method) {
        _model->AddListener(type, listener, method);
    }
    template <class Listener, class Method>
    void RemoveListener(eStat type, Listener* listener, Method method) {
        _model->RemoveListener(type, listener, method);
    }

private:
    std::shared_ptr<game::StatModel> _model = std::make_shared<game::StatModel>();
};

}  // namespace game
