#include "shell/RBResourceChecker.h"

#include <memory>
#include <string>

#include <fmt/format.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/Utf8Text.h"
#include "shell/Utils.h"

namespace game {

std::string RBResourceChecker::MapFolderName(const std::string& imageFolder) {
  static const std::unique_ptr<icu::RegexPattern> kPattern = utf8::Compile(u"Resources\\/Map\\/(\\w+)\\/Image");
  icu::UnicodeString text;
  if (!utf8::FromUtf8(imageFolder, text)) return {};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(kPattern->matcher(text, status));
  if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) return {};
  icu::UnicodeString group = matcher->group(1, status);
  if (U_FAILURE(status)) return {};
  std::string name;
  group.toUTF8String(name);
  return name;
}

bool RBResourceChecker::IsMapResExist(std::int32_t mapCode) {
  const Config::Map* map = Loader::Maps.Find(mapCode);
  if (!map) return true;
  std::string folder = fmt::format("Data/Resources/Map/{0}", MapFolderName(map->ImageFolder));
  return Utils::IsFolderExist(Global::WebPath(folder, true));
}

std::vector<UpdateZipFile> RBResourceChecker::GetListMissingMapResources() {
  std::vector<UpdateZipFile> missing;
  if (const auto later = MainGame::ListUpdateLaterFiles) {
    for (const UpdateZipFile& zip : later->ZipFiles)
      if (zip.IsMap && !IsMapResExist(zip.Flag)) missing.push_back(zip);
  }
  return missing;
}

}  // namespace game
