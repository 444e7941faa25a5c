/*
 * Turns a state effect's number into the archive and asset that hold its pictures, and passes
 * these to SpriteSets for lookup or load. SetName is the shared first step; when it fails,
 * GetSprites returns null and LoadSprites ends without running needToLoad.
 */
#include "world/objects/EffectAnimationManager.h"

#include "data/Loader.h"
#include "data/SkillData.h"

namespace game {

bool EffectAnimationManager::SetName(std::int32_t effectID, std::string& archive, std::string& asset) {
  const StateEffectXML* effect = Loader::ListEffects.Find(effectID);
  // archive and asset are left untouched on failure.
  if (!effect || effect->EffectBundle.empty()) return false;
  archive = effect->EffectBundle;
  asset = std::to_string(effectID);
  return true;
}

std::shared_ptr<const SubAssetMap> EffectAnimationManager::GetSprites(std::int32_t effectID) const {
  std::string archive, asset;
  if (!SetName(effectID, archive, asset)) return nullptr;
  return SpriteSets::Cached(archive, asset);
}

engine::Sequence EffectAnimationManager::LoadSprites(std::int32_t effectID, std::function<void()> needToLoad,
                                                     std::shared_ptr<ArchiveReference> taken) const {
  std::string archive, asset;
  if (!SetName(effectID, archive, asset)) co_return;
  co_await SpriteSets::Load(std::move(archive), std::move(asset), std::move(needToLoad), std::move(taken));
}

}  // namespace game
