#include "core/uni_words.h"

namespace vimo {

void uni_append_unit(UniString& text, char16_t unit) {
    text.push_back(static_cast<char>(unit & 0xFF));
    text.push_back(static_cast<char>(unit >> 8));
}

UniString uni_collapse_spaces(std::string_view text) {
    const UniString source = uni_is_blank(text) ? UniString() : uni_trim(text);
    UniString result;
    result.reserve(source.size());
    const int units = uni_unit_count(source);
    bool after_space = false;
    for (int k = 1; k <= units; ++k) {
        const char16_t unit = uni_unit_at(source, k);
        if (unit == u' ') {
            after_space = true;
            continue;
        }
        if (after_space && !result.empty()) uni_append_unit(result, u' ');
        after_space = false;
        uni_append_unit(result, unit);
    }
    return result;
}

std::vector<UniString> uni_words(std::string_view text, int capacity) {
    std::vector<UniString> words;
    const UniString collapsed = uni_collapse_spaces(text);
    const int units = uni_unit_count(collapsed);
    UniString word;
    for (int k = 1; k <= units + 1; ++k) {
        const char16_t unit = k <= units ? uni_unit_at(collapsed, k) : u' ';
        if (unit != u' ') {
            uni_append_unit(word, unit);
            continue;
        }
        if (word.empty()) continue;
        if (static_cast<int>(words.size()) >= capacity) break;
        words.push_back(std::move(word));
        word.clear();
    }
    return words;
}

} // namespace vimo
