/*
 * Sums a stat over this model's own entries and, through the parents, those of the whole line
 * above. A change raises a counter; a read compares the summed counters with the stamp of its
 * cached totals and adds the levels up again only when they differ. News of a change travels
 * separately, through listeners that a model hangs on its direct parents' stats and must take off
 * again before it dies.
 */
#include "game/battle/stats/stat_model.h"

#include <algorithm>
#include <utility>

namespace game {

// Collects the counters of the whole line once, so Stamp needs no recursion. An ancestor reached
// by two paths is counted twice, which does no harm as the sum still only rises. The parents must
// not be null.
StatModel::StatModel(Parents parents) : _parents(std::move(parents)) {
    for (const auto& parent : _parents) {
        _ancestorChanges.push_back(&parent->_changes);
        _ancestorChanges.insert(_ancestorChanges.end(), parent->_ancestorChanges.begin(),
                                parent->_ancestorChanges.end());
    }
}

StatModel::~StatModel() {
    LeaveParents();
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

void StatModel::Add(eStat type, double val, double valSub, std::string_view key, eStatLayer layer) {
    if (type != eStat::NONE && val != 0) Add(type, StatModifier(key, val, valSub, layer));
}

// The local pointer keeps the stat alive if a listener removes it from the map during AddModifier.
void StatModel::Add(eStat type, const StatModifier& mod) {
    if (type == eStat::NONE) return;
    const std::shared_ptr<Stat> stat = GetOrCreate(type);
    Touch();
    stat->AddModifier(mod);
}

void StatModel::Add(const base::OrderedMap<eStat, StatModifier>& dic) {
    for (const auto& [type, mod] : dic) Add(type, mod);
}

bool StatModel::Remove(std::string_view key) {
    bool removed = false;
    for (const auto& stat : Snapshot()) {
        Touch();
        removed |= stat->RemoveAllModifiersFromSource(key);
    }
    // A listener may have read and cached since the last Touch, and the erasure changes what
    // Contains gives, so the count must rise once more.
    Touch();
    std::erase_if(DicStat, [](const auto& entry) { return !entry.second->HasModifiers(); });
    return removed;
}

// Unlike removal by key, this leaves emptied stats in the map, so Contains stays true for them and
// their listeners stay.
bool StatModel::Remove(const StatModifier& modifier) {
    bool removed = false;
    for (const auto& stat : Snapshot()) {
        Touch();
        removed |= stat->RemoveModifier(modifier);
    }
    return removed;
}

void StatModel::RemoveAll() {
    for (const auto& stat : Snapshot()) {
        Touch();
        stat->RemoveAllModifiers();
    }
}

void StatModel::Dispose() {
    for (const auto& stat : Snapshot()) {
        Touch();
        stat->Clear();
    }
    Touch();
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

// The reference points into _cache and holds only until the cache next grows; the readings copy
// their number out at once.
const StatModel::Totals& StatModel::CachedSlowly(eStat type) const {
    static const Totals kNone;
    // Nothing is ever stored under NONE.
    if (type == eStat::NONE) return kNone;
    if (_cache.empty()) GrowCache();

    const uint64_t stamp = Stamp();
    const size_t mask = _cache.size() - 1;
    // Linear probing, which ends because at least half the slots are free.
    for (size_t slot = SlotOf(type, mask);; slot = (slot + 1) & mask) {
        Totals& totals = _cache[slot];
        if (totals.type == type) {
            if (totals.stamp != stamp) Fill(totals, stamp);
            return totals;
        }
        if (totals.type != eStat::NONE) continue;
        // With 256 slots the 129th stat makes 258 > 256, so the cache doubles first. The entries
        // have then moved, hence the fresh search.
        if (2 * (_cached + 1) > _cache.size()) {
            GrowCache();
            return CachedSlowly(type);
        }
        ++_cached;
        totals.type = type;
        Fill(totals, stamp);
        return totals;
    }
}

// Each level is added in turn onto the own number, as the readings have always been summed.
void StatModel::Fill(Totals& totals, uint64_t stamp) const {
    const eStat type = totals.type;
    const auto found = DicStat.find(type);
    totals.contains = found != DicStat.end();
    totals.anywhere = totals.contains;
    if (totals.contains) {
        const Stat& own = *found->second;
        totals.value = own.Value();
        totals.rate = own.ValueRate();
        totals.valueSub = own.ValueSub();
        totals.rateSub = own.ValueRateSub();
    } else {
        totals.value = totals.rate = totals.valueSub = totals.rateSub = 0;
    }
    for (const auto& parent : _parents) {
        // Brings the parent's own cache up to date as well, so other models on the same parent
        // profit from the work.
        const Totals& above = parent->Cached(type);
        totals.anywhere |= above.anywhere;
        totals.value += above.value;
        totals.rate += above.rate;
        totals.valueSub += above.valueSub;
        totals.rateSub += above.rateSub;
    }
    totals.stamp = stamp;
}

void StatModel::GrowCache() const {
    // Starts at 256 and doubles, which keeps the size a power of two, as masking needs.
    std::vector<Totals> old = std::exchange(_cache, std::vector<Totals>(std::max<size_t>(256, _cache.size() * 2)));
    _cached = 0;
    // Stale stamps are kept: those totals are summed again when next read.
    const size_t mask = _cache.size() - 1;
    for (const Totals& totals : old) {
        if (totals.type == eStat::NONE) continue;
        size_t slot = SlotOf(totals.type, mask);
        while (_cache[slot].type != eStat::NONE) slot = (slot + 1) & mask;
        _cache[slot] = totals;
        ++_cached;
    }
}

// A new stat makes Contains true even before it has a modifier, so creating one counts as a
// change.
std::shared_ptr<Stat> StatModel::GetOrCreate(eStat type) {
    std::shared_ptr<Stat>& stat = DicStat[type];
    if (!stat) {
        Touch();
        stat = std::make_shared<Stat>(type);
    }
    return stat;
}

// Listeners may add and remove stats while the model is being walked.
std::vector<std::shared_ptr<Stat>> StatModel::Snapshot() const {
    std::vector<std::shared_ptr<Stat>> stats;
    stats.reserve(DicStat.size());
    for (const auto& [type, stat] : DicStat) stats.push_back(stat);
    return stats;
}

// Creates the stat in each parent if need be, so there is an event to listen to before any
// modifier arrives.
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

// No list is kept of the stats listened to, so each stat of each parent is visited.
void StatModel::LeaveParents() {
    for (const auto& parent : _parents) {
        for (const auto& [type, stat] : parent->DicStat) {
            stat->OnUpdate.RemoveListener(this, &StatModel::OnParentStatUpdated);
        }
    }
}

// Needs no Touch, as the parent's counter is already part of this Stamp. Without the Contains
// test, an update above could create a stat here.
void StatModel::OnParentStatUpdated(eStat type) {
    if (Contains(type)) GetOrCreate(type)->OnUpdate.Dispatch(type);
}

}  // namespace game
