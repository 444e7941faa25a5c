#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "shell/BackgroundWorker.h"
#include "shell/NXBehaviour.h"

namespace game {

class BackgroundWorkerManager : public NXBehaviour {
 public:
  static BackgroundWorkerManager* Instance() { return instance_.get(); }

  // The caller sets DoWork and the callbacks, then calls RunWorkerAsync.
  std::shared_ptr<BackgroundWorker> NewBackgroundWorker();
  const std::vector<std::shared_ptr<BackgroundWorker>>& works() const { return works_; }

  // Work by worker id; read from worker threads, so every access holds the lock.
  static void RegisterWork(int id, std::function<void()> work);
  static std::function<void()> FindWork(int id);
  static void UnregisterWork(int id);
  static std::size_t PoolSize();
  static void ClearPool();
  static void Reset() { ClearPool(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<BackgroundWorker>> works_;
  engine::Event<>::Token quitToken_ = 0;
  static inline engine::Handle<BackgroundWorkerManager> instance_;
  static inline std::mutex poolMutex_;
  static inline std::unordered_map<int, std::function<void()>> worksPool_;
};

}  // namespace game
