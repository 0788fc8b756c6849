#pragma once
// Words of a UTF-16 byte string: spaces collapsed, and the words between them, for
// the screens that cut course lines into words.

#include "core/uni.h"

#include <string_view>
#include <vector>

namespace vimo {

// Appends one UTF-16 unit.
void uni_append_unit(UniString& text, char16_t unit);
// Trimmed, every run of spaces made one (a blank text gives the empty string).
UniString uni_collapse_spaces(std::string_view text);
// The words of text: runs of spaces separate; at most capacity of them.
std::vector<UniString> uni_words(std::string_view text, int capacity);

} // namespace vimo
