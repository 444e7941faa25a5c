/*
 * Builds the opening scene in code and registers the templates that it and its pools are made
 * from. Load registers first and then instantiates kTemplate, whose builder, BuildScene, fills the
 * root object. The builder hands its cameras, canvases and preload object over through MainGame's
 * fields. Managers placed directly under the root are live at once, while those under
 * PreloadObjects stay dormant until that object is activated.
 */
#include "shell/FirstScene.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/PostProcessing.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "audio/AudioPlayer.h"
#include "audio/AudioRecorderAndPlayer.h"
#include "autoplay/AutoplayTemplates.h"
#include "autoplay/RBStoryBoard.h"
#include "shell/ItemCacheManager.h"
#include "shell/MainGame.h"
#include "shell/RBDownloadManager.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBTimerManager.h"
#include "shell/RBResourceManager.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/core/RBUIResourceManager.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/hud/HudTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/map/MapTemplates.h"
#include "ui/pet/PetTemplates.h"
#include "ui/social/SocialTemplates.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/Object2DFactory.h"
#include "shell/ResourceLoader.h"
#include "shell/Super.h"
#include "shell/UILoadingResources.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MinimapCanvasManager.h"
#include "ui/core/PopupTemplates.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIFlyingText.h"
#include "world/FPSCounter.h"
#include "world/FollowTarget.h"
#include "world/GScene.h"
#include "world/SmoothCamera2D.h"
#include "world/objects/HeadWidgets.h"

namespace game {

namespace {

// One string is both the template's name and the pool model's, so RegisterTemplates and
// ObjectPoolModels have to go on using the same constant.
constexpr const char* kSpriteRenderer = "SpriteRenderer";

engine::Camera* AddCamera(engine::SceneObject& root, const char* name) {
  return root.scene().CreateObject(name, &root)->AddComponent<engine::Camera>();
}

// Has to stay above the main canvas's sorting order, which BuildMainCanvas leaves at its default;
// otherwise the minimap would no longer be drawn over it.
constexpr int kMinimapCanvasOrder = 10;

// Creates a child stretched over its parent. A new root goes after the siblings that exist
// already, so the order of the calls decides what covers what.
engine::SceneObject* AddRoot(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* root = parent.scene().CreateObject(name, &parent);
  TemplateParts::FillParent(*root);
  return root;
}

// The builder registered for kTemplate: it receives the new root object and adds everything
// beneath it. MainGame is added first because the later steps store what they make in its fields.
void BuildScene(engine::SceneObject& root) {
  // The layer list is global and not owned by the scene, so it is set again on each build and
  // outlives the root.
  engine::SortingLayers::Set({"Default", "2D Object"});
  engine::Scene& scene = root.scene();
  auto* game = root.AddComponent<MainGame>();
  root.AddComponent<FPSCounter>();

  // The scene gives the cameras and the minimap the leader to follow once it stands.
  game->MainCamera = AddCamera(root, "MainCamera");
  game->MainCamera->gameObject().AddComponent<SmoothCamera2D>();
  // The effect quality setting switches these.
  game->MainCamera->gameObject().AddComponent<engine::PostProcessLayer>();
  game->MainCamera->gameObject().AddComponent<engine::MobilePostProcessing>();
  engine::Camera* radar = AddCamera(root, "RadarMapCamera");
  radar->cullingMask = 0;  // the radar map gives it what it shows
  radar->gameObject().AddComponent<FollowTarget>();
  game->RadarMapCamera = radar;
  // Previews' cameras are made from it; the template itself draws nothing.
  engine::Camera* preview = AddCamera(root, "ObjectPreviewCameraTemplate");
  // The size is set on the template so that cameras made from it start with a 512 by 512 target.
  preview->SetTargetSize(512, 512);
  preview->gameObject().SetActive(false);
  game->ObjectPreviewCameraTemplate = preview;
  game->Recorder = AudioRecorderAndPlayer::AddTo(*scene.CreateObject("Recorder", &root));
  game->RenderPipeline2D = scene.CreateObject("RenderPipeline2D", &root);
  game->RenderPipeline2D->AddComponent<engine::Bloom>();
  // The builders return the manager; the canvas is a component of the same object and is fetched
  // from there.
  game->MainCanvas = FirstScene::BuildMainCanvas(root)->gameObject().GetComponent<engine::Canvas>();
  game->MinimapCanvas = FirstScene::BuildMinimapCanvas(root)->gameObject().GetComponent<engine::Canvas>();
  // Added here and not in BuildMinimapCanvas, so a caller that uses that builder alone gets a
  // canvas that follows nothing.
  game->MinimapCanvas->gameObject().AddComponent<FollowTarget>();
  // These three hang directly from the active root, so resources and downloads are available
  // before StartGame.
  scene.CreateObject("RBResourceManager", &root)->AddComponent<RBResourceManager>();
  scene.CreateObject("RBUIResourceManager", &root)->AddComponent<RBUIResourceManager>();
  scene.CreateObject("RBDownloadManager", &root)->AddComponent<RBDownloadManager>();

  engine::SceneObject* preload = scene.CreateObject("PreloadObjects", &root);
  // Switched off before any child is added, so that the managers below do not wake while they are
  // being set up. Their Instance() stays null until StartGame activates this object.
  preload->SetActive(false);
  game->PreloadObjects = preload;
  // The models can be assigned after the component is added because the inactive parent keeps the
  // pool from running before they are in place.
  scene.CreateObject("RBObjectPoolManager", preload)->AddComponent<RBObjectPoolManager>()->Models =
      FirstScene::ObjectPoolModels();
  // Its head widgets and floating texts come with the canvas.
  auto* elements = scene.CreateObject("RBUIElementPoolManager", preload)->AddComponent<RBUIElementPoolManager>();
  // The head widgets' models replace the list and the floating texts' are appended, so this
  // assignment has to come before the loop.
  elements->Models = HeadWidgetPoolModels();
  for (RBPoolManager::Model& text : FlyingTextPoolModels()) elements->Models.push_back(std::move(text));
  scene.CreateObject("RBObjectsManager", preload)->AddComponent<RBObjectsManager>()->Renders =
      FirstScene::Renders();
  scene.CreateObject("ItemCacheManager", preload)->AddComponent<ItemCacheManager>();
  scene.CreateObject("RBStoryBoard", preload)->AddComponent<RBStoryBoard>();
  scene.CreateObject("RBTimerManager", preload)->AddComponent<RBTimerManager>();
}

}  // namespace

// The table is built on the first call and the same object is returned from then on, so the
// reference stays valid. Each kind has exactly one row; a new kind that registers needs its own.
const std::vector<ObjectRender>& FirstScene::Renders() {
  using enum GSpriteTypes;
  static const std::vector<ObjectRender> renders = {
      {Leader, 10, true},    {Other, 30, true},       {Monster, 30, true}, {NPC, 20, true},
      {GrowPoint, 20, true}, {DynamicArea, 20, true}, {Teleport, 10, true}, {GoodsPack, 20, true},
      {Bot, 30, true},       {Pet, 20, true},         {TraderCarriage, 10, true}, {StallBot, 20, true},
  };
  return renders;
}

// The pool fills its models in list order, so the order here decides what is ready first: at 10
// objects a frame the 50 sprite renderers take five frames, and the sound players follow in the
// sixth.
std::vector<RBPoolManager::Model> FirstScene::ObjectPoolModels() {
  std::vector<RBPoolManager::Model> models = {{kSpriteRenderer, kSpriteRenderer, 50, true, -1},
                                              {AudioPlayer::kPoolName, AudioPlayer::kPoolName, 10, true, -1}};
  for (RBPoolManager::Model& view : GScene::ViewPoolModels()) models.push_back(std::move(view));
  for (RBPoolManager::Model& text : PetFlyingTextPoolModels()) models.push_back(std::move(text));
  return models;
}

CanvasManager* FirstScene::BuildMainCanvas(engine::SceneObject& parent) {
  engine::SceneObject* canvas = parent.scene().CreateObject("MainCanvas", &parent);
  canvas->AddComponent<engine::Canvas>();
  auto* manager = canvas->AddComponent<CanvasManager>();
  // Sibling order is drawing order.
  manager->StaticUIRoot = AddRoot(*canvas, "StaticUIRoot");
  manager->UnderLayUIRoot = AddRoot(*canvas, "UnderLayUIRoot");
  manager->DynamicUIRoot = AddRoot(*canvas, "DynamicUIRoot");
  // The main root is a child of the dynamic one, so it is drawn with it: above the under-layer,
  // below the on-top root.
  manager->MainUIRoot = AddRoot(*manager->DynamicUIRoot, "MainUIRoot");
  manager->OnTopUIRoot = AddRoot(*canvas, "OnTopUIRoot");
  manager->ResidentUIRoot = AddRoot(*canvas, "ResidentUIRoot");
  // Comes after the roots are assigned, since the manager is all that the call is given to reach
  // them by.
  BuildCanvasResidents(*manager);
  return manager;
}

MinimapCanvasManager* FirstScene::BuildMinimapCanvas(engine::SceneObject& parent) {
  engine::SceneObject* canvas = parent.scene().CreateObject("MinimapCanvas", &parent);
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kMinimapCanvasOrder;
  return canvas->AddComponent<MinimapCanvasManager>();
}

// Can be called again, as each Load does: the checks on this function's own entries leave a
// template that is already registered in place.
void FirstScene::RegisterTemplates() {
  if (!engine::Templates::Contains(kSpriteRenderer)) {
    engine::Templates::Register(kSpriteRenderer,
                                [](engine::SceneObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
  }
  if (!engine::Templates::Contains(AudioPlayer::kPoolName)) {
    engine::Templates::Register(AudioPlayer::kPoolName, AudioPlayer::BuildTemplate);
  }
  UILoadingResources::RegisterTemplates();
  if (!engine::Templates::Contains(kTemplate)) engine::Templates::Register(kTemplate, BuildScene);
  Super::RegisterTemplates();
  Object2DFactory::RegisterTemplates();
  GScene::RegisterViewTemplates();
  RegisterPopupTemplates();
  RegisterWidgetTemplates();
  RegisterHudTemplates();
  RegisterMapTemplates();
  RegisterAutoplayTemplates();
  RegisterInventoryTemplates();
  RegisterForgeTemplates();
  RegisterCharacterTemplates();
  RegisterSocialTemplates();
  RegisterPetTemplates();
  RegisterEventTemplates();
  RegisterHeadWidgetTemplates();
  RegisterFlyingTextTemplates();
}

// Registration comes first because the scene is looked up by its template name. The null parent
// puts the new root at the top of the scene.
engine::SceneObject* FirstScene::Load() {
  RegisterTemplates();
  return ResourceLoader::LoadTemplateFromResources(kTemplate, nullptr);
}

}  // namespace game
