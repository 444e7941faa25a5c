/*
 * Builds a gate from an XML node, shows it through a pooled view and takes it down again.
 * GetTeleport fills the fields, Start registers the gate and copies them into the view's data, and
 * Destroy undoes both. Fields must be set before Start, which runs its body once.
 */
#include "world/GTeleport.h"

#include <memory>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "data/XmlAttributes.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "shell/Global.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBObjectsManager.h"
#include "world/objects/Teleport.h"

namespace game {

void GTeleport::Start() {
  if (_Started) return;
  _Started = true;
  _InitStatus = true;
  // shared_from_this needs a shared_ptr owner, which GetTeleport provides through make_shared.
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->AddObject(shared_from_this());
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  engine::SceneObject* object = pool ? pool->Instantiate(Teleport::kPoolName) : nullptr;
  // Without a pool or an object the gate stays registered and started but has no view, and another
  // Start does not retry.
  if (!object) return;
  object->SetName(Name());
  _Role2D = object;
  ApplyXYPos();
  Teleport* view = object->GetComponent<Teleport>();
  if (!view) return;
  view->MinimapIconSize = {250, 250};
  TeleportData data;
  data.ID = Key;
  data.ResID = ResID;
  data.Name = Tip;
  data.Radius = Radius;
  data.ToMapID = To;
  data.ToMapType = ToType;
  data.ToMapLevel = ToLevel;
  data.ToMapPosition = {static_cast<float>(ToX), static_cast<float>(ToY)};
  view->Data = std::move(data);
  view->ResumeCurrentAction();
}

void GTeleport::Destroy() {
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*this);
  if (engine::SceneObject* o = _Role2D.get()) {
    if (Teleport* view = o->GetComponent<Teleport>()) {
      view->Destroy();
    } else {
      engine::Destroy(o);
    }
  }
  // With the handle empty, a later ApplyXYPos does nothing.
  _Role2D.Reset();
}

void GTeleport::ApplyXYPos() {
  if (engine::SceneObject* o = _Role2D.get()) {
    o->transform().localPosition = {static_cast<float>(_PosX), static_cast<float>(_PosY), 0};
  }
}

std::shared_ptr<GTeleport> Global::GetTeleport(const pugi::xml_node& e) {
  using X = XmlAttributes;
  // A Code of -1 yields no gate, so callers must handle null.
  if (X::Required<std::int32_t>(e, "Code") == -1) return nullptr;
  auto gate = std::make_shared<GTeleport>();
  gate->Key = X::Required<std::uint8_t>(e, "Key");
  // Key is a byte, but fmt prints it as a number: 7 gives "Teleport7".
  gate->SetName(fmt::format("Teleport{0}", gate->Key));
  gate->To = X::Required<std::int32_t>(e, "To");
  gate->ToX = X::Required<std::int32_t>(e, "ToX");
  gate->ToY = X::Required<std::int32_t>(e, "ToY");
  gate->SetPosX(X::Required<std::int32_t>(e, "X"));
  gate->SetPosY(X::Required<std::int32_t>(e, "Y"));
  gate->Radius = X::Required<std::int32_t>(e, "Radius");
  gate->Tip = X::Required<std::string>(e, "Tip");
  return gate;
}

}  // namespace game
