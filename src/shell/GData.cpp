#include "shell/GData.h"

#include "engine/PlayerPrefs.h"

namespace game {

int GData::GameServerID() const {
  int id = engine::PlayerPrefs::Shared().GetInt("NewLastServerInfoID", 0);
  return id == 0 ? 1 : id;
}

}  // namespace game
