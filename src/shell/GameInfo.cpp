/*
 * Converts the version and address information between its XML form and a GameInfo. Parse fills a
 * new object from the required elements plus a few values from the settings, and ToXML writes the
 * fields back under the same element and attribute names. A renamed attribute therefore has to
 * change in both methods.
 */
#include "shell/GameInfo.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/Settings.h"
#include "shell/XmlText.h"

namespace game {

namespace {

// The node is a light handle, so passing it by value still changes the document. pugixml copies
// the text, so the string need not outlive the call.
void AddAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.append_attribute(name).set_value(value.c_str());
}

}  // namespace

// Reads the settings as well as the element, so the settings have to be loaded before this is
// called.
GameInfo GameInfo::Parse(const pugi::xml_node& element) {
  const engine::Settings& settings = engine::Settings::Instance();
  GameInfo info;
  // Both download addresses come from the settings; whatever the element says about them is not
  // read here.
  info.URL = settings.GetString("defaultDownloadUrl");
  info.CdnUrl = settings.GetString("defaultCdnUrl");

  pugi::xml_node application = XmlText::RequireChild(element, "Application");
  // The attribute names differ from the fields: VerText holds the name and VerCode the version,
  // here and for the resource below.
  info.Name = XmlText::RequireAttribute(application, "VerText");
  info.Version = XmlText::RequireAttribute(application, "VerCode");

  pugi::xml_node resource = XmlText::RequireChild(element, "Resource");
  info.ResourceName = XmlText::RequireAttribute(resource, "VerText");
  info.ResourceVersion = XmlText::RequireAttribute(resource, "VerCode");

  pugi::xml_node screen = XmlText::RequireChild(element, "LoadingResourceScreen");
  info.LoadingScreenFileName = XmlText::RequireAttribute(screen, "FileName");
  info.LoadingScreenMD5Checksum = XmlText::RequireAttribute(screen, "MD5");

  pugi::xml_node store = XmlText::RequireChild(element, "Store");
  info.GameIoSURL = XmlText::RequireAttribute(store, "AppsIosUrl");
  info.GameAndroidURL = XmlText::RequireAttribute(store, "AppsAndroidUrl");
  info.NewVersionHint = XmlText::RequireAttribute(store, "Msg");

  pugi::xml_node update = XmlText::RequireChild(element, "UpdateInfo");
  info.PushVoiceUrl = XmlText::RequireAttribute(update, "PushVoiceUrl");
  info.GetVoiceUrl = XmlText::RequireAttribute(update, "GetVoiceUrl");
  info.ServerListURL = XmlText::RequireAttribute(update, "ServerListUrl");
  // The second server list is the one value in this group that is taken from the settings and not
  // from UpdateInfo.
  info.ServerListURL2 = settings.GetString("secondServerListUrl");
  info.ServerListBackUpURL = XmlText::RequireAttribute(update, "ServerListUrlBackUp");
  info.VerifyAccountSDK = XmlText::RequireAttribute(update, "VerifyAccountSDK");
  info.LoginAccountSDK = XmlText::RequireAttribute(update, "LoginAccountSDK");
  info.RegisterAccountSDK = XmlText::RequireAttribute(update, "RegisterAccountSDK");
  info.FileUpdateURL = XmlText::RequireAttribute(update, "FileUpdateUrl");
  return info;
}

// Appends one Config element to the parent and returns a handle to it, which is valid only as long
// as the parent's document. Calling it twice on one parent appends a second element.
pugi::xml_node GameInfo::ToXML(pugi::xml_node parent) const {
  pugi::xml_node config = parent.append_child("Config");
  AddAttribute(config, "URL", URL);
  // This address gets an element of its own, while URL is an attribute of Config itself.
  AddAttribute(config.append_child("CdnUrl"), "Url", CdnUrl);

  pugi::xml_node application = config.append_child("Application");
  AddAttribute(application, "VerText", Name);
  AddAttribute(application, "VerCode", Version);

  pugi::xml_node resource = config.append_child("Resource");
  AddAttribute(resource, "VerText", ResourceName);
  AddAttribute(resource, "VerCode", ResourceVersion);

  pugi::xml_node screen = config.append_child("LoadingResourceScreen");
  AddAttribute(screen, "FileName", LoadingScreenFileName);
  AddAttribute(screen, "MD5", LoadingScreenMD5Checksum);

  pugi::xml_node store = config.append_child("Store");
  AddAttribute(store, "AppsIosUrl", GameIoSURL);
  AddAttribute(store, "AppsAndroidUrl", GameAndroidURL);
  AddAttribute(store, "Msg", NewVersionHint);

  pugi::xml_node update = config.append_child("UpdateInfo");
  AddAttribute(update, "PushVoiceUrl", PushVoiceUrl);
  AddAttribute(update, "GetVoiceUrl", GetVoiceUrl);
  AddAttribute(update, "ServerListUrl", ServerListURL);
  AddAttribute(update, "ServerListUrl2", ServerListURL2);
  AddAttribute(update, "ServerListUrlBackUp", ServerListBackUpURL);
  AddAttribute(update, "VerifyAccountSDK", VerifyAccountSDK);
  AddAttribute(update, "LoginAccountSDK", LoginAccountSDK);
  AddAttribute(update, "RegisterAccountSDK", RegisterAccountSDK);
  AddAttribute(update, "FileUpdateUrl", FileUpdateURL);
  return config;
}

std::string GameInfo::ToXMLString() const {
  pugi::xml_document doc;
  std::ostringstream out;
  // Prints the Config node and not the document, so the text starts without an XML declaration.
  // Nesting is indented by two spaces.
  ToXML(doc).print(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

// With Name "Demo" and Version "12" this gives "Demo - Version 12".
std::string GameInfo::ToString() const { return fmt::format("{0} - Version {1}", Name, Version); }

}  // namespace game
