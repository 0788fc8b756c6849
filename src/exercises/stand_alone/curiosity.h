#pragma once
// The curiosity texts of kurs.fre and the letters' pages: reading a text's section
// into words, flowing them into the text area with their bold, italic, line-break and
// tab marks, the scroll range, and the tips page of a letter. Pure: the screens
// measure the words.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vimo {

// Words of one section; the rest of a longer section is not read.
inline constexpr int kCuriosityWordCapacity = 1000;
// One line of the text area.
inline constexpr int kCuriosityLineHeight = 17;

// The words of section k of kurs.fre (its lines, Windows-1250), as UTF-8: the lines
// after "***k" up to the next line beginning with "***". Line ends separate words; a
// run of m spaces between two words leaves m - 1 empty words, each painted as a space.
// A section that is only "NULL" is one space; a number without its section is empty.
std::vector<std::string> curiosity_words(const std::vector<std::string>& lines, int k);

struct CuriosityWord {
    std::string text; // the word and the space after it
    int x = 0;
    int y = 0; // the baseline's line top: 17 per line, less 17 per line scrolled
    bool bold = false;
    bool italic = false;
};

struct CuriosityLayout {
    std::vector<CuriosityWord> words;
    int end_y = 0; // y of the last line
};

using CuriosityWidth = std::function<int(const std::string& text, bool bold, bool italic)>;

// The words flowed into an area area_width wide, scrolled by scroll lines.
CuriosityLayout lay_out_curiosity(const std::vector<std::string>& words, int area_width, int scroll,
                                  const CuriosityWidth& width);
// How many lines the text can be scrolled: 0 when it fits area_height.
int curiosity_scroll_range(int end_y, int area_height);

// The tips page of a letter's page: "_instr" before its first ".htm".
std::string tips_page(const std::string& page);

} // namespace vimo
