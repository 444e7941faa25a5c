/*
 * Tests reading and writing of update lists, mostly through literal XML. ParseList and ParseError
 * turn a text into a list or into the message of its format error, so a test can compare the whole
 * result at once. The sample kList feeds the tests of parsing and of the totals; its numbers are
 * chosen so that wrongly counted entries change the sums. The error tests start from valid entries
 * and spoil one attribute at a time, and the last test pins the exact text ToXML produces.
 */
#include "shell/UpdateFiles.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sstream>
#include <string>

#include "shell/XmlFormatError.h"
#include "shell/XmlText.h"

namespace game {
namespace {

// "File" and "Zip" interleaved, booleans in mixed case, an unknown element, a root of another name.
constexpr std::string_view kList =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<List>\n"
    "  <Zip ID=\"7\" FileSize=\"512\" Name=\"map_01.rpk\" Flag=\"-2\" IsMap=\"tRuE\" IsFistDownload=\"true\" MD5=\"z7\" />\n"
    "  <File ID=\"1\" FileSize=\"1000\" Name=\"Cấu hình.xml\" IsEncryption=\"TRUE\" MD5=\"aa\" />\n"
    "  <Note ID=\"x\" />\n"
    "  <!-- a comment -->\n"
    "  <Zip ID=\"+8\" FileSize=\"100000\" Name=\"sound.rpk\" Flag=\"0\" IsMap=\"false\" IsFistDownload=\"False\" MD5=\"z8\" />\n"
    "  <File ID=\"-2147483648\" FileSize=\"24\" Name=\"b.png\" IsEncryption=\"fAlSe\" MD5=\"BB\" />\n"
    "  <File ID=\"2147483647\" FileSize=\"0\" Name=\"Sub\\c.txt\" IsEncryption=\"False\" MD5=\"\" />\n"
    "</List>\n";

// The document dies on return; the list stays valid because its entries hold their texts in
// std::string members.
UpdateFiles ParseList(std::string_view text) {
  pugi::xml_document doc = XmlText::Parse(text);
  return UpdateFiles::Parse(doc.document_element());
}

// Gives "" when the text parses, so a comparison with an expected message also fails if nothing
// was thrown. Exceptions of other types pass through and fail the test.
std::string ParseError(std::string_view text) {
  try {
    ParseList(text);
  } catch (const XmlFormatError& e) {
    return e.what();
  }
  return "";
}

// Files and zips alternate in kList, so the indexes here show that each vector keeps its own order
// and that the "Note" element and the XML comment add nothing. The "Note" has an ID of "x", which
// would throw if it were read as an entry.
TEST(UpdateFilesTest, ParseKeepsEachKindInDocumentOrder) {
  UpdateFiles list = ParseList(kList);
  ASSERT_EQ(list.Files.size(), 3u);
  ASSERT_EQ(list.ZipFiles.size(), 2u);

  const UpdateFile& f0 = list.Files[0];
  EXPECT_EQ(f0.ID, 1);
  EXPECT_EQ(f0.FileSize, 1000);
  EXPECT_EQ(f0.FileName, "Cấu hình.xml");
  EXPECT_TRUE(f0.IsEncryption);
  EXPECT_EQ(f0.MD5, "aa");
  // The two IDs here are the limits of a 32-bit int, so both ends of the range must be accepted.
  EXPECT_EQ(list.Files[1].ID, -2147483648);
  EXPECT_EQ(list.Files[1].FileName, "b.png");
  EXPECT_FALSE(list.Files[1].IsEncryption);
  EXPECT_EQ(list.Files[1].MD5, "BB");
  EXPECT_EQ(list.Files[2].ID, 2147483647);
  // A backslash inside a name is kept as it is, not turned into a slash.
  EXPECT_EQ(list.Files[2].FileName, "Sub\\c.txt");

  const UpdateZipFile& z0 = list.ZipFiles[0];
  EXPECT_EQ(z0.ID, 7);
  EXPECT_EQ(z0.FileSize, 512);
  EXPECT_EQ(z0.FileName, "map_01.rpk");
  EXPECT_EQ(z0.Flag, -2);
  EXPECT_TRUE(z0.IsMap);
  EXPECT_TRUE(z0.IsFirstDownload);
  EXPECT_EQ(z0.MD5, "z7");
  const UpdateZipFile& z1 = list.ZipFiles[1];
  // Written as "+8" in the sample: the sign is accepted and dropped.
  EXPECT_EQ(z1.ID, 8);
  EXPECT_FALSE(z1.IsMap);
  EXPECT_FALSE(z1.IsFirstDownload);

  EXPECT_EQ(f0.ToString(), "ID = 1, Name = Cấu hình.xml, Size = 1000");
  EXPECT_EQ(z1.ToString(), "ID = 8, Name = sound.rpk, Size = 100000");
}

TEST(UpdateFilesTest, CountAndTotalBytesLeaveOutZipsNotNeededAtFirstStartAndTheTotalIsKept) {
  UpdateFiles list = ParseList(kList);
  // Three files plus zip 7; zip 8 isn't needed at first start.
  EXPECT_EQ(list.Count(), 4);
  // The third file has size 0, and the 100000 bytes of zip 8 stay out, which leaves 1536 bytes, or
  // 1.5KB at 1024 bytes per KB.
  EXPECT_EQ(list.TotalBytes(), 1000 + 512 + 24);
  EXPECT_EQ(list.ToString(), "Count = 4, Total Bytes = 1.5KB");

  UpdateFile added;
  added.FileSize = 4096;
  // The new file raises Count, which is worked out on each call, but not the stored total: a fresh
  // sum would be 1536 + 4096 = 5632.
  list.Files.push_back(added);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.TotalBytes(), 1536);

  // A list without entries must report a total of 0, not the -1 that marks a total not yet
  // computed.
  UpdateFiles empty;
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.TotalBytes(), 0);
  EXPECT_EQ(empty.ToString(), "Count = 0, Total Bytes = 0B");
}

// Each row leaves out one attribute and keeps the others valid, so the message can name only that
// one. The row with "IsFirstDownload" shows that this spelling doesn't stand in for
// "IsFistDownload".
TEST(UpdateFilesTest, AMissingAttributeIsAFormatErrorNamingIt) {
  const struct {
    std::string_view element;
    std::string_view attribute;
  } cases[] = {
      {"<File FileSize=\"1\" Name=\"a\" IsEncryption=\"True\" MD5=\"m\" />", "ID"},
      {"<File ID=\"1\" Name=\"a\" IsEncryption=\"True\" MD5=\"m\" />", "FileSize"},
      {"<File ID=\"1\" FileSize=\"1\" IsEncryption=\"True\" MD5=\"m\" />", "Name"},
      {"<File ID=\"1\" FileSize=\"1\" Name=\"a\" MD5=\"m\" />", "IsEncryption"},
      {"<File ID=\"1\" FileSize=\"1\" Name=\"a\" IsEncryption=\"True\" />", "MD5"},
      {"<Zip FileSize=\"1\" Name=\"a\" Flag=\"0\" IsMap=\"True\" IsFistDownload=\"True\" MD5=\"m\" />", "ID"},
      {"<Zip ID=\"1\" Name=\"a\" Flag=\"0\" IsMap=\"True\" IsFistDownload=\"True\" MD5=\"m\" />", "FileSize"},
      {"<Zip ID=\"1\" FileSize=\"1\" Flag=\"0\" IsMap=\"True\" IsFistDownload=\"True\" MD5=\"m\" />", "Name"},
      {"<Zip ID=\"1\" FileSize=\"1\" Name=\"a\" IsMap=\"True\" IsFistDownload=\"True\" MD5=\"m\" />", "Flag"},
      {"<Zip ID=\"1\" FileSize=\"1\" Name=\"a\" Flag=\"0\" IsFistDownload=\"True\" MD5=\"m\" />", "IsMap"},
      {"<Zip ID=\"1\" FileSize=\"1\" Name=\"a\" Flag=\"0\" IsMap=\"True\" IsFirstDownload=\"True\" MD5=\"m\" />",
       "IsFistDownload"},
      {"<Zip ID=\"1\" FileSize=\"1\" Name=\"a\" Flag=\"0\" IsMap=\"True\" IsFistDownload=\"True\" />", "MD5"},
  };
  for (const auto& c : cases) {
    // Takes the element name from between '<' and the first blank: in "<File FileSize=..." the
    // blank is at 5, so 4 characters from index 1 give "File".
    std::string name(c.element.substr(1, c.element.find(' ') - 1));
    EXPECT_EQ(ParseError("<UpdateList>" + std::string(c.element) + "</UpdateList>"),
              "attribute \"" + std::string(c.attribute) + "\" is missing from element \"" + name + "\"");
  }
}

TEST(UpdateFilesTest, IntegersAreStrictlyDecimalAndBooleansAreTrueOrFalse) {
  const struct {
    std::string_view attribute;
    std::string_view value;
    // Rows that are refused carry a 0 here that is not looked at.
    int expected;  // when accepted
    bool accepted;
  } cases[] = {
      {"ID", "+7", 7, true},
      {"ID", "-0", 0, true},
      {"ID", "007", 7, true},
      {"ID", " 5", 5, true},
      {"ID", "5\t", 5, true},
      {"Flag", "-2147483648", -2147483648, true},
      {"FileSize", "2147483647", 2147483647, true},
      {"ID", "abc", 0, false},
      {"ID", "", 0, false},
      {"ID", "-", 0, false},
      {"ID", "+-1", 0, false},
      {"ID", "0x10", 0, false},
      {"FileSize", "1.0", 0, false},
      {"FileSize", "1e3", 0, false},
      {"FileSize", "2147483648", 0, false},
      {"Flag", "-2147483649", 0, false},
      {"Flag", "99999999999999999999999", 0, false},
      {"IsMap", "1", 0, false},
      {"IsMap", "yes", 0, false},
      {"IsMap", " True", 0, false},
      {"IsFistDownload", "Truee", 0, false},
      {"IsFistDownload", "", 0, false},
  };
  for (const auto& c : cases) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("UpdateList");
    // A valid zip written by ToXML is the starting point, so the attribute overwritten below is
    // the only possible cause of an error. It also guarantees that the attribute exists to be
    // overwritten.
    UpdateZipFile{
        .ID = 1, .FileSize = 2, .FileName = "z", .Flag = 3, .IsMap = true, .IsFirstDownload = true, .MD5 = "m"}
        .ToXML(root);
    // The std::string copies supply the terminating null that pugixml needs and a string_view
    // doesn't promise.
    root.first_child().attribute(std::string(c.attribute).c_str()).set_value(std::string(c.value).c_str());
    if (c.accepted) {
      UpdateZipFile zip = UpdateFiles::Parse(root).ZipFiles.at(0);
      // Flag is the fallback because the accepted rows use just ID, FileSize and Flag. An accepted
      // row for a boolean attribute would need its own comparison.
      int read = c.attribute == "ID" ? zip.ID : c.attribute == "FileSize" ? zip.FileSize : zip.Flag;
      EXPECT_EQ(read, c.expected) << c.attribute << "=" << c.value;
      continue;
    }
    try {
      UpdateFiles::Parse(root);
      ADD_FAILURE() << "accepted " << c.attribute << "=\"" << c.value << "\"";
    } catch (const XmlFormatError& e) {
      std::string message = e.what();
      // Checks only the part that integer and boolean errors have in common; the wording after it
      // differs between the two.
      EXPECT_NE(message.find("attribute \"" + std::string(c.attribute) + "\" of element \"Zip\""), std::string::npos)
          << message;
      EXPECT_NE(message.find("\"" + std::string(c.value) + "\""), std::string::npos) << message;
    }
  }
  // These two pin the full wording, once for an integer and once for a boolean, and on "File"
  // where the table uses "Zip".
  EXPECT_EQ(ParseError("<L><File ID=\"x1\" FileSize=\"1\" Name=\"a\" IsEncryption=\"True\" MD5=\"m\"/></L>"),
            "attribute \"ID\" of element \"File\" is not a decimal integer: \"x1\"");
  EXPECT_EQ(ParseError("<L><File ID=\"1\" FileSize=\"1\" Name=\"a\" IsEncryption=\"no\" MD5=\"m\"/></L>"),
            "attribute \"IsEncryption\" of element \"File\" is not \"True\" or \"False\": \"no\"");
}

// Covers an empty name, rooted names, a drive prefix, and ".." with either kind of slash.
// "a/../../x.rpk" goes down one folder and up two, so it ends outside although it doesn't start
// with "..".
TEST(UpdateFilesTest, ANameThatLeavesItsFolderMakesTheListUnusable) {
  for (std::string_view element : {"File", "Zip"}) {
    for (std::string_view name : {"", "/etc/passwd", "\\x.rpk", "../x.rpk", "a/../../x.rpk", "..\\x.rpk", "a\\..\\..\\x",
                                  "C:x.rpk"}) {
      // The two kinds require different attributes; each entry must be complete apart from its
      // name, or a missing attribute would be reported instead.
      std::string entry = element == "File"
                              ? fmt::format("<File ID=\"1\" FileSize=\"1\" Name=\"{}\" IsEncryption=\"True\" MD5=\"m\"/>", name)
                              : fmt::format("<Zip ID=\"1\" FileSize=\"1\" Name=\"{}\" Flag=\"0\" IsMap=\"False\" "
                                            "IsFistDownload=\"True\" MD5=\"m\"/>",
                                            name);
      // A valid file comes first, so the error also shows that one bad entry discards the entries
      // already read.
      EXPECT_EQ(ParseError("<L><File ID=\"9\" FileSize=\"1\" Name=\"ok.txt\" IsEncryption=\"True\" MD5=\"m\"/>" + entry +
                           "</L>"),
                fmt::format("attribute \"Name\" of element \"{}\" is not a safe relative file name: \"{}\"", element, name));
    }
  }
}

TEST(UpdateFilesTest, ToXMLWritesEveryFileThenEveryZip) {
  UpdateFiles list;
  // The zip is added before the files, yet the expected text has it last: the order comes from
  // ToXML, not from the calls.
  list.ZipFiles.push_back(UpdateZipFile{.ID = 7,
                                        .FileSize = 512,
                                        .FileName = "map_01.rpk",
                                        .Flag = -2,
                                        .IsMap = true,
                                        .IsFirstDownload = false,
                                        .MD5 = "z7"});
  // The '&' and the quotes in this name must come out as "&amp;" and "&quot;", while the accented
  // letters stay plain UTF-8.
  list.Files.push_back(
      UpdateFile{.ID = 1, .FileSize = 1000, .FileName = "Cấu hình & \"mẫu\".xml", .IsEncryption = true, .MD5 = "aa"});
  // Zero, negative and empty values are still written out, since Parse requires the attributes to
  // be present.
  list.Files.push_back(UpdateFile{.ID = -3, .FileSize = 0, .FileName = "b.png", .IsEncryption = false, .MD5 = ""});

  pugi::xml_document doc;
  pugi::xml_node root = list.ToXML(doc);
  EXPECT_EQ(root, doc.document_element());
  std::ostringstream text;
  // Printing a document this way adds no XML declaration, so the text starts at the root element.
  doc.print(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  EXPECT_EQ(text.str(),
            "<UpdateList>\n"
            "  <File ID=\"1\" FileSize=\"1000\" Name=\"Cấu hình &amp; &quot;mẫu&quot;.xml\" IsEncryption=\"True\" "
            "MD5=\"aa\" />\n"
            "  <File ID=\"-3\" FileSize=\"0\" Name=\"b.png\" IsEncryption=\"False\" MD5=\"\" />\n"
            "  <Zip ID=\"7\" FileSize=\"512\" Name=\"map_01.rpk\" Flag=\"-2\" IsMap=\"True\" IsFistDownload=\"False\" "
            "MD5=\"z7\" />\n"
            "</UpdateList>\n");
}

}  // namespace
}  // namespace game
