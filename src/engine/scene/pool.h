#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Reuses instances of templates. A despawned instance stays allocated, callable and with its fields, and is not handed
/// out again in the same frame, so the code that despawned it can finish undisturbed. Pools outlive scenes.
class Pool {
public:
    /// Where an instance appears, set before it is enabled. What is not given stays as the last use left it, except the
    /// scale, which is the template's again.
    struct Placement {
        std::optional<base::Vec2> position;
        std::optional<float> rotation;
        /// None: the pool's own root.
        Ref<Node> parent;
    };

    /// The pool of this name, made on first use.
    static Pool& Get(std::string_view name);

    explicit Pool(std::string name) : _name(std::move(name)) {}
    Pool(const Pool&) = delete;

    const std::string& Name() const { return _name; }

    /// Awake (the first time), OnEnable and OnSpawned run inside this call. An unknown template throws.
    Ref<Node> Spawn(std::string_view templateName, const Placement& placement);
    Ref<Node> Spawn(std::string_view templateName) { return Spawn(templateName, Placement{}); }

    template <class T>
    Ref<T> Spawn(std::string_view templateName, const Placement& placement = {}) {
        return Spawn(templateName, placement)->GetComponent<T>();
    }

    /// Builds instances, without waking them, until the template has `count`. That many are kept through Trim.
    void Prewarm(std::string_view templateName, int count);
    /// From now on, each instance that a spawn has to build is matched by a spare, built without waking at the end of
    /// a later frame that built nothing on demand, a few a frame. A spare is handed out only where an instance would
    /// otherwise be built, so the next burst builds less and everything else goes as before. Trim gives them back.
    /// The stock with the smallest share of its spares built goes first, across all pools: one that a burst emptied by
    /// the hundred does not keep the others waiting for theirs.
    void KeepSpares() { _keepsSpares = true; }
    void DespawnAll();
    /// Destroys the resting instances of every template beyond the number it was prewarmed to, so that what one busy
    /// stretch built is given back. Spawned instances stay. Like Destroy, it takes effect at the end of the frame.
    void Trim();
    /// Destroys every instance, spawned or not.
    void Clear();

    /// A copy, in a repeatable order.
    std::vector<Ref<Node>> Spawned() const;
    /// The same without the copy, for a look that spawns and despawns nothing; an instance destroyed since reads as
    /// none.
    std::span<const Ref<Node>> SpawnedInPlace() const { return _spawned; }
    int SpawnedCount() const;
    /// The templates that have been spawned at least once.
    std::vector<std::string> SpawnedTemplates() const;

private:
    friend void Despawn(Ref<Node> instance);
    struct AllPools;

    struct Resting {
        Ref<Node> node;
        int64_t sinceFrame;
    };

    /// The instances of one template.
    struct Stock {
        std::string templateName;
        std::deque<Resting> resting;
        /// Where they rest, in the order of `resting`: the one that a spawn takes is the room's first child, and
        /// leaving costs no search among the resting instances of other templates.
        Ref<Node> room;
        base::Vec2 scale;
        int built = 0;
        /// The most that Prewarm asked for.
        int warmed = 0;
        /// Built ahead and never used, under the stockroom itself, the oldest first.
        std::deque<Ref<Node>> spares;
        /// One for every instance that a spawn had to build.
        int owedSpares = 0;
        /// Those built since the last trim.
        int builtSpares = 0;
        bool wasSpawned = false;
    };

    int StockOf(std::string_view templateName);
    Ref<Node> TakeResting(Stock& stock);
    Ref<Node> TakeSpare(Stock& stock);
    Ref<Node> BuildInstance(int stockIndex, Ref<Node> parent);
    /// The stock that is owed spares and has the smallest share of them built, the first of equals; -1 for none.
    int LeastServedStock() const;
    /// Whether the first has the smaller share of its spares built.
    static bool IsLessServed(const Stock& stock, const Stock& other);
    /// Builds one of the spares owed, which can be handed out at once.
    void BuildSpare(int stockIndex);
    Ref<Node> Root();
    /// Where resting instances wait: an inactive node under the root, so that walks over the scene pass all of them
    /// at once.
    Ref<Node> Stockroom();
    /// The node under the stockroom where one template's instances rest.
    Ref<Node> RoomOf(int stockIndex);
    void Return(Node& instance);
    static void NotifyRoot(Node& instance, void (*ComponentKind::*callback)(Component&), std::string_view name);

    std::string _name;
    Ref<Node> _root;
    Ref<Node> _stockroom;
    std::deque<Stock> _stocks;
    /// Looked up for every spawn, so by hash.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> _stockByTemplate;
    std::vector<Ref<Node>> _spawned;
    bool _keepsSpares = false;
};

/// Gives an instance back to its pool: OnDespawned and OnDisable run inside this call. A second despawn does nothing,
/// and neither does none. A node that came from no pool is only deactivated.
void Despawn(Ref<Node> instance);

/// Remembers one use of a pooled component: it reads as none once that object is despawned, even if it is spawned
/// again.
template <class T>
class SpawnRef {
public:
    SpawnRef() = default;
    SpawnRef(Ref<T> target) : _target(target), _serial(target ? target->GetNode()->SpawnSerial() : 0) {}

    explicit operator bool() const { return static_cast<bool>(Get()); }
    Ref<T> operator->() const { return Get(); }
    Ref<T> Get() const {
        const Node* node = _target ? _target->GetNode() : nullptr;
        return node && node->IsSpawned() && node->SpawnSerial() == _serial ? _target : Ref<T>();
    }

private:
    Ref<T> _target;
    int _serial = 0;
};

}  // namespace engine
