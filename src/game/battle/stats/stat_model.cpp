#include "game/battle/stats/stat_model.h"

namespace game {

StatModel::StatModel(Parents parents) : _parents(std::move(parents)) {}

StatModel::~StatModel() {
    LeaveParents();
}

double StatModel::Value(eStat type) const {
    return Total(type, &Stat::Value);
}

double StatModel::Rate(eStat type) const {
    return Total(type, &Stat::ValueRate);
}

double StatModel::ValueSub(eStat type) const {
    return Total(type, &Stat::ValueSub);
}

double StatModel::RateSub(eStat type) const {
    return Total(type, &Stat::ValueRateSub);
}

double StatModel::GetDicValue(eStat type) const {
    return Own(type, &Stat::Value);
}

double StatModel::GetDicValueRate(eStat type) const {
    return Own(type, &Stat::ValueRate);
}

double StatModel::GetDicValueSub(eStat type) const {
    return Own(type, &Stat::ValueSub);
}

double StatModel::GetDicValueRateSub(eStat type) const {
    return Own(type, &Stat::ValueRateSub);
}

bool StatModel::Contains(eStat type) const {
    return DicStat.contains(type);
}

void StatModel::Add(eStat type, double val, double valSub, std::string_view key, eStatLayer layer) {
    if (type != eStat::NONE && val != 0) Add(type, StatModifier(key, val, valSub, layer));
}

void StatModel::Add(eStat type, const StatModifier& mod) {
    if (type != eStat::NONE) GetOrCreate(type)->AddModifier(mod);
}

void StatModel::Add(const base::OrderedMap<eStat, StatModifier>& dic) {
    for (const auto& [type, mod] : dic) Add(type, mod);
}

bool StatModel::Remove(std::string_view key) {
    bool removed = false;
    for (const auto& stat : Snapshot()) removed |= stat->RemoveAllModifiersFromSource(key);
    std::erase_if(DicStat, [](const auto& entry) { return !entry.second->HasModifiers(); });
    return removed;
}

bool StatModel::Remove(const StatModifier& modifier) {
    bool removed = false;
    for (const auto& stat : Snapshot()) removed |= stat->RemoveModifier(modifier);
    return removed;
}

void StatModel::RemoveAll() {
    for (const auto& stat : Snapshot()) stat->RemoveAllModifiers();
}

void StatModel::Dispose() {
    for (const auto& stat : Snapshot()) stat->Clear();
    DicStat.clear();
    LeaveParents();
}

void StatModel::CollectModifiers(eStat type, std::vector<StatModifier>& result) const {
    if (const auto found = DicStat.find(type); found != DicStat.end()) {
        const auto modifiers = found->second->GetAllModifiers();
        result.insert(result.end(), modifiers.begin(), modifiers.end());
    }
    for (const auto& parent : _parents) parent->CollectModifiers(type, result);
}

double StatModel::Own(eStat type, Reading reading) const {
    const auto found = DicStat.find(type);
    return found == DicStat.end() ? 0 : (*found->second.*reading)();
}

double StatModel::Total(eStat type, Reading reading) const {
    double sum = Own(type, reading);
    for (const auto& parent : _parents) sum += parent->Total(type, reading);
    return sum;
}

std::shared_ptr<Stat> StatModel::GetOrCreate(eStat type) {
    std::shared_ptr<Stat>& stat = DicStat[type];
    if (!stat) stat = std::make_shared<Stat>(type);
    return stat;
}

// Listeners may add and remove stats while the model is being walked.
std::vector<std::shared_ptr<Stat>> StatModel::Snapshot() const {
    std::vector<std::shared_ptr<Stat>> stats;
    stats.reserve(DicStat.size());
    for (const auto& [type, stat] : DicStat) stats.push_back(stat);
    return stats;
}

void StatModel::ListenToParents(eStat type) {
    for (const auto& parent : _parents) {
        parent->GetOrCreate(type)->OnUpdate.AddListener(this, &StatModel::OnParentStatUpdated);
    }
}

void StatModel::StopListeningToParents(eStat type) {
    for (const auto& parent : _parents) {
        parent->GetOrCreate(type)->OnUpdate.RemoveListener(this, &StatModel::OnParentStatUpdated);
    }
}

void StatModel::LeaveParents() {
    for (const auto& parent : _parents) {
        for (const auto& [type, stat] : parent->DicStat) {
            stat->OnUpdate.RemoveListener(this, &StatModel::OnParentStatUpdated);
        }
    }
}

void StatModel::OnParentStatUpdated(eStat type) {
    if (Contains(type)) GetOrCreate(type)->OnUpdate.Dispatch(type);
}

}  // namespace game
