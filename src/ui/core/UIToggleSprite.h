#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"

namespace game {

// A toggle drawn with one picture off and another on, reporting every change of its state.
class UIToggleSprite : public NXBehaviour {
 public:
  std::string BundleDir;
  std::string AtlasName;
  std::string NormalSprite;
  std::string ActiveSprite;
  // The toggle; the one on this object when none is set.
  engine::Handle<engine::Toggle> UIToggle;
  // Every change of the state, with the new state.
  std::function<void(bool)> OnSelected;

  bool Active() const { return UIToggle && UIToggle->isOn(); }
  // Raises OnSelected only when the state changes.
  void SetActive(bool on);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Changed(bool on);
  void Refresh();
  engine::Sequence ReportStartState();
};

}  // namespace game
