#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace game {

// One plain file of an update list: element "File".
struct UpdateFile {
  int ID = 0;
  int FileSize = 0;  // bytes
  std::string FileName;
  bool IsEncryption = false;
  std::string MD5;

  // Throws XmlFormatError naming a missing attribute or one that is not a decimal integer
  // (optional sign, digits, within int, no blanks around) or a boolean word ("True"/"False" in any
  // letter case), or a "Name" that is not a safe relative file name (engine::IsSafeRelativeName).
  static UpdateFile Parse(const pugi::xml_node& element);
  // Appends the "File" element to parent and returns it.
  pugi::xml_node ToXML(pugi::xml_node parent) const;
  std::string ToString() const;
  UpdateFile Clone() const { return *this; }
};

// One packed update of an update list: element "Zip".
struct UpdateZipFile {
  int ID = 0;
  int FileSize = 0;  // bytes
  std::string FileName;
  int Flag = 0;
  bool IsMap = false;            // a map archive
  bool IsFirstDownload = false;  // needed at first start
  std::string MD5;

  // Throws XmlFormatError as UpdateFile::Parse does.
  static UpdateZipFile Parse(const pugi::xml_node& element);
  // Appends the "Zip" element to parent and returns it.
  pugi::xml_node ToXML(pugi::xml_node parent) const;
  std::string ToString() const;
  UpdateZipFile Clone() const { return *this; }
};

// An update list. An absent list and an empty one behave alike, so both are plain vectors.
class UpdateFiles {
 public:
  std::vector<UpdateFile> Files;
  std::vector<UpdateZipFile> ZipFiles;

  // The files plus the packed updates needed at first start.
  int Count() const;
  // Their sizes summed; computed on first use and kept, even when the lists change later.
  std::int64_t TotalBytes() const;
  std::string ToString() const;

  // Reads the root element (whatever its name): "File" and "Zip" children in any order, each list in
  // document order, other children ignored. Throws XmlFormatError from the entries.
  static UpdateFiles Parse(const pugi::xml_node& element);
  // Appends "UpdateList" with every "File", then every "Zip", to parent and returns it.
  pugi::xml_node ToXML(pugi::xml_node parent) const;

 private:
  mutable std::int64_t _TotalBytes = -1;  // -1: not computed yet
};

}  // namespace game
