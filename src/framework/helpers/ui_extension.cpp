/*
 * Lays out nodes on demand, spawns cells from the pool "UI", and converts between canvas and world
 * points through the main camera.
 */
#include "framework/helpers/ui_extension.h"

#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

namespace framework {

using base::Vec2;
using engine::Camera;
using engine::Node;
using engine::RectTransform;
using engine::Ref;

void RectTransformExtension::ForceLayoutRebuildChild(Ref<Node> rt) {
    if (!rt || !rt->IsActiveSelf()) return;
    if (const auto rect = rt->GetComponent<RectTransform>()) rect->RebuildLayout();
}

Ref<Node> Utils::SpawnCell(std::string_view templateName, Ref<Node> cellRoot) {
    const Ref<Node> cell = engine::Pool::Get("UI").Spawn(templateName, {.parent = cellRoot});
    // Scale and place are set at each spawn, so a cell does not show those of an earlier use.
    cell->SetLocalScale(1.f);
    if (const auto rect = cell->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
    } else {
        cell->SetLocalPosition({0, 0});
    }
    return cell;
}

Vec2 Utils::GetMouseWorldPos() {
    return Camera::Main()->CanvasToWorldPoint(engine::Input::Get().PointerPosition());
}

Vec2 Utils::GetMouseWorldPosUp() {
    // Added in canvas units before the conversion, so the gap on the screen does not depend on the
    // camera's zoom.
    constexpr Vec2 kAboveFinger{0, 200};
    return Camera::Main()->CanvasToWorldPoint(engine::Input::Get().PointerPosition() + kAboveFinger);
}

Vec2 Utils::GetScreenPos(Ref<Node> tr) {
    // An interface element's position is already in canvas units.
    return tr->GetComponent<RectTransform>() ? tr->Position() : Camera::Main()->WorldToCanvasPoint(tr->Position());
}

}  // namespace framework
