#include "exercises/stand_alone/curiosity.h"

#include "core/encoding.h"
#include "core/uni.h"
#include "core/word_flow.h"

#include <algorithm>
#include <cctype>

namespace vimo {

namespace {

std::string upper_trimmed(std::string_view word) {
    std::string text(trim_8bit(word));
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The x of a "[TAB=x]" word, or -1 when it is malformed.
int tab_position(std::string_view word) {
    const std::size_t close = word.find(']', 5);
    if (close == std::string_view::npos || close == 5) return -1;
    int x = 0;
    for (std::size_t i = 5; i < close; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (!std::isdigit(c)) return -1;
        x = std::min(x * 10 + (c - '0'), 100000);
    }
    return x;
}

} // namespace

std::vector<std::string> curiosity_words(const std::vector<std::string>& lines, int k) {
    std::vector<std::string> words;
    const std::string marker = "***" + std::to_string(k);
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return trim_8bit(l) == marker; });
    if (line == lines.end()) return words;
    for (++line; line != lines.end(); ++line) {
        if (line->starts_with("***")) break;
        std::string_view rest(*line);
        while (!trim_8bit(rest).empty() &&
               static_cast<int>(words.size()) < kCuriosityWordCapacity) {
            const std::size_t space = rest.find(' ');
            if (space == std::string_view::npos) {
                words.push_back(cp1250_to_utf8(trim_8bit(rest)));
                break;
            }
            words.push_back(cp1250_to_utf8(rest.substr(0, space)));
            rest.remove_prefix(space + 1);
        }
    }
    if (words.size() == 1 && upper_trimmed(words.front()) == "NULL") words.front() = " ";
    return words;
}

CuriosityLayout lay_out_curiosity(const std::vector<std::string>& words, int area_width, int scroll,
                                  const CuriosityWidth& width) {
    CuriosityLayout layout;
    bool bold = false;
    bool italic = false;
    // A word goes on while it ends left of the area's right edge.
    WordFlow flow(FlowFrame{.top = kCuriosityLineHeight - kCuriosityLineHeight * scroll,
                            .right = area_width - 1,
                            .line_step = kCuriosityLineHeight,
                            .wide_word = WideWord::wraps});
    for (const std::string& word : words) {
        const std::string mark = upper_trimmed(word);
        if (mark == "<B>" || mark == "</B>") {
            bold = mark == "<B>";
            continue;
        }
        if (mark == "<I>" || mark == "</I>") {
            italic = mark == "<I>";
            continue;
        }
        if (mark.starts_with("[TAB=")) {
            if (const int tab = tab_position(mark); tab >= 0) flow.move_pen(tab - flow.x());
            continue;
        }
        if (mark == "<BR>") {
            flow.new_line();
            continue;
        }
        const std::string text = word + " ";
        const WordFlow::Place at = flow.place(width(text, bold, italic));
        layout.words.push_back({text, at.x, at.y, bold, italic});
    }
    layout.end_y = flow.y();
    return layout;
}

int curiosity_scroll_range(int end_y, int area_height) {
    return end_y > area_height ? (end_y - area_height) / kCuriosityLineHeight + 1 : 0;
}

std::string tips_page(const std::string& page) {
    std::string lower = page;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = lower.find(".htm");
    if (at == std::string::npos) return page + "_instr";
    return page.substr(0, at) + "_instr" + page.substr(at);
}

} // namespace vimo
