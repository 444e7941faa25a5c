#include "net/MyDateTime.h"

namespace game {

void MyDateTime::Init() {
  startTime_ = engine::Time::UtcNow();
  startMonotonic_ = engine::Time::Monotonic();
}

}  // namespace game
