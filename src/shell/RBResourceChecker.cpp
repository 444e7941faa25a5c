#include "shell/RBResourceChecker.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Application.h"
#include "engine/Log.h"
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

bool RBResourceChecker::IsDataFilePresent(const std::string& dataName) {
  auto* app = engine::Application::Current();
  if (!app) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(app->persistentDataPath() / dataName, ec) ||
         std::filesystem::is_regular_file(app->builtInDataPath() / dataName, ec);
}

int RBResourceChecker::MarkForDownloadAgain(const std::string& dataName) {
  const std::shared_ptr<UpdateFiles> list = MainGame::UpdateFiles;
  int count = 0;
  std::string names;
  auto mark = [&](auto& entry) {
    entry.MD5 = kDownloadAgain;
    names += (count++ ? ", " : "") + entry.FileName;
  };
  if (list) {
    for (UpdateFile& file : list->Files)
      if (file.FileName == dataName) mark(file);
    if (count == 0) {
      for (UpdateZipFile& zip : list->ZipFiles)
        if (zip.IsFirstDownload && !zip.IsMap) mark(zip);
    }
  }
  if (count == 0) {
    engine::Log::Warning(dataName + " cannot be used and no entry of the local update list brings it");
    return 0;
  }
  MainGame::ExportUpdateList();
  engine::Log::Warning(dataName + " cannot be used: the next start downloads again " + names);
  return count;
}

}  // namespace game
