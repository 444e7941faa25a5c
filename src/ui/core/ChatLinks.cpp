#include "ui/core/ChatLinks.h"

#include <memory>
#include <vector>

#include "engine/ParseInteger.h"
#include "shell/Utf8Text.h"

namespace game {

namespace {

// The groups of the first match of a pattern in the text, group 0 the whole match; none when it
// does not match.
std::vector<std::string> FirstMatchOf(const icu::RegexPattern& pattern, std::string_view text) {
  icu::UnicodeString decoded;
  if (!utf8::FromUtf8(text, decoded)) return {};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(decoded, status));
  if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return {};
  std::vector<std::string> groups;
  for (int g = 0; g <= matcher->groupCount(); ++g) {
    icu::UnicodeString part = matcher->group(g, status);
    if (U_FAILURE(status)) return {};
    groups.emplace_back();
    part.toUTF8String(groups.back());
  }
  return groups;
}

}  // namespace

std::optional<ChatVoiceLink> FirstChatVoiceLink(std::string_view content) {
  static const std::unique_ptr<icu::RegexPattern> kVoice = utf8::Compile(u"<link=\"(VoiceChat_(\\w+))\">");
  std::vector<std::string> voice = FirstMatchOf(*kVoice, content);
  if (voice.empty()) return std::nullopt;
  return ChatVoiceLink{voice[1], voice[2]};
}

std::optional<ChatWalkLink> FirstChatWalkLink(std::string_view content) {
  static const std::unique_ptr<icu::RegexPattern> kWalk = utf8::Compile(u"<link=\"(GoTo_(\\d+)_(\\d+)_(\\d+))\">");
  std::vector<std::string> walk = FirstMatchOf(*kWalk, content);
  if (walk.empty()) return std::nullopt;
  // \d takes any script's digits: a place that is not plain decimal in 32 bits is no link.
  const auto map = engine::ParseInteger<std::int32_t>(walk[2]);
  const auto x = engine::ParseInteger<std::int32_t>(walk[3]);
  const auto y = engine::ParseInteger<std::int32_t>(walk[4]);
  if (!map || !x || !y) return std::nullopt;
  return ChatWalkLink{walk[1], *map, *x, *y};
}

}  // namespace game
