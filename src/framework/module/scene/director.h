// Changes between whole scenes, one change at a time, with input off and if wanted behind a loading screen:
//
//     Director::Change("Lobby")->WithLoading("LoadingScene")->SetMinLoadingTime(0.5f);
//
// What is chained in the frame of the Change applies to it. The director outlives scenes and restarts, so it must not
// stand under the persistent root.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/module/scene/scene_roles.h"
#include "framework/pattern/singleton_behaviour.h"

namespace framework {

using DirectorCallback = std::function<void()>;

class Director final : public SingletonBehaviour<Director> {
public:
    /// Does nothing while a change is running. One that fails is logged, and gives the player back what was there.
    static engine::Ref<Director> Change(std::string sceneName);
    /// A name that is not registered is tried as a template's.
    engine::Ref<Director> WithLoading(const std::string& name);
    /// In real seconds.
    engine::Ref<Director> SetMinLoadingTime(float seconds);
    bool IsLoading() const { return _isLoading; }

    static void RegisterLoading(const std::string& name, engine::Ref<ISceneLoading> sceneLoading);
    /// From the template `path` or, without one, the template `name`.
    static void RegisterLoadingBuiltIn(const std::string& name, const std::string& path = {});

    void Bind(engine::Binder& binder) override;

    /// Runs at the end of every change, until it is replaced.
    DirectorCallback OnChangeCompleteCallback;

private:
    void OnFireAwake() override;
    void OnFireDestroy() override;
    engine::Task<> RunChange(std::string sceneName);
    void AddLoading(const std::string& name, engine::Ref<ISceneLoading> sceneLoading);
    engine::Ref<ISceneLoading> AddLoadingBuiltIn(const std::string& name, const std::string& path);

    std::vector<engine::Ref<engine::Node>> _loadings;
    bool _isLoading = false;
    float _minLoadingTime = 0;
    engine::Ref<ISceneLoading> _sceneLoading;
    std::map<std::string, engine::Ref<ISceneLoading>> _loadingTable;
};

namespace KivEx {

void OnChangeComplete(engine::Ref<Director> director, DirectorCallback callback);

}  // namespace KivEx

}  // namespace framework
