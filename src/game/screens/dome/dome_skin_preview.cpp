/*
 * Keeps one skin picture under a parent node: each new request removes the old picture, loads a
 * prefab asynchronously and creates it only if no later request or clear came in between.
 */
#include "game/screens/dome/dome_skin_preview.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "framework/utils/kiv.h"
#include "game/shell/resource_manager.h"

namespace game {

QS_COMPONENT(DomeSkinPreview);

void DomeSkinPreview::Bind(engine::Binder& binder) {
    binder.OptionalLink("root", _root);
}

void DomeSkinPreview::ShowSkin(int skinId) {
    // A skin that is still loading has no instance yet, so asking for it again starts a new load.
    if (skinId == _currentSkinId && _instance) return;
    LoadAsync(skinId).Forget();
}

void DomeSkinPreview::Clear() {
    _currentSkinId = -1;
    ++_loadToken;
    DestroyInstance();
}

engine::Task<> DomeSkinPreview::LoadAsync(int skinId) {
    const int token = ++_loadToken;
    _currentSkinId = skinId;
    DestroyInstance();

    const auto prefab = co_await ResourceManager::GetPrefabAsync(base::Format("UIDomeSkin_{0}", skinId));
    // If 3 is requested and then 5, the tokens are 1 and 2; the load of 3 resumes holding 1 and
    // stops here.
    if (token != _loadToken) co_return;
    if (!prefab) {
        framework::kiv::LogErrorFormat("[DomeSkinPreview] 스킨 프리팹 로드 실패 — UIDomeSkin_{0}", skinId);
        co_return;
    }
    _instance = prefab.Instantiate(_root ? _root : Ref<Node>(GetNode()));
    _instance->SetLocalPosition({});
}

void DomeSkinPreview::DestroyInstance() {
    if (_instance) engine::Destroy(_instance);
    _instance = {};
}

}  // namespace game
