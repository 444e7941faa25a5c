#include "shell/Object2DFactory.h"

#include "shell/ResourceLoader.h"

namespace game {

engine::SceneObject* Object2DFactory::MakeFromTemplate(std::string_view templateName) {
  return ResourceLoader::LoadTemplateFromResources(std::string(kTemplateFolder) + std::string(templateName), nullptr);
}

void Object2DFactory::PlacePreview(engine::SceneObject& preview) {
  preview.transform().localPosition = engine::Vector3{FakeRolePosX, 0, 0};
  FakeRolePosX += 200;
  if (FakeRolePosX >= 2000000) FakeRolePosX = 200;
}

}  // namespace game
