#include "world/Map.h"

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Log.h"
#include "shell/MainGame.h"
#include "shell/Super.h"

namespace game {

void Map::Load() {
  engine::Log::Info(fmt::format("Map.Load: map {0}, leader at ({1}, {2})", MapCode, LeaderPosition.x, LeaderPosition.y));
  Name.clear();
  const Config::Map* record = Loader::Maps.Find(MapCode);
  if (!record) {
    Super::ShowMessageBox("Lỗi nghiêm trọng",
                          fmt::format("Không thể tải bản đồ ID = {0}. Hãy thoát Game, thử lại hoặc liên hệ với hỗ trợ "
                                      "để được giúp đỡ!",
                                      MapCode),
                          Super::Action(MainGame::QuitApplication));
    return;
  }
  Name = record->Name;
  StartSequence(ReadMapData());
}

engine::Sequence Map::ReadMapData() {
  if (ReportProgress) ReportProgress(100, "Đọc dữ liệu bản đồ hoàn tất");
  co_await engine::WaitForSeconds{0.1f};
  // Copied: the handler may destroy this map's screen, and with a new map this object.
  if (auto finish = Finish) finish();
  Super::DestroyLoadingMap();
}

}  // namespace game
