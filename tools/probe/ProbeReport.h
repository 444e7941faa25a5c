#pragma once

// What the probe prints: one line for each event, with the login secrets hidden.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/SocketConnectEventArgs.h"

namespace game::UI::MessageBox {
class UIMessageBox;
}

namespace probe {

// Replaces every occurrence of a secret with "***" in whatever is printed.
class Masker {
 public:
  // The launch value "token", as given and as the login line sends it (without ':'),
  // and the session's token.
  static Masker FromSession(const std::map<std::string, std::string, std::less<>>& launch,
                            std::string_view sessionToken);
  // Empty secrets hide nothing.
  explicit Masker(std::vector<std::string> secrets);

  std::string operator()(std::string_view text) const;

 private:
  std::vector<std::string> secrets_;  // longest first, so a secret inside another goes with it
};

// A JSON string: a field holding a line break or a quote still prints on one line, unambiguously.
std::string Quote(std::string_view text);

// `head` followed by what the event holds:
//   a command: `101 CMD_ROLE_LIST text ["1","x"]` or `104 CMD_INIT_GAME bytes 57`;
//   anything else: its kind and error, `close "Failed"`;
// then the error message, quoted, when there is one. The login line's token (the third field of a
// line command) is always hidden: it arrives before the session knows it.
std::string EventLine(std::string_view head, const game::SocketConnectEventArgs& e, const Masker& mask);

// `box "Title" "Content" [OK] [Cancel]`, or `(no buttons)` at the end.
std::string BoxLine(const game::UI::MessageBox::UIMessageBox& box, const Masker& mask);

}  // namespace probe
