// The framework's own pools of reusable objects, one for each key, with delayed release and preloading over several
// frames. (The game's battle objects use engine::Pool.)
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "engine/async/task.h"
#include "framework/module/pool/go_pool_data.h"
#include "framework/pattern/singleton_behaviour.h"

namespace framework {

/// The pools that are registered before the first scene: the settings' section "GOPoolConfig", if there is one.
struct GOPoolConfig {
    struct Entry {
        /// Empty for the template's name.
        std::string Key;
        std::string Prefab;

        void Fields(base::FieldList& fields);
    };

    static GOPoolConfig Inst();
    void Fields(base::FieldList& fields);

    std::vector<Entry> Items;
};

class PoolSystem final : public SingletonBehaviour<PoolSystem> {
public:
    using NodeRef = engine::Ref<engine::Node>;

    /// A key that is taken keeps its first template.
    static void Register(const std::string& key, const std::string& prefab);
    /// Registers each template under the last part of its name: "Prefabs/Spark" as "Spark".
    static void RegisterBuiltIn(const std::vector<std::string>& paths);
    static bool IsRegisted(std::string_view key);
    /// Also destroys the objects that are still out.
    static void Unregister(const std::string& key);
    static void Clear();

    /// A key that is not registered is tried as a template's name.
    static NodeRef Get(const std::string& key, NodeRef parent = {});
    template <class T>
    static engine::Ref<T> Get(const std::string& key, NodeRef parent = {}) {
        const NodeRef item = Get(key, parent);
        return item ? item->GetComponent<T>() : engine::Ref<T>();
    }

    /// The delay is in scaled seconds. A later release of the same object replaces one that is still waiting.
    static void Release(NodeRef item, float delay = 0);
    template <std::derived_from<engine::Component> T>
    static void Release(const engine::Ref<T>& item, float delay = 0) {
        if (item) Release(item->GetNode(), delay);
    }

    /// Ends when the pool holds `count` resting objects.
    static engine::Task<> Preload(std::string key, int count);

private:
    void OnFireAwake() override;
    void OnFireDestroy() override;
    void ClearPools();
    void ReleaseNow(GOPoolData::Item item);
    engine::Routine ReleaseCoroutine();
    NodeRef ContainerFor(const std::string& key);

    std::map<std::string, GOPoolData, std::less<>> _moldTable;
    std::map<GOPoolData::Item, float> _releaseQueue;
    engine::RoutineHandle _releaser;
};

}  // namespace framework
