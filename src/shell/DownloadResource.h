#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"
#include "shell/UpdateFiles.h"

namespace game {

// Reads the local and the server update list (named by MainGame's version record) and works out
// what must be downloaded; reports once through Done (local list, list to download) or Faild (the
// step that stopped it and why), then destroys its scene object.
class DownloadResource : public NXBehaviour {
 public:
  std::function<void(const UpdateFiles& local, const UpdateFiles& toDownload)> Done;
  std::function<void(const std::string&)> Faild;

  std::optional<UpdateFiles> localUpdateList;
  std::optional<UpdateFiles> serverUpdateList;

  // Every server entry that the local list lacks (by ID, the first local entry of that ID) or
  // holds with another MD5 (exact text), each kind in server order; Done(local list or an empty
  // one, those entries). Local entries the server no longer lists are kept.
  void CompareListUpdate();

 protected:
  void Start() override;

 private:
  engine::Sequence ReadUpdateLists();
  void Fail(const std::string& failure);

  bool reported_ = false;  // once: a failure after Done (a throwing callback) reports nothing more
};

}  // namespace game
