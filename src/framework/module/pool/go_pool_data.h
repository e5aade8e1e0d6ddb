// One pool of PoolSystem, and what its objects can do.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace framework {

class GOPoolData;

class IGOPoolItem {
public:
    virtual ~IGOPoolItem() = default;

    virtual engine::Ref<engine::Node> GO() const = 0;
    virtual void OnGetItem() = 0;
    virtual void OnReleaseItem() = 0;
    /// Just before the pool destroys the object.
    virtual void OnDestroyItem() = 0;

    /// The pool that handed it out.
    engine::Ref<GOPoolData> PoolData;
};

/// Active while it is handed out. It is added to objects whose template has no item component.
class GOPoolItem : public engine::Component, public IGOPoolItem {
public:
    engine::Ref<engine::Node> GO() const override { return GetNode(); }
    void OnGetItem() override { SetActive(true); }
    void OnReleaseItem() override { SetActive(false); }
    void OnDestroyItem() override {}
};

class GOPoolData final : public engine::Object {
public:
    using Item = engine::Ref<IGOPoolItem>;

    /// An object that is released into a pool this full is destroyed.
    static constexpr std::size_t kMaxSize = 10'000;

    GOPoolData(std::string key, std::string prefab) : _key(std::move(key)), _prefab(std::move(prefab)) {}

    const std::string& Key() const { return _key; }
    /// The name of the template.
    const std::string& Prefab() const { return _prefab; }

    Item Get();
    /// Throws when the object is already back.
    void Release(Item item);
    /// Takes back what is out, and destroys everything.
    void Clear();

private:
    Item CreatePoolItem() const;

    std::string _key;
    std::string _prefab;
    std::vector<Item> _pool;
    std::set<Item> _handedOut;
};

}  // namespace framework
