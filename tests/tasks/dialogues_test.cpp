#include "core/course_tables.h"
#include "core/qt_text.h"
#include "exercises/tasks/dialogues.h"
#include "support/fixed_sources.h"
#include "support/named_case.h"

#include <QString>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>

namespace vimo {
namespace {

VIMO_PRINT_CASES_BY_NAME()

using test::ScriptedRandom;

UniString u(const char* text) {
    return qstring_to_uni(QString::fromUtf8(text));
}

std::string shown(const UniString& text) {
    return uni_to_qstring(text).toStdString();
}

struct LineCase {
    const char* name;
    const char* text;
    const char* shown;
};

class DisplayedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(DisplayedLineTest, TheSpeakersNameIsRemoved) {
    EXPECT_EQ(shown(displayed_line(u(GetParam().text))), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayedLineTest,
    ::testing::Values(LineCase{"name", "Waiter: Good morning!", "Good morning!"},
                      LineCase{"two_words", "Mr Hill:   Hi, Marta.", "Hi, Marta."},
                      LineCase{"no_name", "Can I pay by card?", "Can I pay by card?"},
                      LineCase{"colon_after_a_sentence", "Wait. Then: go", "Wait. Then: go"},
                      LineCase{"colon_first", ": nothing", ": nothing"},
                      LineCase{"colon_far_on",
                               "This is a rather long beginning of a line: with a colon",
                               "This is a rather long beginning of a line: with a colon"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogueTabs, OfferedModesInOrderAndNoTranslationForTheEnglishCourseInGerman) {
    Dialogue dialogue;
    dialogue.modes = "TTNTT";
    EXPECT_EQ(dialogue_tabs(dialogue, 1, 0), (std::vector<int>{1, 2, 4, 5}));
    dialogue.modes = "TTTTT";
    EXPECT_EQ(dialogue_tabs(dialogue, 1, 2), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(dialogue_tabs(dialogue, 2, 2), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(dialogue_kind_code(4), 73);
}

TEST(HiddenLines, AThirdOfTheLinesNeverTheLastAndNoneTwice) {
    struct Case {
        int lines;
        std::size_t hidden;
    };
    for (const Case& c : {Case{9, 3}, Case{4, 2}, Case{3, 2}, Case{5, 2}, Case{6, 2}, Case{40, 13},
                          Case{2, 0}, Case{1, 0}}) {
        SCOPED_TRACE(c.lines);
        ScriptedRandom random({0, 5, 2, 7, 1});
        const std::vector<int> hidden = hidden_lines(c.lines, random);
        EXPECT_EQ(hidden.size(), c.hidden);
        EXPECT_EQ(std::set<int>(hidden.begin(), hidden.end()).size(), hidden.size());
        for (const int line : hidden) {
            EXPECT_GE(line, 1);
            EXPECT_LT(line, c.lines);
        }
    }
}

TEST(TranslationLine, ATwoLineDialogueAlternatesAndAsksItsLastLineToo) {
    ScriptedRandom random({0});
    int line = 1;
    std::set<int> asked;
    for (int draw = 0; draw < 4; ++draw) {
        const int next = translation_line(2, line, random);
        EXPECT_NE(next, line);
        asked.insert(next);
        line = next;
    }
    EXPECT_EQ(asked, (std::set<int>{1, 2}));
    EXPECT_EQ(translation_line(1, 1, random), 1) << "one line: asked again";
    ScriptedRandom last({3});
    EXPECT_EQ(translation_line(5, 1, last), 5) << "the last line can be drawn";
}

TEST(GapCounts, ByTheWordsOfEachLineAndNoMoreThanTwentyInAll) {
    ScriptedRandom random({0});
    EXPECT_EQ(gap_counts({3, 25, 4, 11, 10, 20, 801}, random),
              (std::vector<int>{0, 3, 1, 2, 1, 2, 0}));
    const std::vector<int> many = gap_counts(std::vector<int>(12, 30), random);
    EXPECT_EQ(std::accumulate(many.begin(), many.end(), 0), kDialogueGapCapacity);
}

TEST(PlanGaps, EveryGapWordIsDifferentWithoutItsMarkAndLinesOfLikeWordsGiveFewer) {
    ScriptedRandom random({0, 1, 2, 3, 4, 5, 6});
    const std::vector<DialogueGap> gaps =
        plan_gaps({u("I would like a large cappuccino, please."), u("no no no no no"),
                   u("... - ... - ... -"), u("Hi.")},
                  random);
    std::set<std::string> words;
    for (const DialogueGap& gap : gaps) {
        words.insert(shown(gap.word));
        EXPECT_NE(shown(gap.word), "...");
        EXPECT_NE(shown(gap.word), "-");
        EXPECT_NE(gap.line, 4) << "a line of one word has no gap";
        EXPECT_FALSE(shown(gap.word).ends_with(",")) << shown(gap.word);
    }
    EXPECT_EQ(words.size(), gaps.size()) << "no gap word twice";
    const auto in_line = [&](int line) {
        return std::count_if(gaps.begin(), gaps.end(),
                             [line](const DialogueGap& g) { return g.line == line; });
    };
    EXPECT_EQ(in_line(1), 1);
    EXPECT_EQ(in_line(2), 1) << "its one word can be a gap once";
    EXPECT_EQ(in_line(3), 0);
}

TEST(GapMark, GoesBeforeTheWordAtTheLineStartOrAfterASpace) {
    EXPECT_EQ(shown(*with_gap_mark(u("I like tea."), u("tea"))), "I like <!!TU>tea.");
    EXPECT_EQ(shown(*with_gap_mark(u("cat at home"), u("at"))), "cat <!!TU>at home");
    EXPECT_EQ(shown(*with_gap_mark(u("Tea, please"), u("Tea"))), "<!!TU>Tea, please");
    EXPECT_FALSE(with_gap_mark(u("I like tea."), u("coffee")));
    EXPECT_FALSE(with_gap_mark(u("I like tea."), {}));
}

TEST(DialogueScore, ModesCountAgainstTheirAnswersOrTheirGaps) {
    struct Case {
        const char* name;
        int mode, correct, wrong, total, score;
    };
    for (const Case& c :
         {Case{"listened", 1, 1, 0, 0, 100}, Case{"nothing done", 2, 0, 0, 0, 0},
          Case{"three hidden, one wrong click", 4, 3, 1, 3, 75},
          Case{"gaps half done", 5, 2, 2, 6, 25}, Case{"halves to even", 4, 1, 0, 8, 12}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dialogue_score(c.mode, c.correct, c.wrong, c.total), c.score);
    }
}

class Sequencer : public ::testing::Test {
protected:
    Sequencer() { sequencer.set_lines({{1, "a1", 10}, {2, "b1", 5}, {1, "a2", 3}, {2, "b2", 4}}); }
    using Kind = DialogueSequencer::Step::Kind;
    DialogueSequencer sequencer;
};

TEST_F(Sequencer, PlayAllGoesLineByLineToTheLast) {
    std::vector<std::string> played;
    for (auto step = sequencer.play_all(); step.kind == Kind::play;
         step = sequencer.sound_ended()) {
        played.push_back(step.sound);
        EXPECT_EQ(sequencer.coloured(), static_cast<int>(played.size()));
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(sequencer.sequence(), DialogueSequencer::Sequence::none);
    EXPECT_EQ(sequencer.coloured(), 0);
}

TEST_F(Sequencer, OnePersonsLinesPlayAndTheOthersAreShownForTheirReadingTime) {
    auto step = sequencer.play_person(2);
    ASSERT_EQ(step.kind, Kind::wait);
    EXPECT_EQ(step.line, 1);
    EXPECT_EQ(step.wait_ms, 10 * 140);
    EXPECT_EQ(sequencer.play_person(2).kind, Kind::idle) << "pressed again: no restart";
    step = sequencer.wait_ended();
    ASSERT_EQ(step.kind, Kind::play);
    EXPECT_EQ(step.sound, "b1");
    step = sequencer.sound_ended();
    ASSERT_EQ(step.kind, Kind::wait);
    EXPECT_EQ(step.line, 3);
    step = sequencer.wait_ended();
    EXPECT_EQ(step.sound, "b2");
    EXPECT_EQ(sequencer.sound_ended().kind, Kind::idle);
    EXPECT_EQ(sequencer.sequence(), DialogueSequencer::Sequence::none);
}

TEST_F(Sequencer, AnotherPlaybackAbortsTheWalkAtOnce) {
    ASSERT_EQ(sequencer.play_person(2).kind, Kind::wait);
    const auto step = sequencer.play_person(1);
    ASSERT_EQ(step.kind, Kind::play);
    EXPECT_EQ(step.sound, "a1");
    EXPECT_EQ(sequencer.person(), 1);
    sequencer.stop();
    EXPECT_EQ(sequencer.wait_ended().kind, Kind::idle) << "a stopped walk waits for nothing";
    EXPECT_EQ(sequencer.sound_ended().kind, Kind::idle);
}

TEST_F(Sequencer, TheLearnersRecordingThenTheLineAndAReplayWithNothingAfter) {
    auto step = sequencer.play_learner_then_line(3, "save_3.wav");
    EXPECT_EQ(step.sound, "save_3.wav");
    step = sequencer.sound_ended();
    EXPECT_EQ(step.sound, "a2");
    EXPECT_EQ(step.line, 3);
    EXPECT_EQ(sequencer.sound_ended().kind, Kind::idle);
    EXPECT_EQ(sequencer.replay_line(2).sound, "b1");
    EXPECT_EQ(sequencer.sound_ended().kind, Kind::idle);
    EXPECT_EQ(sequencer.play_line(9).kind, Kind::idle);
}

} // namespace
} // namespace vimo
