/*
 * Formats socket events and message boxes as single output lines with the secrets blanked.
 * EventLine passes commands to Command and writes other events itself; BoxLine does the same for a
 * box. In each case text goes through the Masker first and is then written as JSON. That order
 * matters: JSON escaping changes quotes and line breaks, so a secret containing one would no
 * longer match afterwards.
 */
#include "ProbeReport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "net/CommandTable.h"
#include "ui/core/MessageBox/UIMessageBox.h"

namespace probe {

namespace {

constexpr std::string_view kHidden = "***";
constexpr std::size_t kLineTokenField = 2;  // UserID:UserName:UserToken:UserIsAdult

std::string_view KindName(game::NetSocketTypes type) {
  switch (type) {
    case game::NetSocketTypes::SOCKET_CONN:
      return "connect";
    case game::NetSocketTypes::SOCKET_SEND:
      return "send";
    case game::NetSocketTypes::SOCKET_RECV:
      return "recv";
    case game::NetSocketTypes::SOCKET_CLOSE:
      return "close";
    case game::NetSocketTypes::SOCKT_CMD:
      return "command";
    default:
      return "other";
  }
}

std::string Command(const game::SocketConnectEventArgs& e, const Masker& mask) {
  const game::CommandInfo* info = game::FindCommand(e.CmdID);
  // An id without a table entry counts as None, which is neither text nor bytes.
  game::PayloadKind kind = info ? info->received : game::PayloadKind::None;
  std::string out = std::to_string(e.CmdID) + " " + game::CommandName(e.CmdID);
  bool text = kind == game::PayloadKind::Line || kind == game::PayloadKind::Text;
  // A command outside the table is never dispatched; judge one by what it carries.
  bool bytes = kind == game::PayloadKind::Bytes || (!text && !e.bytesData.empty());
  // Only the size is printed, never the content. A Bytes command with no data still prints "bytes
  // 0", while an unknown one with no data falls through to the text form.
  if (bytes) return out + " bytes " + std::to_string(e.bytesData.size());
  nlohmann::json fields = nlohmann::json::array();
  for (std::size_t i = 0; i < e.fields.size(); ++i) {
    // Hidden by position, since the mask may not hold this token yet.
    bool lineToken = kind == game::PayloadKind::Line && i == kLineTokenField;
    fields.push_back(lineToken ? std::string(kHidden) : mask(e.fields[i]));
  }
  // Indent -1 keeps the array on one line, and the replace handler substitutes invalid UTF-8 where
  // dump would otherwise throw.
  return out + " text " + fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Masker Masker::FromSession(const std::map<std::string, std::string, std::less<>>& launch,
                           std::string_view sessionToken) {
  std::vector<std::string> secrets{std::string(sessionToken)};
  // Only the token is secret; hiding other short values would blank every match in the output.
  if (auto it = launch.find("token"); it != launch.end()) {
    secrets.push_back(it->second);
    // A token "to:ken" is hidden both as "to:ken" and as "token".
    std::string sent = it->second;
    std::erase(sent, ':');
    secrets.push_back(std::move(sent));
  }
  return Masker(std::move(secrets));
}

Masker::Masker(std::vector<std::string> secrets) : secrets_(std::move(secrets)) {
  // An empty string is found at every position, so it has to go before the search in operator().
  std::erase_if(secrets_, [](const std::string& s) { return s.empty(); });
  // With "abc" ahead of "abcdef", the text "abcdef" would become "***def" and show part of the
  // longer secret.
  std::sort(secrets_.begin(), secrets_.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string Masker::operator()(std::string_view text) const {
  std::string out(text);
  for (const std::string& secret : secrets_) {
    // The search resumes after the inserted stars, so a secret made of '*' cannot match its own
    // replacement and loop forever.
    for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + kHidden.size()))
      out.replace(at, secret.size(), kHidden);
  }
  return out;
}

std::string Quote(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string EventLine(std::string_view head, const game::SocketConnectEventArgs& e, const Masker& mask) {
  std::string out(head);
  out += ' ';
  if (e.NetSocketType == game::NetSocketTypes::SOCKT_CMD) {
    out += Command(e, mask);
  } else {
    out += KindName(e.NetSocketType);
    out += ' ' + Quote(mask(e.Error));
  }
  // Applies to commands too, whose Error field is not printed.
  if (!e.ErrorMsg.empty()) out += ' ' + Quote(mask(e.ErrorMsg));
  return out;
}

std::string BoxLine(const game::UI::MessageBox::UIMessageBox& box, const Masker& mask) {
  std::string out = "box " + Quote(mask(box.Title)) + ' ' + Quote(mask(box.Content));
  if (box.ShowButtonOK) out += " [OK]";
  if (box.ShowButtonCancel) out += " [Cancel]";
  if (!box.ShowButtonOK && !box.ShowButtonCancel) out += " (no buttons)";
  return out;
}

}  // namespace probe
