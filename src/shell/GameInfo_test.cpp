/*
 * Runs version-file texts through XmlText::Parse and GameInfo::Parse and checks the resulting
 * fields, the error texts and the XML written back. The fixture puts three addresses into the
 * shared settings, and the sample text carries other values for the same three, so a field taken
 * from the wrong source shows up. One test reads the real files a build leaves behind. Another
 * strips the sample piece by piece to find what the parser insists on. The last tests cover
 * XmlText alone: byte order marks, ill-formed bytes and malformed documents.
 */
#include "shell/GameInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/ParseInteger.h"
#include "engine/Settings.h"
#include "engine/TestSupport.h"
#include "shell/UpdateFiles.h"
#include "shell/XmlFormatError.h"
#include "shell/XmlText.h"

namespace game {
namespace {

// The file's own URL, CdnUrl and second server-list values differ from the settings on purpose.
constexpr std::string_view kVersionFile =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Version URL=\"http://file-download.example/\">\n"
    "  <CdnUrl Url=\"http://file-cdn.example/\" />\n"
    "  <Application VerText=\"1.4.2\" VerCode=\"11\" />\n"
    "  <Resource VerText=\"Tài nguyên 5\" VerCode=\"5\" />\n"
    "  <LoadingResourceScreen FileName=\"loading.png\" MD5=\"0cc175b9c0f1b6a831c399e269772661\" />\n"
    "  <Store AppsIosUrl=\"https://store.example/ios\" AppsAndroidUrl=\"https://store.example/android\"\n"
    "         Msg=\"Đã có phiên bản mới &amp; hãy cập nhật!\" />\n"
    "  <UpdateInfo PushVoiceUrl=\"http://voice.example/push\" GetVoiceUrl=\"http://voice.example/get\"\n"
    "              ServerListUrl=\"http://list.example/ServerList.aspx\"\n"
    "              ServerListUrl2=\"http://file-list2.example/\"\n"
    "              ServerListUrlBackUp=\"http://list-backup.example/ServerList.aspx\"\n"
    "              VerifyAccountSDK=\"http://account.example/verify\" LoginAccountSDK=\"http://account.example/login\"\n"
    "              RegisterAccountSDK=\"http://account.example/register\" FileUpdateUrl=\"Update/UpdateList.xml\" />\n"
    "</Version>\n";

// The settings are one process-wide object, so they are filled before each test of this fixture
// and reset afterwards. GameInfo::Parse takes URL, CdnUrl and ServerListURL2 from here, which is
// why the values must be loaded before it runs.
struct GameInfoTest : ::testing::Test {
  GameInfoTest() {
    engine::Settings::Instance().LoadTexts(R"({
      "defaultDownloadUrl": "http://download.test/",
      "defaultCdnUrl": "http://cdn.test/",
      "secondServerListUrl": "http://list2.test/ServerList2.aspx"
    })");
  }
  ~GameInfoTest() override { engine::Settings::Instance().Reset(); }
};

// Turns the outcome of a parse into text that can be compared: the exception's message, or an
// empty string when parsing succeeded. Only XmlFormatError is caught, so an exception of another
// type still fails the calling test.
std::string ParseError(const pugi::xml_node& root) {
  try {
    GameInfo::Parse(root);
  } catch (const XmlFormatError& e) {
    return e.what();
  }
  return "";
}

TEST_F(GameInfoTest, ParseReadsEveryFieldAndTakesTheAddressesFromTheSettings) {
  // The nodes are handles into doc, so the document has to stay alive while Parse reads its root
  // element.
  pugi::xml_document doc = XmlText::Parse(kVersionFile);
  GameInfo info = GameInfo::Parse(doc.document_element());
  // The sample's root says file-download.example, so this value can only have come from the
  // settings. The same holds for CdnUrl and ServerListURL2 below.
  EXPECT_EQ(info.URL, "http://download.test/");
  EXPECT_EQ(info.CdnUrl, "http://cdn.test/");
  EXPECT_EQ(info.Name, "1.4.2");
  EXPECT_EQ(info.Version, "11");
  EXPECT_EQ(info.ResourceName, "Tài nguyên 5");
  EXPECT_EQ(info.ResourceVersion, "5");
  EXPECT_EQ(info.LoadingScreenFileName, "loading.png");
  EXPECT_EQ(info.LoadingScreenMD5Checksum, "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(info.GameIoSURL, "https://store.example/ios");
  EXPECT_EQ(info.GameAndroidURL, "https://store.example/android");
  // The file spells the ampersand as an entity; the field holds the decoded character.
  EXPECT_EQ(info.NewVersionHint, "Đã có phiên bản mới & hãy cập nhật!");
  EXPECT_EQ(info.PushVoiceUrl, "http://voice.example/push");
  EXPECT_EQ(info.GetVoiceUrl, "http://voice.example/get");
  EXPECT_EQ(info.ServerListURL, "http://list.example/ServerList.aspx");
  EXPECT_EQ(info.ServerListURL2, "http://list2.test/ServerList2.aspx");
  EXPECT_EQ(info.ServerListBackUpURL, "http://list-backup.example/ServerList.aspx");
  EXPECT_EQ(info.VerifyAccountSDK, "http://account.example/verify");
  EXPECT_EQ(info.LoginAccountSDK, "http://account.example/login");
  EXPECT_EQ(info.RegisterAccountSDK, "http://account.example/register");
  EXPECT_EQ(info.FileUpdateURL, "Update/UpdateList.xml");
  // The text combines Name and Version; the resource name and version do not appear in it.
  EXPECT_EQ(info.ToString(), "1.4.2 - Version 11");
}

// Written by the build (tools/devserver/release.py), so that a fresh persistent folder starts.
TEST_F(GameInfoTest, TheBuiltInFileReadsAndIsTheServedApplicationWithOlderResources) {
  // Both paths are macros that the build has to define. The served tree is expected to hold
  // Version.xml, the update list it names and a Resources folder.
  const std::filesystem::path served = std::filesystem::path(CLIENT_RELEASE_DIR) / "Android";
  pugi::xml_document builtInDoc = XmlText::Parse(engine::ReadWholeFile(CLIENT_BUILT_IN_VERSION));
  pugi::xml_document servedDoc = XmlText::Parse(engine::ReadWholeFile(served / "Version.xml"));
  GameInfo builtIn = GameInfo::Parse(builtInDoc.document_element());
  GameInfo server = GameInfo::Parse(servedDoc.document_element());
  EXPECT_EQ(builtIn.Version, server.Version);
  // Parsing must succeed for both before the next line dereferences the results, hence an
  // assertion that ends the test. The comparison is made on integers because as text "10" would
  // sort before "9".
  ASSERT_TRUE(engine::ParseInteger<int>(builtIn.ResourceVersion) && engine::ParseInteger<int>(server.ResourceVersion));
  EXPECT_LT(*engine::ParseInteger<int>(builtIn.ResourceVersion), *engine::ParseInteger<int>(server.ResourceVersion));
  // Differing checksums keep the built-in record distinguishable from the served one by its
  // loading picture too.
  EXPECT_NE(builtIn.LoadingScreenMD5Checksum, server.LoadingScreenMD5Checksum);
  EXPECT_EQ(builtIn.FileUpdateURL, server.FileUpdateURL);
  // The served list reads with the client's reader too, and names files that are there.
  pugi::xml_document listDoc = XmlText::Parse(engine::ReadWholeFile(served / server.FileUpdateURL));
  // The list's location comes from the served record itself, so a FileUpdateURL that does not
  // match the release tree fails here.
  UpdateFiles list = UpdateFiles::Parse(listDoc.document_element());
  EXPECT_GE(list.Count(), 2);
  // The names are handed over as UTF-8 text, so the path does not depend on the platform's narrow
  // encoding. file_size throws for a file that does not exist, so a listed but absent file fails
  // the test just as a wrong size does.
  for (const UpdateFile& file : list.Files)
    EXPECT_EQ(std::filesystem::file_size(served / "Resources" / std::u8string(file.FileName.begin(), file.FileName.end())),
              static_cast<std::uintmax_t>(file.FileSize));
}

TEST_F(GameInfoTest, EveryElementAndAttributeIsRequiredExceptTheOnesTakenFromTheSettings) {
  // Pairs of element and attribute that may be missing; an empty attribute name stands for the
  // element as a whole. Whatever is not listed here is expected to produce an error.
  const std::set<std::pair<std::string, std::string>> optional = {
      {"Version", "URL"}, {"CdnUrl", ""}, {"CdnUrl", "Url"}, {"UpdateInfo", "ServerListUrl2"}};
  int required = 0;
  // The untouched source for the copies below. Each check resets a new document from it and
  // removes exactly one thing, so that no removal can hide or cause the error of another.
  pugi::xml_document original = XmlText::Parse(kVersionFile);
  for (pugi::xml_node child : original.document_element().children()) {
    std::string element = child.name();
    {
      pugi::xml_document doc;
      doc.reset(original);
      // Removal is by name and takes the first match, which is enough because the sample's child
      // element names are all different.
      doc.document_element().remove_child(element.c_str());
      if (optional.contains({element, ""})) {
        EXPECT_EQ(ParseError(doc.document_element()), "") << element;
      } else {
        EXPECT_EQ(ParseError(doc.document_element()), "element \"" + element + "\" is missing from \"Version\"");
        ++required;
      }
    }
    // The names come from the original while the removal happens in the copy, so the iteration is
    // not disturbed.
    for (pugi::xml_attribute attribute : child.attributes()) {
      std::string name = attribute.name();
      pugi::xml_document doc;
      doc.reset(original);
      doc.document_element().child(element.c_str()).remove_attribute(name.c_str());
      if (optional.contains({element, name})) {
        EXPECT_EQ(ParseError(doc.document_element()), "") << element << " " << name;
      } else {
        EXPECT_EQ(ParseError(doc.document_element()),
                  "attribute \"" + name + "\" is missing from element \"" + element + "\"");
        ++required;
      }
    }
  }
  // Guards against loops that silently check too little. The sample has six child elements, of
  // which CdnUrl is optional, leaving 5. The required attributes are 2 for Application, 2 for
  // Resource, 2 for LoadingResourceScreen, 3 for Store and 8 of the 9 in UpdateInfo, which makes
  // 17. A new required entry in the sample changes these numbers.
  EXPECT_EQ(required, 5 + 17);

  // The loops above visit the root's children only, so the root's own URL attribute is tried
  // separately.
  pugi::xml_document doc;
  doc.reset(original);
  doc.document_element().remove_attribute("URL");
  EXPECT_EQ(ParseError(doc.document_element()), "");
}

// Fills the fields by hand instead of parsing. ServerListURL2 is set to a value unlike the one in
// the settings, which shows that the writer uses the field.
TEST_F(GameInfoTest, ToXMLWritesTheConfigElementInItsOrder) {
  GameInfo info;
  info.URL = "http://download.test/";
  info.CdnUrl = "http://cdn.test/";
  info.Name = "1.4.2";
  info.Version = "11";
  info.ResourceName = "R5";
  info.ResourceVersion = "5";
  info.LoadingScreenFileName = "loading.png";
  info.LoadingScreenMD5Checksum = "0cc1";
  info.GameIoSURL = "ios";
  info.GameAndroidURL = "android";
  // Holds characters that need care inside an attribute: the quotes, the opening angle bracket and
  // the ampersand are expected as entities, while the closing bracket stays as it is.
  info.NewVersionHint = "Bản \"2.0\" <mới> & hay";
  info.PushVoiceUrl = "push";
  info.GetVoiceUrl = "get";
  info.ServerListURL = "list";
  info.ServerListURL2 = "list2";
  info.ServerListBackUpURL = "backup";
  info.VerifyAccountSDK = "verify";
  info.LoginAccountSDK = "login";
  info.RegisterAccountSDK = "register";
  info.FileUpdateURL = "UpdateList.xml";

  // The comparison covers element order, attribute order and blanks exactly. UpdateInfo is split
  // over several literals here, but is one line in the output.
  EXPECT_EQ(info.ToXMLString(),
            "<Config URL=\"http://download.test/\">\n"
            "  <CdnUrl Url=\"http://cdn.test/\" />\n"
            "  <Application VerText=\"1.4.2\" VerCode=\"11\" />\n"
            "  <Resource VerText=\"R5\" VerCode=\"5\" />\n"
            "  <LoadingResourceScreen FileName=\"loading.png\" MD5=\"0cc1\" />\n"
            "  <Store AppsIosUrl=\"ios\" AppsAndroidUrl=\"android\" Msg=\"Bản &quot;2.0&quot; &lt;mới> &amp; hay\" />\n"
            "  <UpdateInfo PushVoiceUrl=\"push\" GetVoiceUrl=\"get\" ServerListUrl=\"list\" ServerListUrl2=\"list2\" "
            "ServerListUrlBackUp=\"backup\" VerifyAccountSDK=\"verify\" LoginAccountSDK=\"login\" "
            "RegisterAccountSDK=\"register\" FileUpdateUrl=\"UpdateList.xml\" />\n"
            "</Config>\n");

  pugi::xml_document doc;
  pugi::xml_node saved = doc.append_child("Saved");
  // Writing under an existing node must attach the element to that parent and return the attached
  // node, not a detached copy.
  pugi::xml_node config = info.ToXML(saved);
  EXPECT_EQ(config, saved.first_child());
  EXPECT_STREQ(config.name(), "Config");
}

// The reader both documents' callers use.
TEST(XmlTextTest, DecodesUtf8AndDropsByteOrderMarksOnlyWhenTheTextStartsWithOne) {
  // A leading mark switches on the removal of every mark, even one inside an attribute value;
  // without a leading mark an inner one is kept as data. Some literals are split before the letter
  // b because b is a hexadecimal digit and would otherwise be read as part of the escape.
  const struct {
    std::string_view bytes;
    std::string_view value;
  } cases[] = {
      {"<r v=\"Việt\"/>", "Việt"},
      {"\xEF\xBB\xBF<r v=\"a\xEF\xBB\xBF" "b\"/>", "ab"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF<r v=\"x\"/>", "x"},
      {"<r v=\"a\xEF\xBB\xBF" "b\"/>", "a\xEF\xBB\xBF" "b"},
      {"<r v=\"a\xFF" "b\"/>", "a\xEF\xBF\xBD" "b"},  // ill-formed byte: replacement character
  };
  for (const auto& c : cases) {
    pugi::xml_document doc = XmlText::Parse(c.bytes);
    EXPECT_EQ(std::string_view(doc.child("r").attribute("v").value()), c.value) << c.bytes;
  }
}

TEST(XmlTextTest, MalformedTextIsAFormatErrorWithTheParsersDescriptionAndOffset) {
  // The offset counts from the text after the byte order mark was dropped. In <a><b></a> the
  // closing tag starts at 6 and its name at 8; with the three mark bytes counted it would be 11.
  const struct {
    std::string_view bytes;
    std::string_view message;
  } cases[] = {
      {"\xEF\xBB\xBF<a><b></a>", "XML document is not well-formed: Start-end tags mismatch at offset 8"},
      {"", "XML document is not well-formed: No document element found at offset 0"},
  };
  for (const auto& c : cases) {
    try {
      XmlText::Parse(c.bytes);
      // Reached only when no exception came. It records the failure without throwing, so the
      // remaining cases still run.
      ADD_FAILURE() << "parsed: " << c.bytes;
    } catch (const XmlFormatError& e) {
      EXPECT_EQ(std::string_view(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace game
