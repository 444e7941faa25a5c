#pragma once

#include <string>

#include "audio/AudioPlayer.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// The login scene's music: when the scene starts, the clip is loaded through the resource cache
// and played on the scene's player, repeating. A missing archive or clip is logged; the scene
// stays silent.
class LoginSceneManager : public NXBehaviour {
 public:
  engine::Handle<::game::AudioPlayer> AudioPlayer;
  // The archive under "Resources/" and the clip in it.
  std::string MusicBundleDir;
  std::string MusicName;

 protected:
  void Start() override;

 private:
  engine::Sequence PlayMusic();
};

}  // namespace game
