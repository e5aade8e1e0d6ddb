/*
 * Hands out instances of templates and takes them back, building a node when no instance from an
 * earlier frame and no spare is left. Return moves an instance from _spawned to its stock's
 * resting queue, and TakeResting brings it back in a later frame. The pools share one AllPools
 * service, which owns them, numbers their spawns and builds owed spares at the end of quiet
 * frames. Stocks are not removed, so the stock index kept in a node stays good.
 */
#include "engine/scene/pool.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

/// How many spares all pools together build at the end of a frame.
constexpr int kSparesPerFrame = 2;

}  // namespace

struct Pool::AllPools {
    AllPools() { Engine::On(Phase::EndOfFrame).AddListener(this, &AllPools::BuildSpares); }

    // A frame that had to build on demand is a busy one: the spares wait for a quieter one.
    void BuildSpares() {
        if (std::exchange(builtOnDemand, false)) return;
        // Chosen afresh for each spare, since building one raises its stock's share and may put
        // another stock first.
        for (int built = 0; built < kSparesPerFrame; ++built) {
            Pool* neediest = nullptr;
            int neediestStock = -1;
            for (auto& [name, pool] : byName) {
                const int stock = pool.LeastServedStock();
                if (stock >= 0 && (!neediest || IsLessServed(pool._stocks[stock], neediest->_stocks[neediestStock]))) {
                    neediest = &pool;
                    neediestStock = stock;
                }
            }
            if (!neediest) return;
            neediest->BuildSpare(neediestStock);
        }
    }

    std::map<std::string, Pool, std::less<>> byName;
    // Shared by the pools and raised before use: the first spawn gets 1, and SpawnRef can tell two
    // uses of one instance apart.
    int lastSerial = 0;
    bool builtOnDemand = false;
};

Pool& Pool::Get(std::string_view name) {
    auto& pools = Engine::Service<AllPools>().byName;
    const auto found = pools.find(name);
    return (found != pools.end() ? found : pools.emplace(name, std::string(name)).first)->second;
}

Ref<Node> Pool::Spawn(std::string_view templateName, const Placement& placement) {
    const int stockIndex = StockOf(templateName);
    // The deque grows only at its end, so this reference survives callbacks that spawn a template
    // new to the pool.
    Stock& stock = _stocks[stockIndex];
    Ref<Node> node = TakeResting(stock);
    if (!node) node = TakeSpare(stock);
    if (!node) {
        node = BuildInstance(stockIndex, Root());
        Engine::Service<AllPools>().builtOnDemand = true;
        if (_keepsSpares) ++stock.owedSpares;
    }
    // Reached once an instance exists, so SpawnedTemplates does not list a template that failed to
    // build.
    stock.wasSpawned = true;

    node->_spawnSerial = ++Engine::Service<AllPools>().lastSerial;
    node->_spawnIndex = static_cast<int>(_spawned.size());
    _spawned.push_back(node);

    // Its last user may have switched it on again after the despawn.
    node->SetActive(false);
    node->SetParent(placement.parent ? placement.parent : Root());
    node->SetLocalScale(stock.scale);
    if (placement.position) node->SetPosition(*placement.position);
    if (placement.rotation) node->SetRotation(*placement.rotation);
    // A plain reference, because a callback during activation may destroy the node: a Ref would
    // then throw, while the memory stays to the end of the frame. The test below spares OnSpawned
    // when the instance is already back in the pool.
    Node& instance = *node;
    instance.SetActive(true);
    if (instance.IsSpawned()) NotifyRoot(instance, &ComponentKind::onSpawned, "OnSpawned");
    return node;
}

void Pool::Prewarm(std::string_view templateName, int count) {
    const int stockIndex = StockOf(templateName);
    Stock& stock = _stocks[stockIndex];
    stock.warmed = std::max(stock.warmed, count);
    // Spawned instances and spares count too: with 3 built so far, a count of 5 adds 2.
    while (stock.built < count) {
        const Ref<Node> node = BuildInstance(stockIndex, RoomOf(stockIndex));
        // The room keeps the order of the resting list, so that the one taken next is found at once.
        node->SetAsFirstSibling();
        // Frame -1 lets a spawn take these at once, and at the front they keep the queue sorted by
        // frame, as TakeResting needs.
        stock.resting.push_front({node, -1});
    }
}

void Pool::Trim() {
    // Counted afresh: an instance may have been destroyed with whatever held it.
    std::vector<int> out(_stocks.size());
    for (const Ref<Node>& node : _spawned) {
        if (node) ++out[node->_poolStock];
    }
    for (size_t i = 0; i < _stocks.size(); ++i) {
        Stock& stock = _stocks[i];
        std::erase_if(stock.resting, [](const Resting& resting) { return !resting.node; });
        for (const Ref<Node>& spare : stock.spares) Destroy(spare);
        stock.spares.clear();
        stock.owedSpares = stock.builtSpares = 0;
        // With 8 out, 12 resting and 10 warmed, built becomes 20 and the loop destroys 10, which
        // leaves 2 resting.
        stock.built = out[i] + static_cast<int>(stock.resting.size());
        // The latest returns go first; prewarmed ones that were never spawned wait at the front.
        while (stock.built > stock.warmed && !stock.resting.empty()) {
            Destroy(stock.resting.back().node);
            stock.resting.pop_back();
            --stock.built;
        }
    }
}

void Pool::DespawnAll() {
    // Last callbacks may spawn more.
    while (!_spawned.empty()) {
        if (_spawned.back()) {
            Despawn(_spawned.back());
        } else {
            _spawned.pop_back();
        }
    }
}

// Despawning first brings the instances under the root, wherever they were parented, so that
// destroying it takes them along. The stocks stay, as _stockByTemplate holds their indices. Once
// destroyed, _root reads as none and Root makes another.
void Pool::Clear() {
    DespawnAll();
    for (Stock& stock : _stocks) {
        stock.resting.clear();
        stock.room = nullptr;
        stock.spares.clear();
        stock.built = 0;
        stock.owedSpares = stock.builtSpares = 0;
    }
    DestroyImmediate(_root);
    _stockroom = nullptr;
}

std::vector<Ref<Node>> Pool::Spawned() const {
    std::vector<Ref<Node>> living = _spawned;
    std::erase(living, nullptr);
    return living;
}

// Destroyed instances keep their entries, so they are subtracted: 5 entries with 2 destroyed give
// 3.
int Pool::SpawnedCount() const {
    return static_cast<int>(_spawned.size() - std::count(_spawned.begin(), _spawned.end(), nullptr));
}

std::vector<std::string> Pool::SpawnedTemplates() const {
    std::vector<std::string> names;
    for (const Stock& stock : _stocks) {
        if (stock.wasSpawned) names.push_back(stock.templateName);
    }
    return names;
}

int Pool::StockOf(std::string_view templateName) {
    if (const auto found = _stockByTemplate.find(templateName); found != _stockByTemplate.end()) return found->second;
    _stocks.push_back({.templateName = std::string(templateName)});
    return _stockByTemplate.emplace(templateName, static_cast<int>(_stocks.size()) - 1).first->second;
}

// The queue is sorted by frame, so a front that came back in this frame ends the search: nothing
// behind it is older. An instance returned in frame 7 is refused there and handed out from frame
// 8. Destroyed ones are dropped on the way.
Ref<Node> Pool::TakeResting(Stock& stock) {
    while (!stock.resting.empty() && stock.resting.front().sinceFrame < Time::FrameCount()) {
        const Ref<Node> node = stock.resting.front().node;
        stock.resting.pop_front();
        if (node) return node;
    }
    return {};
}

Ref<Node> Pool::TakeSpare(Stock& stock) {
    while (!stock.spares.empty()) {
        const Ref<Node> node = stock.spares.front();
        stock.spares.pop_front();
        if (node) return node;
    }
    return {};
}

Ref<Node> Pool::BuildInstance(int stockIndex, Ref<Node> parent) {
    Stock& stock = _stocks[stockIndex];
    const Ref<Node> node = Templates::Get().Build(stock.templateName, parent);
    node->_pool = this;
    node->_poolStock = stockIndex;
    stock.scale = node->LocalScale();
    ++stock.built;
    return node;
}

int Pool::LeastServedStock() const {
    int least = -1;
    for (size_t i = 0; i < _stocks.size(); ++i) {
        if (_stocks[i].owedSpares > 0 && (least < 0 || IsLessServed(_stocks[i], _stocks[least])))
            least = static_cast<int>(i);
    }
    return least;
}

// With 1 of 4 built against 1 of 2, the test is 1 * 2 < 1 * 4, so the first is less served. Equal
// shares give false, which lets the one found first keep its place.
bool Pool::IsLessServed(const Stock& stock, const Stock& other) {
    // built / (built + owed), compared without dividing.
    return int64_t{stock.builtSpares} * (other.builtSpares + other.owedSpares) <
           int64_t{other.builtSpares} * (stock.builtSpares + stock.owedSpares);
}

void Pool::BuildSpare(int stockIndex) {
    Stock& stock = _stocks[stockIndex];
    // Moved from owed to built before the build: their sum stays the same for IsLessServed, and a
    // build that throws is not owed again.
    --stock.owedSpares;
    ++stock.builtSpares;
    stock.spares.push_back(BuildInstance(stockIndex, Stockroom()));
}

Ref<Node> Pool::Root() {
    if (!_root) {
        _root = Node::Create("Pool_" + _name);
        Scenes::Get().DontDestroyOnLoad(_root);
    }
    return _root;
}

Ref<Node> Pool::Stockroom() {
    if (!_stockroom) _stockroom = Node::Create("Resting", Root(), false);
    return _stockroom;
}

Ref<Node> Pool::RoomOf(int stockIndex) {
    Stock& stock = _stocks[stockIndex];
    if (!stock.room) stock.room = Node::Create(stock.templateName, Stockroom());
    return stock.room;
}

// Fills the gap with the last entry instead of shifting the rest, so _spawned does not stay in the
// order of spawning. The lists are settled before OnDespawned, which may use the pool itself and
// still finds the node under its old parent.
void Pool::Return(Node& instance) {
    const int index = std::exchange(instance._spawnIndex, -1);
    const Ref<Node> last = _spawned.back();
    _spawned.pop_back();
    if (index < static_cast<int>(_spawned.size())) {
        _spawned[index] = last;
        if (last) last->_spawnIndex = index;
    }
    _stocks[instance._poolStock].resting.push_back({&instance, Time::FrameCount()});

    NotifyRoot(instance, &ComponentKind::onDespawned, "OnDespawned");
    instance.SetActive(false);
    instance.SetParent(RoomOf(instance._poolStock), Node::Keep::WorldTransform);
}

void Pool::NotifyRoot(Node& instance, void (*ComponentKind::*callback)(Component&), std::string_view name) {
    // By index: a callback may add components.
    for (size_t i = 0; i < instance._components.size(); ++i) {
        Component& component = *instance._components[i];
        if (const auto call = component._kind->*callback) component.Notify(call, name);
    }
}

void Despawn(Ref<Node> instance) {
    if (!instance) return;
    if (!instance->OwningPool()) {
        instance->SetActive(false);
    } else if (instance->IsSpawned()) {
        instance->OwningPool()->Return(*instance);
    }
}

}  // namespace engine
