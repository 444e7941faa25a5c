#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Button;
}

namespace game {

// The battlefield sign-up: the sign-up times, the players of each camp and the battle's status.
class UIActivityTongKim : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIActivityTongKim";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_BaoDanh;
  engine::Handle<engine::Label> Text_TimeBaoDanh;
  engine::Handle<engine::Label> Text_TongTimeBD;
  engine::Handle<engine::Label> Text_CoDangBDK;
  engine::Handle<engine::Label> Text_SLT;
  engine::Handle<engine::Label> Text_SLK;

  std::function<void()> Close;
  std::function<void()> BaoDanhTK;

  // What the last refresh showed.
  std::string TimeBaoDanhTxt;
  std::string TongTimeBD;
  std::int32_t SoLuongPheT = 0;
  std::int32_t SoLuongPheK = 0;

  void Refresh(std::string timeBaoDanh, std::string tongTime, std::int32_t soLuongPheT, std::int32_t soLuongPheK,
               std::string status);

 protected:
  void Start() override;
};

}  // namespace game
