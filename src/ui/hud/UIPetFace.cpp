/*
 * A companion counts as present while a sprite has its record's id.
 */
#include "ui/hud/UIPetFace.h"

#include "shell/RBGlobal.h"

namespace game {

bool UIPetFace::TargetPresent() const { return data_ && RBGlobal::FindSpriteByID(data_->id()); }

}  // namespace game
