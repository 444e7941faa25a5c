/*
 * Keeps a process-wide map from template names to builder functions and makes scene objects from
 * it. Instantiate creates an inactive root, lets the builder fill it and then activates it; a
 * builder that throws or destroys its root gives null and an error line.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
// Built on first use, so it exists even for a registration made during static initialisation.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
  static std::map<std::string, Templates::Builder, std::less<>> registry;
  return registry;
}
}  // namespace

bool Templates::Register(std::string name, Builder build) {
  if (name.empty() || !build) {
    Log::Error("Template '" + name + "' refused: it needs a name and a builder");
    return false;
  }
  if (Registry().contains(name)) {
    Log::Error("Template '" + name + "' is already registered; the second registration is refused");
    return false;
  }
  Registry().emplace(std::move(name), std::move(build));
  return true;
}

bool Templates::Contains(std::string_view name) { return Registry().contains(name); }

SceneObject* Templates::Instantiate(std::string_view name, SceneObject* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("No template named '" + std::string(name) + "'");
    return nullptr;
  }
  Application* app = Application::Current();
  Scene* scene = parent ? &parent->scene() : app ? &app->scene() : nullptr;
  if (!scene) {
    Log::Error("Template '" + std::string(name) + "' has no scene to be built in");
    return nullptr;
  }
  // "Templates/Object/Hero" names the root "Hero"; a name without a slash is used whole.
  auto slash = name.rfind('/');
  SceneObject* root = scene->CreateObject(std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)),
                                          parent);
  // Inactive while it is built: nothing awakes before its siblings and children exist.
  root->SetActive(false);
  // Tells after the build whether the builder destroyed the root, when the raw pointer could no
  // longer be trusted.
  Handle<SceneObject> alive(root);
  Builder build = it->second;  // the builder may register or reset templates
  try {
    build(*root);
  } catch (...) {
    Log::Exception(std::current_exception(), "Template '" + std::string(name) + "' failed to build");
    // The builder may have destroyed the root before it threw.
    if (alive) Destroy(root);
    return nullptr;
  }
  if (!alive || root->destroyed()) {
    Log::Error("Template '" + std::string(name) + "' destroyed its own instance while it was built");
    return nullptr;
  }
  root->SetActive(true);
  return root;
}

void Templates::Reset() { Registry().clear(); }

}  // namespace engine
