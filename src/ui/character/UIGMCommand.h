#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIGMCommand_Item;

// The game master's console: a help list of the server's commands and one input line whose text
// goes to the server as typed. The client reads none of the commands. Made once, then shown and
// hidden; each showing empties the input line.
class UIGMCommand : public NXBehaviour {
 public:
  // Set in the template; the list holds the rows.
  engine::Handle<engine::InputField> UIInput_Command;
  engine::Handle<engine::Button> UIButton_Process;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> scrollViewTransform;

  // (syntax, description) per command, in the help list's order.
  using CommandHelp = std::pair<std::string, std::string>;
  const std::vector<CommandHelp> commands = CommandList();

  std::function<void(const std::string&)> ProcessGMCommand;
  std::function<void()> Close;

  bool Visible() const { return gameObject().activeSelf(); }
  void SetVisible(bool on) { gameObject().SetActive(on); }
  std::vector<UIGMCommand_Item*> Rows() const;

  // The command word, then each parameter name in the parameters' colour.
  static std::string Syntax(std::string_view word, std::initializer_list<std::string_view> parameters);
  static std::vector<CommandHelp> CommandList();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void BuildList();
  void Process();
  engine::Sequence RebuildLayoutLater();
  std::vector<engine::Handle<UIGMCommand_Item>> rows_;
};

}  // namespace game
