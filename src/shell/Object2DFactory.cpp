#include "shell/Object2DFactory.h"

#include "engine/Templates.h"
#include "shell/ResourceLoader.h"
#include "world/objects/CharacterPreview.h"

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

void Object2DFactory::RegisterTemplates() {
  std::string rolePreview = std::string(kTemplateFolder) + "RolePreview";
  if (!engine::Templates::Contains(rolePreview))
    engine::Templates::Register(rolePreview, [](engine::SceneObject& root) { root.AddComponent<CharacterPreview>(); });
}

}  // namespace game
