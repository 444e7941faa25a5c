#include "world/GTeleport.h"

#include <memory>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "data/XmlAttributes.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/Global.h"
#include "shell/RBObjectsManager.h"

namespace game {

void GTeleport::Start() {
  if (_Started) return;
  _Started = true;
  _InitStatus = true;
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->AddObject(shared_from_this());
}

void GTeleport::Destroy() {
  if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*this);
  if (engine::SceneObject* o = _Role2D.get()) engine::Destroy(o);
  _Role2D.Reset();
}

std::shared_ptr<GTeleport> Global::GetTeleport(const pugi::xml_node& e) {
  using X = XmlAttributes;
  if (X::Required<std::int32_t>(e, "Code") == -1) return nullptr;
  auto gate = std::make_shared<GTeleport>();
  gate->Key = X::Required<std::uint8_t>(e, "Key");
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
