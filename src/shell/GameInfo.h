#pragma once

#include <string>

#include <pugixml.hpp>

namespace game {

// The version file: application and resource versions, the loading-screen picture, store pages and
// the service addresses.
class GameInfo {
 public:
  std::string URL;
  std::string CdnUrl;
  std::string Name;
  std::string Version;
  std::string ResourceName;
  std::string ResourceVersion;
  std::string LoadingScreenFileName;
  std::string LoadingScreenMD5Checksum;
  std::string GameIoSURL;
  std::string GameAndroidURL;
  std::string NewVersionHint;
  std::string PushVoiceUrl;
  std::string GetVoiceUrl;
  std::string ServerListURL;
  std::string ServerListURL2;
  std::string ServerListBackUpURL;
  std::string VerifyAccountSDK;
  std::string LoginAccountSDK;
  std::string RegisterAccountSDK;
  std::string FileUpdateURL;

  // Reads the version file's root element (whatever its name). URL, CdnUrl and ServerListURL2 come
  // from the settings, never from the file. Throws XmlFormatError naming a missing element or
  // attribute.
  static GameInfo Parse(const pugi::xml_node& element);

  // Appends the "Config" element to parent and returns it.
  pugi::xml_node ToXML(pugi::xml_node parent) const;
  // The "Config" element's text: indented two blanks per level, one element per line, each line
  // ending with a line break.
  std::string ToXMLString() const;
  std::string ToString() const;
};

}  // namespace game
