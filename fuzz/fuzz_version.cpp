// The version file (first byte even) and an update list (odd), as downloaded bytes. XmlFormatError is
// the only way a bad document may fail; anything else escaping is a crash. What reads must read the
// same again from the text the client saves it as.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "FuzzCheck.h"
#include "engine/Settings.h"
#include "shell/GameInfo.h"
#include "shell/UpdateFiles.h"
#include "shell/XmlFormatError.h"
#include "shell/XmlText.h"

namespace {

using game::GameInfo;
using game::UpdateFiles;
using game::XmlFormatError;
using game::XmlText;

// The fields are listed one by one, so a field added to GameInfo is compared across the save only
// once it is added here too.
bool Same(const GameInfo& a, const GameInfo& b) {
  return a.URL == b.URL && a.CdnUrl == b.CdnUrl && a.Name == b.Name && a.Version == b.Version &&
         a.ResourceName == b.ResourceName && a.ResourceVersion == b.ResourceVersion &&
         a.LoadingScreenFileName == b.LoadingScreenFileName && a.LoadingScreenMD5Checksum == b.LoadingScreenMD5Checksum &&
         a.GameIoSURL == b.GameIoSURL && a.GameAndroidURL == b.GameAndroidURL && a.NewVersionHint == b.NewVersionHint &&
         a.PushVoiceUrl == b.PushVoiceUrl && a.GetVoiceUrl == b.GetVoiceUrl && a.ServerListURL == b.ServerListURL &&
         a.ServerListURL2 == b.ServerListURL2 && a.ServerListBackUpURL == b.ServerListBackUpURL &&
         a.VerifyAccountSDK == b.VerifyAccountSDK && a.LoginAccountSDK == b.LoginAccountSDK &&
         a.RegisterAccountSDK == b.RegisterAccountSDK && a.FileUpdateURL == b.FileUpdateURL;
}

bool Same(const UpdateFiles& a, const UpdateFiles& b) {
  auto sameFile = [](const game::UpdateFile& x, const game::UpdateFile& y) {
    return x.ID == y.ID && x.FileSize == y.FileSize && x.FileName == y.FileName && x.IsEncryption == y.IsEncryption &&
           x.MD5 == y.MD5;
  };
  auto sameZip = [](const game::UpdateZipFile& x, const game::UpdateZipFile& y) {
    return x.ID == y.ID && x.FileSize == y.FileSize && x.FileName == y.FileName && x.Flag == y.Flag &&
           x.IsMap == y.IsMap && x.IsFirstDownload == y.IsFirstDownload && x.MD5 == y.MD5;
  };
  // With both ends given for each list, std::equal compares the lengths as well: an entry lost or
  // gained in saving fails the check, and so does a change of order.
  return std::equal(a.Files.begin(), a.Files.end(), b.Files.begin(), b.Files.end(), sameFile) &&
         std::equal(a.ZipFiles.begin(), a.ZipFiles.end(), b.ZipFiles.begin(), b.ZipFiles.end(), sameZip);
}

// Only XmlFormatError becomes false; any other exception passes through and ends the run as a
// crash. If parsing or reading throws, the assignment inside the caller's read never happens. The
// document dies on return, so read must not keep the node it is given.
template <class Read>
bool Reads(std::string_view text, Read read) {
  try {
    pugi::xml_document doc = XmlText::Parse(text);
    read(doc.document_element());
    return true;
  } catch (const XmlFormatError&) {
    return false;
  }
}

void VersionFile(std::string_view bytes) {
  GameInfo info;
  if (!Reads(bytes, [&](const pugi::xml_node& root) { info = GameInfo::Parse(root); })) {
    SeedRejected("the version file does not read");
    return;
  }
  const engine::Settings& settings = engine::Settings::Instance();
  // These three addresses come from the settings, whatever the downloaded text says, so a
  // differing value means that the text's own address got through.
  FuzzCheck(info.URL == settings.GetString("defaultDownloadUrl") && info.CdnUrl == settings.GetString("defaultCdnUrl") &&
                info.ServerListURL2 == settings.GetString("secondServerListUrl"),
            "an address the settings give was taken from the file");
  (void)info.ToString();
  GameInfo saved;
  // The check also fills saved, so it has to run before the two are compared.
  FuzzCheck(Reads(info.ToXMLString(), [&](const pugi::xml_node& root) { saved = GameInfo::Parse(root); }),
            "the saved version file does not read");
  FuzzCheck(Same(info, saved), "the saved version file reads differently");
}

void UpdateList(std::string_view bytes) {
  UpdateFiles list;
  if (!Reads(bytes, [&](const pugi::xml_node& root) { list = UpdateFiles::Parse(root); })) {
    SeedRejected("the update list does not read");
    return;
  }
  std::int64_t total = 0;
  // Plain files all count, archives only when marked for the first download. With files of 10 and
  // 20 bytes, a marked archive of 100 and an unmarked one of 500, the total is 130 and the count
  // 3.
  int count = static_cast<int>(list.Files.size());
  for (const auto& f : list.Files) total += f.FileSize;
  for (const auto& z : list.ZipFiles) {
    if (!z.IsFirstDownload) continue;
    total += z.FileSize;
    ++count;
  }
  FuzzCheck(list.TotalBytes() == total && list.Count() == count, "the list's count or total is wrong");
  (void)list.ToString();
  // Saved as the client saves it: indented, UTF-8.
  pugi::xml_document doc;
  std::ostringstream out;
  list.ToXML(doc).print(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  UpdateFiles saved;
  FuzzCheck(Reads(out.str(), [&](const pugi::xml_node& root) { saved = UpdateFiles::Parse(root); }),
            "the saved update list does not read");
  FuzzCheck(Same(list, saved), "the saved update list reads differently");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Runs once, before the first input: VersionFile compares addresses with these settings and
  // never loads them itself. A SettingsError here is not caught.
  engine::Settings::Instance().Load(CLIENT_SETTINGS, {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // The lowest bit of the first byte picks the reader, so a seed starting with the character '0'
  // (48) is a version file and one starting with '1' (49) an update list. That byte is not part of
  // the document.
  if (data[0] & 1)
    UpdateList(bytes);
  else
    VersionFile(bytes);
  return 0;
}
