#include "shell/Object2DFactory.h"

#include "engine/Templates.h"
#include "shell/ResourceLoader.h"
#include "world/AutoFarmAreaDeco.h"
#include "world/DebugObject.h"
#include "world/PrintBlock.h"
#include "world/SelectTargetDeco.h"
#include "world/WorldNavigationMapObject.h"
#include "world/combat/Effect.h"
#include "world/objects/CharacterPreview.h"
#include "world/objects/MonsterPreview.h"

namespace game {

engine::SceneObject* Object2DFactory::MakeFromTemplate(std::string_view templateName) {
  return ResourceLoader::LoadTemplateFromResources(std::string(kTemplateFolder) + std::string(templateName), nullptr);
}

void Object2DFactory::PlacePreview(engine::SceneObject& preview) {
  preview.transform().localPosition = engine::Vector3{FakeRolePosX, 0, 0};
  FakeRolePosX += 200;
  if (FakeRolePosX >= 2000000) FakeRolePosX = 200;
}

CharacterPreview* Object2DFactory::MakeRolePreview() {
  CharacterPreview* preview = Make<CharacterPreview>("RolePreview");
  if (preview) PlacePreview(preview->gameObject());
  return preview;
}

MonsterPreview* Object2DFactory::MakeMonsterPreview() {
  MonsterPreview* preview = Make<MonsterPreview>("MonsterPreview");
  if (preview) PlacePreview(preview->gameObject());
  return preview;
}

SelectTargetDeco* Object2DFactory::MakeSelectTargetDeco() { return Make<SelectTargetDeco>("SelectTargetDeco"); }

Effect* Object2DFactory::MakeEffect() { return Make<Effect>("Effect"); }

DebugObject* Object2DFactory::MakeDebugObject() { return Make<DebugObject>("DebugObject"); }

namespace {
void RegisterBuilt(const std::string& name, void (*build)(engine::SceneObject&)) {
  std::string full = std::string(Object2DFactory::kTemplateFolder) + name;
  if (!engine::Templates::Contains(full)) engine::Templates::Register(full, build);
}
template <class T>
void RegisterWith(const std::string& name) {
  RegisterBuilt(name, [](engine::SceneObject& root) { root.AddComponent<T>(); });
}
}  // namespace

void Object2DFactory::RegisterTemplates() {
  RegisterBuilt("RolePreview", CharacterPreview::BuildTemplate);
  RegisterBuilt("MonsterPreview", MonsterPreview::BuildTemplate);
  RegisterWith<SelectTargetDeco>("SelectTargetDeco");
  RegisterBuilt("Effect", Effect::BuildTemplate);
  RegisterBuilt("DebugObject", DebugObject::BuildTemplate);
  // Debugging aids no scene carries; a scene that wants one instantiates it.
  RegisterBuilt("PrintBlock", PrintBlock::BuildTemplate);
  RegisterBuilt("AutoFarmAreaDeco", AutoFarmAreaDeco::BuildTemplate);
  RegisterBuilt("WorldNavigationMapObject", WorldNavigationMapObject::BuildTemplate);
}

}  // namespace game
