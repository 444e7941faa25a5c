#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

struct SkillDataEx;

// The settings window's skill chooser: the leader's learned skills that a slot may hold.
class UIAutoFight_SelectSkill : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UIList_Skills;
  std::string SkillButtonTemplate;

  std::function<void(const SkillDataEx*)> SkillSelected;
  std::function<void()> Close;

  // Shows the chooser, listed anew: every learned skill (in the role's order) the table knows, of a
  // level above 0, no aura, and that the leader may use now.
  void Show();
  const std::vector<const SkillDataEx*>& Shown() const { return shown_; }
  // What a tap on the n-th skill does.
  void Choose(std::size_t index);

 protected:
  void Awake() override;

 private:
  engine::Sequence LayOutLater();
  std::vector<const SkillDataEx*> shown_;
};

}  // namespace game
