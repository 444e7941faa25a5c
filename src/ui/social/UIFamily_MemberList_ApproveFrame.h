#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

// One rank to appoint to: a button with the rank's name.
class UIFamily_MemberList_ApproveFrame_RankInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/Family/UIFamily_MemberList_ApproveFrame_RankInfo";

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText_RankName;

  std::function<void()> Click;

  std::int32_t Rank = 0;

 protected:
  void Awake() override;
};

// The ranks a member can be appointed to, one button each.
class UIFamily_MemberList_ApproveFrame : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UITransform_RankList;

  std::function<void(std::int32_t)> Select;

  const std::vector<std::int32_t>& RankList() const { return rankList_; }
  // Rebuilds the buttons.
  void SetRankList(std::vector<std::int32_t> ranks);
  std::vector<UIFamily_MemberList_ApproveFrame_RankInfo*> Rows() const;

 protected:
  void Awake() override;

 private:
  std::vector<std::int32_t> rankList_;
  std::vector<engine::Handle<UIFamily_MemberList_ApproveFrame_RankInfo>> rows_;
};

}  // namespace game
