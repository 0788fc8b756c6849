#include "core/course_tables.h"
#include "core/qt_text.h"
#include "core/random.h"
#include "core/uni.h"
#include "exercises/stand_alone/sentences.h"
#include "support/fixed_sources.h"
#include "support/named_case.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

std::vector<std::string> shown(const std::vector<UniString>& texts) {
    std::vector<std::string> out;
    for (const UniString& t : texts)
        out.push_back(shown(t));
    return out;
}

SentenceItem item(const char* sentence, std::vector<const char*> alternatives = {}) {
    SentenceItem s;
    s.sentence = u(sentence);
    s.forms.push_back(s.sentence);
    for (const char* a : alternatives)
        s.forms.push_back(u(a));
    s.translation = u("tłumaczenie");
    return s;
}

struct FiguresCase {
    const char* name;
    int sentences, right, wrong;
    int percent, score, left;
};

class SentenceFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(SentenceFiguresTest, ShareOfRightAnswersAmongAllAnswers) {
    const FiguresCase& c = GetParam();
    const SentenceFigures f = sentence_figures(c.sentences, c.right, c.wrong);
    EXPECT_EQ(f.right, c.right);
    EXPECT_EQ(f.wrong, c.wrong);
    EXPECT_EQ(f.percent, c.percent);
    EXPECT_EQ(f.score, c.score);
    EXPECT_EQ(f.left, c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SentenceFiguresTest,
    ::testing::Values(FiguresCase{"one_wrong_then_all_right", 3, 3, 1, 75, 75, 0},
                      FiguresCase{"two_of_three_no_wrong", 3, 2, 0, 66, 67, 1},
                      FiguresCase{"half_rounds_down_to_even", 8, 1, 0, 12, 12, 7},
                      FiguresCase{"half_rounds_up_to_even", 8, 3, 0, 37, 38, 5},
                      FiguresCase{"empty_section", 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DictationCase {
    const char* name;
    const char* typed;
    const char* sentence;
    bool letter_case;
    bool punctuation;
    int variant;
    bool right;
};

class DictationTest : public ::testing::TestWithParam<DictationCase> {};

TEST_P(DictationTest, TypedTextAgainstTheSentence) {
    const DictationCase& c = GetParam();
    const DictationRules rules{
        .letter_case = c.letter_case, .punctuation = c.punctuation, .course_variant = c.variant};
    EXPECT_EQ(dictation_matches(u(c.typed), u(c.sentence), rules), c.right)
        << shown(normalize_dictation(u(c.typed), rules)) << " | "
        << shown(normalize_dictation(u(c.sentence), rules));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictationTest,
    ::testing::Values(
        DictationCase{"case_and_punctuation_free", "hola qué tal", "Hola, ¿qué tal?", false, false,
                      4, true},
        DictationCase{"accents_must_match", "hola que tal", "Hola, ¿qué tal?", false, false, 4,
                      false},
        DictationCase{"punctuation_matters", "hola qué tal", "Hola, ¿qué tal?", false, true, 4,
                      false},
        DictationCase{"punctuation_typed_when_it_matters", "hola, ¿qué tal?", "Hola, ¿qué tal?",
                      false, true, 4, true},
        DictationCase{"case_matters", "hola qué tal", "Hola, ¿qué tal?", true, false, 4, false},
        DictationCase{"accented_capital_not_folded", "élan", "Élan", false, true, 3, false},
        DictationCase{"space_before_comma_dropped", "I see , you know", "I see, you know", true,
                      true, 1, true},
        DictationCase{"runs_of_spaces_collapsed", "  I get   up  ", "I get up", true, true, 1,
                      true},
        DictationCase{"double_space_in_the_course_data", "I get up", "I  get up", true, true, 1,
                      true},
        DictationCase{"apostrophe_in_the_german_course", "wie geht s", "Wie geht's?", false, false,
                      2, true},
        DictationCase{"apostrophe_elsewhere_is_a_letter", "don t", "Don't.", false, false, 1,
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SentenceWords, RunsOfSpacesSeparateOnceAndTheTableStopsAtItsCapacity) {
    EXPECT_EQ(shown(sentence_words(u("  I  get   up. "))),
              (std::vector<std::string>{"I", "get", "up."}));
    std::string long_sentence;
    for (int i = 0; i < kPuzzleWordCapacity + 50; ++i)
        long_sentence += "w ";
    EXPECT_EQ(sentence_words(uni_widen(long_sentence)).size(),
              static_cast<std::size_t>(kPuzzleWordCapacity));
    EXPECT_TRUE(sentence_words(u("   ")).empty());
}

struct MoveCase {
    const char* name;
    int picked, target;
    std::vector<std::string> after;
};

class PuzzleMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PuzzleMoveTest, PickedWordGoesBeforeTheTarget) {
    const MoveCase& c = GetParam();
    std::vector<UniString> tokens = {u("a"), u("b"), u("c"), uni_widen(kPuzzleEndToken)};
    move_puzzle_token(tokens, c.picked, c.target);
    tokens.pop_back();
    EXPECT_EQ(shown(tokens), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PuzzleMoveTest,
                         ::testing::Values(MoveCase{"first_onto_end_token", 1, 4, {"b", "c", "a"}},
                                           MoveCase{"last_onto_end_token", 3, 4, {"a", "b", "c"}},
                                           MoveCase{"onto_itself", 2, 2, {"a", "b", "c"}},
                                           MoveCase{"onto_the_next_word", 2, 3, {"a", "b", "c"}},
                                           MoveCase{"back_to_the_front", 3, 1, {"c", "a", "b"}},
                                           MoveCase{"one_place_on", 1, 3, {"b", "a", "c"}},
                                           MoveCase{"outside_the_tokens", 1, 9, {"a", "b", "c"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShuffleCase {
    const char* name;
    const char* sentence;
    bool can_differ;
};

class PuzzleShuffleTest : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(PuzzleShuffleTest, NeverStartsSolvedAndAlwaysEnds) {
    const ShuffleCase& c = GetParam();
    // A source that keeps drawing the same pair: the shuffle must still end.
    ScriptedRandom random({0, 0});
    const UniString sentence = u(c.sentence);
    const std::vector<UniString> words =
        shuffled_puzzle(sentence_words(sentence), sentence, random);
    EXPECT_EQ(words.size(), sentence_words(sentence).size());
    const bool differs = shown(words) != shown(sentence_words(sentence));
    EXPECT_EQ(differs, c.can_differ);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleShuffleTest,
    ::testing::Values(ShuffleCase{"two_words_are_swapped", "Good morning", true},
                      ShuffleCase{"several_words", "I get up at seven", true},
                      ShuffleCase{"one_word_as_it_is", "Hello!", false},
                      ShuffleCase{"words_all_alike_as_they_are", "no No no", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleLayout, TokensFlowOntoTheNextLineWhereTheyWouldReachPastTheArea) {
    const std::vector<UniString> tokens = {u("aaaa"), u("bbbb"), u("cccc")};
    const auto size = [](const UniString& t) { return std::pair{10 * uni_unit_count(t), 18}; };
    // 40 + 6 + 40 + 6 fits 100; the third token's 40 + 6 would reach 138.
    const std::vector<PuzzleBox> boxes = lay_out_puzzle(tokens, 100, size);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].x, 46);
    EXPECT_EQ(boxes[2].x, 0);
    EXPECT_EQ(boxes[2].y, 20);
    EXPECT_EQ(puzzle_token_at(boxes, 50, 5), 2);
    EXPECT_EQ(puzzle_token_at(boxes, 43, 5), 0); // the gap between two boxes
    EXPECT_EQ(puzzle_token_at(boxes, 5, 25), 3);
}

class SentenceSessionTest : public ::testing::Test {
protected:
    SentenceSessionTest() : session(random, DictationRules{}) {
        session.open({item("One."), item("Two."), item("Three.", {"Three!"})});
    }

    // Types the current sentence right or wrong.
    void type(bool right) {
        ASSERT_TRUE(session.check_dictation(right ? session.current().sentence : u("nonsense")));
    }

    ScriptedRandom random{{0, 1, 2, 0, 1}};
    SentenceSession session;
};

TEST_F(SentenceSessionTest, AWrongSentenceComesBackUntilEveryOneIsRight) {
    EXPECT_FALSE(session.enter_tab(2));
    ASSERT_EQ(session.size(), 3);
    const UniString first = session.current().sentence;
    type(false);
    EXPECT_EQ(session.verdict(), SentenceVerdict::wrong);
    EXPECT_EQ(shown(session.learner_answer()), "nonsense");
    EXPECT_TRUE(session.next_sentence());
    type(true);
    EXPECT_TRUE(session.next_sentence());
    type(true);
    EXPECT_FALSE(session.completed());
    EXPECT_TRUE(session.next_sentence());
    EXPECT_EQ(session.current().sentence, first) << "the wrong one comes back";
    type(true);
    EXPECT_TRUE(session.completed());
    EXPECT_FALSE(session.next_sentence());
    const SentenceFigures f = session.figures();
    EXPECT_EQ(f.right, 3);
    EXPECT_EQ(f.wrong, 1);
    EXPECT_EQ(f.percent, 75);
    const auto report = session.closing_report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->kind, 51);
    EXPECT_EQ(report->score, 75);
    EXPECT_TRUE(report->completed);
}

TEST_F(SentenceSessionTest, EveryOrderHoldsEachSentenceOnce) {
    session.enter_tab(1);
    std::vector<int> order = session.order();
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SentenceSessionTest, DictationAcceptsAnAlternativeAndShowsTheLastForm) {
    session.enter_tab(2);
    while (shown(session.current().sentence) != "Three.") {
        type(true);
        session.next_sentence();
    }
    ASSERT_TRUE(session.check_dictation(u("three!")));
    EXPECT_EQ(session.verdict(), SentenceVerdict::right);
    EXPECT_EQ(shown(session.model_answer()), "Three!");
}

TEST(SentenceSessionForms, ABlankAlternativeIsNoRightAnswerForAnEmptyField) {
    ScriptedRandom random({0});
    SentenceSession session(random, DictationRules{});
    // Fields 3 and 4 empty with field 5 filled: the count says four forms.
    session.open({item("Ja.", {"", "", "Yes."})});
    session.enter_tab(2);
    ASSERT_TRUE(session.check_dictation(u("")));
    EXPECT_EQ(session.verdict(), SentenceVerdict::wrong);
    EXPECT_EQ(shown(session.model_answer()), "Yes.");
}

TEST_F(SentenceSessionTest, ChangingTabReportsTheTabLeftAndStartsTheNewOneAfresh) {
    session.enter_tab(1);
    ASSERT_TRUE(session.pick(1));
    session.place(3);
    const auto left = session.enter_tab(2);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->kind, 50);
    EXPECT_EQ(left->score, 0);
    EXPECT_FALSE(left->completed);
    EXPECT_FALSE(session.acted());
    EXPECT_FALSE(session.closing_report()) << "nothing done in the new tab yet";
    type(true);
    EXPECT_EQ(session.closing_report()->kind, 51);
    // Entering the tab shown again (a new section or a repetition) also starts afresh.
    session.enter_tab(2);
    EXPECT_EQ(session.figures().right, 0);
    EXPECT_FALSE(session.answered());
}

TEST_F(SentenceSessionTest, PuzzleJudgedOnTheWordsInTheLearnersOrder) {
    session.enter_tab(1);
    // Each sentence is one word and cannot be shuffled: it is shown solved.
    ASSERT_EQ(session.tokens().size(), 2u);
    EXPECT_FALSE(session.pick(2)) << "the end token cannot be picked";
    ASSERT_TRUE(session.check_puzzle());
    EXPECT_EQ(session.verdict(), SentenceVerdict::right);
    EXPECT_EQ(session.model_answer(), session.current().sentence);
    EXPECT_TRUE(session.learner_answer().empty());
    EXPECT_FALSE(session.check_puzzle()) << "judged once";
}

TEST(SentencePuzzle, AWrongOrderIsKeptAsTheLearnersAnswer) {
    ScriptedRandom random({0, 1});
    SentenceSession session(random, DictationRules{});
    session.open({item("Good morning")});
    session.enter_tab(1);
    ASSERT_EQ(shown(session.tokens()[0]), "morning");
    ASSERT_TRUE(session.check_puzzle());
    EXPECT_EQ(session.verdict(), SentenceVerdict::wrong);
    EXPECT_EQ(shown(session.learner_answer()), "morning Good");
    EXPECT_EQ(shown(session.model_answer()), "Good morning");

    session.enter_tab(1);
    ASSERT_TRUE(session.pick(2));
    session.place(1);
    ASSERT_TRUE(session.check_puzzle());
    EXPECT_EQ(session.verdict(), SentenceVerdict::right);
    EXPECT_EQ(session.figures().score, 100);
}

TEST_F(SentenceSessionTest, TranslationAsksOnlyAfterTheReveal) {
    session.enter_tab(3);
    EXPECT_FALSE(session.answer_translation(true)) << "yes before the reveal does nothing";
    EXPECT_FALSE(session.acted());
    ASSERT_TRUE(session.reveal());
    EXPECT_TRUE(session.acted());
    ASSERT_TRUE(session.answer_translation(false));
    EXPECT_FALSE(session.answer_translation(true)) << "one answer per sentence";
    EXPECT_EQ(session.figures().wrong, 1);
    EXPECT_TRUE(session.next_sentence());
    EXPECT_FALSE(session.revealed());
}

TEST(SentenceSessionEmpty, ASectionWithoutSentencesGivesAnEmptyTab) {
    ScriptedRandom random({0});
    SentenceSession session(random, DictationRules{});
    session.open({});
    EXPECT_FALSE(session.enter_tab(1));
    EXPECT_FALSE(session.has_sentence());
    EXPECT_FALSE(session.check_puzzle());
    EXPECT_FALSE(session.check_dictation(u("x")));
    EXPECT_EQ(session.figures().score, 0);
    EXPECT_EQ(session.figures().percent, 0);
    EXPECT_FALSE(session.next_sentence());
    EXPECT_FALSE(session.closing_report());
}

TEST(SectionSentences, FormsSoundAndTranslationFromTheLoadedLines) {
    CourseTables tables;
    SentenceLine line;
    line.sentence = u("Hola, ¿qué tal?");
    line.alternatives = {u("Hola ¿qué tal?"), u(""), u("")};
    line.alternatives_count = 2;
    line.field6 = u("zd1_1");
    line.translation = u("Cześć, co słychać?");
    tables.sentence_lines = {line, line};
    tables.sentence_lines[1].field6 = u("  ");
    tables.sections = {SentenceSection{.level = 1, .section = "01", .group = 1, .lines = {1, 2}}};
    const std::vector<SentenceItem> items = section_sentences(tables, 1, "/media/");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(shown(items[0].forms),
              (std::vector<std::string>{"Hola, ¿qué tal?", "Hola ¿qué tal?"}));
    EXPECT_EQ(items[0].sound, "/media/bsgram\\zd1_1.wav");
    EXPECT_EQ(items[1].sound, "") << "no recording named";
    EXPECT_EQ(shown(items[0].translation), "Cześć, co słychać?");
    EXPECT_TRUE(section_sentences(tables, 2, "/media/").empty());
    EXPECT_TRUE(section_sentences(tables, 0, "/media/").empty());
}

} // namespace
} // namespace vimo
