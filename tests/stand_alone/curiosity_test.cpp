#include "exercises/stand_alone/curiosity.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vimo {
namespace {

// Every character 10 pixels wide, bold or not.
int ten_each(const std::string& text, bool, bool) {
    return 10 * static_cast<int>(text.size());
}

TEST(CuriosityWords, TheSectionRunsFromItsMarkerToTheNextAndSpacesCountAsTheFileHasThem) {
    const std::vector<std::string> lines = {"***1",  "one two", "***12", "Hello  world",
                                            "again", "***13",   "never"};
    EXPECT_EQ(curiosity_words(lines, 12),
              (std::vector<std::string>{"Hello", "", "world", "again"}));
    EXPECT_EQ(curiosity_words(lines, 1), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(curiosity_words(lines, 7).empty()) << "no marker: an empty text";
    EXPECT_EQ(curiosity_words({"***2", "null"}, 2), (std::vector<std::string>{" "}));
    EXPECT_EQ(curiosity_words({"***3", "za\xBF\xF3\xB3\xE6"}, 3),
              (std::vector<std::string>{"zażółć"}))
        << "Windows-1250 letters";
    std::vector<std::string> long_section = {"***4"};
    for (int i = 0; i < 300; ++i)
        long_section.push_back("a b c d");
    EXPECT_EQ(curiosity_words(long_section, 4).size(),
              static_cast<std::size_t>(kCuriosityWordCapacity));
}

TEST(CuriosityLayout, MarksSwitchTheFontBreakTheLineAndMoveThePen) {
    const CuriosityLayout layout = lay_out_curiosity(
        {"Hello", "<B>", "world", "</b>", "<BR>", "again", "[TAB=200]", "tab", "[TAB=x]", "z"}, 615,
        0, ten_each);
    ASSERT_EQ(layout.words.size(), 5u);
    EXPECT_EQ(layout.words[0].text, "Hello ");
    EXPECT_FALSE(layout.words[0].bold);
    EXPECT_TRUE(layout.words[1].bold);
    EXPECT_EQ(layout.words[1].x, 60);
    EXPECT_EQ(layout.words[2].text, "again ");
    EXPECT_FALSE(layout.words[2].bold) << "lower-case </b> ends bold too";
    EXPECT_EQ(layout.words[2].x, 0);
    EXPECT_EQ(layout.words[2].y, 34);
    EXPECT_EQ(layout.words[3].x, 200);
    EXPECT_EQ(layout.words[3].y, 34);
    EXPECT_EQ(layout.words[4].x, 240) << "a malformed tab mark is ignored";
}

TEST(CuriosityLayout, ALongTextScrollsOverItsWholeRange) {
    std::vector<std::string> words;
    for (int line = 0; line < 40; ++line) {
        words.push_back("line");
        words.push_back("<BR>");
    }
    const CuriosityLayout top = lay_out_curiosity(words, 615, 0, ten_each);
    EXPECT_EQ(top.end_y, 17 + 40 * 17);
    const int range = curiosity_scroll_range(top.end_y, 559);
    EXPECT_EQ(range, (697 - 559) / 17 + 1);
    const CuriosityLayout scrolled = lay_out_curiosity(words, 615, range, ten_each);
    EXPECT_LE(scrolled.end_y, 559) << "scrolled to the end, the last line is in the area";
    EXPECT_EQ(curiosity_scroll_range(500, 559), 0);
    EXPECT_EQ(lay_out_curiosity({"xxxxxxxxxx", "yyyyyyyyyy"}, 200, 0, ten_each).words[1].y, 34)
        << "a word reaching the edge goes to the next line";
}

TEST(TipsPage, TheTipsAreNamedBeforeTheFirstHtm) {
    EXPECT_EQ(tips_page("Listy_r\\l3.htm"), "Listy_r\\l3_instr.htm");
    EXPECT_EQ(tips_page("Listy_r\\L3.HTM"), "Listy_r\\L3_instr.HTM");
    EXPECT_EQ(tips_page("a.htm.htm"), "a_instr.htm.htm");
}

} // namespace
} // namespace vimo
