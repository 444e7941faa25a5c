#pragma once

#include <unicode/uniset.h>

#include <string>
#include <string_view>

namespace game {

// The checks of the name and text inputs (role creation, renaming). Texts are UTF-8; both functions
// work on the NFC form, so a decomposed letter counts as its precomposed one.
class RBFormValidation {
 public:
  // The 207 characters a checked text may hold.
  static const icu::UnicodeSet& AllowedCharacters();

  // False for text that is not well-formed UTF-8.
  static bool IsValidString(std::string_view text, bool allowEmpty, bool allowDigits, bool allowBlanks,
                            bool allowMarks);
  // Trimmed of white space, blanks removed or double blanks collapsed as asked, in NFC.
  // Text that is not well-formed UTF-8 comes back unchanged.
  static std::string StandardizeString(std::string_view text, bool removeAllBlanks, bool collapseDoubleBlanks);
};

}  // namespace game
