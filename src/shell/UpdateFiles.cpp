/*
 * Converts an update list between its XML form and plain structs. UpdateFiles::Parse walks the
 * root's child elements and hands each "File" or "Zip" to the matching struct's Parse, which reads
 * the attributes through the strict helpers at the top; the first bad attribute throws, and no
 * list is returned. ToXML goes the other way and has to use the same attribute names and boolean
 * words, or its output can't be read back. Count and TotalBytes share one rule: a zip counts only
 * when IsFirstDownload is set.
 */
#include "shell/UpdateFiles.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/ParseInteger.h"
#include "engine/SafePath.h"
#include "shell/RBGlobal.h"
#include "shell/XmlFormatError.h"
#include "shell/XmlText.h"

namespace game {

namespace {

int ReadInt(const pugi::xml_node& element, const char* name) {
  std::string_view text = XmlText::RequireAttribute(element, name);
  // Zero is a valid value, so failure comes back as an empty optional: "0" gives 0, while
  // "2147483648" doesn't fit an int and throws.
  std::optional<int> value = engine::ParseInteger<int>(text);
  if (!value)
    throw XmlFormatError(fmt::format("attribute \"{}\" of element \"{}\" is not a decimal integer: \"{}\"", name,
                                     element.name(), text));
  return *value;
}

// Folds ASCII letters only, so the result doesn't depend on the locale. The lengths must match
// too: "tRuE" equals "true", "Truee" doesn't.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return std::ranges::equal(text, word, [](char a, char b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
  });
}

bool ReadBool(const pugi::xml_node& element, const char* name) {
  std::string_view text = XmlText::RequireAttribute(element, name);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  throw XmlFormatError(fmt::format("attribute \"{}\" of element \"{}\" is not \"True\" or \"False\": \"{}\"", name,
                                   element.name(), text));
}

// The name becomes a path under the persistent folder (and under "Temp/"), so it must stay inside.
std::string ReadFileName(const pugi::xml_node& element) {
  std::string_view text = XmlText::RequireAttribute(element, "Name");
  if (!engine::IsSafeRelativeName(text))
    throw XmlFormatError(fmt::format("attribute \"Name\" of element \"{}\" is not a safe relative file name: \"{}\"",
                                     element.name(), text));
  return std::string(text);
}

void AddAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.append_attribute(name).set_value(value.c_str());
}

void AddAttribute(pugi::xml_node element, const char* name, int value) {
  element.append_attribute(name).set_value(value);
}

// Has its own name because a bool passed to AddAttribute would pick the int overload and write 1
// or 0, which ReadBool refuses.
void AddBoolAttribute(pugi::xml_node element, const char* name, bool value) {
  element.append_attribute(name).set_value(value ? "True" : "False");
}

}  // namespace

UpdateFile UpdateFile::Parse(const pugi::xml_node& element) {
  UpdateFile file;
  file.ID = ReadInt(element, "ID");
  file.FileSize = ReadInt(element, "FileSize");
  file.FileName = ReadFileName(element);
  file.IsEncryption = ReadBool(element, "IsEncryption");
  file.MD5 = XmlText::RequireAttribute(element, "MD5");
  return file;
}

pugi::xml_node UpdateFile::ToXML(pugi::xml_node parent) const {
  pugi::xml_node element = parent.append_child("File");
  AddAttribute(element, "ID", ID);
  AddAttribute(element, "FileSize", FileSize);
  AddAttribute(element, "Name", FileName);
  AddBoolAttribute(element, "IsEncryption", IsEncryption);
  AddAttribute(element, "MD5", MD5);
  return element;
}

std::string UpdateFile::ToString() const {
  return fmt::format("ID = {0}, Name = {1}, Size = {2}", ID, FileName, FileSize);
}

UpdateZipFile UpdateZipFile::Parse(const pugi::xml_node& element) {
  UpdateZipFile zip;
  zip.ID = ReadInt(element, "ID");
  zip.FileSize = ReadInt(element, "FileSize");
  zip.FileName = ReadFileName(element);
  zip.Flag = ReadInt(element, "Flag");
  zip.IsMap = ReadBool(element, "IsMap");
  // The XML spells this attribute "IsFistDownload", unlike the field. ToXML writes the same
  // spelling; changing one side alone makes Parse report a missing attribute.
  zip.IsFirstDownload = ReadBool(element, "IsFistDownload");
  zip.MD5 = XmlText::RequireAttribute(element, "MD5");
  return zip;
}

pugi::xml_node UpdateZipFile::ToXML(pugi::xml_node parent) const {
  pugi::xml_node element = parent.append_child("Zip");
  AddAttribute(element, "ID", ID);
  AddAttribute(element, "FileSize", FileSize);
  AddAttribute(element, "Name", FileName);
  AddAttribute(element, "Flag", Flag);
  AddBoolAttribute(element, "IsMap", IsMap);
  AddBoolAttribute(element, "IsFistDownload", IsFirstDownload);
  AddAttribute(element, "MD5", MD5);
  return element;
}

std::string UpdateZipFile::ToString() const {
  return fmt::format("ID = {0}, Name = {1}, Size = {2}", ID, FileName, FileSize);
}

int UpdateFiles::Count() const {
  // The member pointer serves as the predicate, so zips with the flag unset drop out: 3 files and
  // 2 zips, one of them flagged, give 4.
  return static_cast<int>(Files.size()) +
         static_cast<int>(std::ranges::count_if(ZipFiles, &UpdateZipFile::IsFirstDownload));
}

std::int64_t UpdateFiles::TotalBytes() const {
  if (_TotalBytes == -1) {
    // Summed in 64 bits because two files of 2147483647 bytes already exceed an int.
    std::int64_t total = 0;
    for (const UpdateFile& file : Files) total += file.FileSize;
    for (const UpdateZipFile& zip : ZipFiles)
      if (zip.IsFirstDownload) total += zip.FileSize;
    // An empty list stores 0, which differs from -1, so it too is summed just once. ToString also
    // comes through here, so printing a list fixes its total.
    _TotalBytes = total;
  }
  return _TotalBytes;
}

std::string UpdateFiles::ToString() const {
  return fmt::format("Count = {0}, Total Bytes = {1}", Count(), RBGlobal::BytesToString(TotalBytes()));
}

UpdateFiles UpdateFiles::Parse(const pugi::xml_node& element) {
  UpdateFiles list;
  for (pugi::xml_node child : element.children()) {
    // Skips comments and text between the elements.
    if (child.type() != pugi::node_element) continue;
    std::string_view name = child.name();
    if (name == "File") {
      list.Files.push_back(UpdateFile::Parse(child));
    } else if (name == "Zip") {
      list.ZipFiles.push_back(UpdateZipFile::Parse(child));
    }
  }
  return list;
}

// Interleaving between the two kinds isn't kept: Zip, File, Zip on input is written as File, Zip,
// Zip.
pugi::xml_node UpdateFiles::ToXML(pugi::xml_node parent) const {
  pugi::xml_node root = parent.append_child("UpdateList");
  for (const UpdateFile& file : Files) file.ToXML(root);
  for (const UpdateZipFile& zip : ZipFiles) zip.ToXML(root);
  return root;
}

}  // namespace game
