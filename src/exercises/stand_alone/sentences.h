#pragma once
// The sentence screen's engine: one sentence section worked through in three tabs
// (1 the puzzle of shuffled words, 2 dictation, 3 translation with the learner's own
// yes or no), every sentence in a shuffled order, a wrong one coming back until each
// was right once, and the figures and the report of the tab. Pure: the random source
// comes from the caller, texts are UTF-16 byte strings.

#include "core/uni.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimo {

struct CourseTables;
class RandomSource;

inline constexpr int kSentenceTabs = 3;
// Words of one puzzle; a longer sentence is cut there.
inline constexpr int kPuzzleWordCapacity = 200;
// The token after the last word: a word dropped on it moves to the end.
inline constexpr std::string_view kPuzzleEndToken = "     ";

struct SentenceItem {
    UniString sentence;
    // The sentence and its alternative forms, the line's alternatives count of them.
    std::vector<UniString> forms;
    UniString translation;
    std::string sound; // media path of the recording ("bsgram\zd1_1.wav"), or empty
};

// The sentences of section (1-based in the table of sections), in file order; none
// for a number outside it.
std::vector<SentenceItem> section_sentences(const CourseTables& tables, int section,
                                            const std::string& media_root);

// Trimmed, every run of spaces made one.
UniString collapse_spaces(std::string_view text);
// The words of a sentence: runs of spaces separate, at most kPuzzleWordCapacity.
std::vector<UniString> sentence_words(std::string_view sentence);

struct DictationRules {
    bool letter_case = false; // letter case matters
    bool punctuation = true;  // punctuation matters
    int course_variant = 1;   // 2: the apostrophe is punctuation too
};

// A typed or an expected text as dictation compares it: trimmed, spaces collapsed, no
// space before , ; . ! : - ?; A-Z folded unless case matters; punctuation made spaces
// unless it matters.
UniString normalize_dictation(std::string_view text, const DictationRules& rules);
bool dictation_matches(std::string_view typed, std::string_view form, const DictationRules& rules);

// The words shuffled so that the puzzle does not start solved. Words that cannot be
// put in a different order (one word, or words all alike) stay as they are; after a
// bounded number of tries the last order is taken.
std::vector<UniString> shuffled_puzzle(std::vector<UniString> words, std::string_view sentence,
                                       RandomSource& random);
// Moves token picked (1-based) before token target: nothing for target == picked or
// picked + 1, or for a position outside the tokens.
void move_puzzle_token(std::vector<UniString>& tokens, int picked, int target);

struct PuzzleBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
using TokenSize = std::function<std::pair<int, int>(const UniString& token)>;
// The tokens flowed into an area area_width wide: 6 pixels after each token, a new
// line 20 pixels down where a token would reach past the area.
std::vector<PuzzleBox> lay_out_puzzle(const std::vector<UniString>& tokens, int area_width,
                                      const TokenSize& size);
// The token whose box holds (x, y), 1-based, or 0.
int puzzle_token_at(const std::vector<PuzzleBox>& boxes, int x, int y);

struct SentenceFigures {
    int right = 0;
    int wrong = 0;
    int percent = 0; // right / (n + wrong) x 100 with its fraction cut off
    int left = 0;    // sentences not yet right
    int score = 0;   // the same share rounded, halves to even
};
SentenceFigures sentence_figures(int sentences, int right, int wrong);

// Results kind code of a tab: 50 puzzle, 51 dictation, 52 translation.
int sentence_kind_code(int tab);

struct SentenceReport {
    int tab = 0;
    int kind = 0;
    int score = 0;
    bool completed = false;
};

enum class SentenceVerdict { none, right, wrong };

class SentenceSession {
public:
    SentenceSession(RandomSource& random, DictationRules rules);

    // A new section (or the same again): no tab entered yet, nothing to report.
    void open(std::vector<SentenceItem> sentences);
    void set_rules(DictationRules rules) { m_rules = rules; }
    // Starts tab afresh: a new order, counts cleared, the first sentence presented.
    // Returns the report of the tab left when the learner acted in it.
    std::optional<SentenceReport> enter_tab(int tab);
    // What closing the screen reports: the current tab when the learner acted in it.
    std::optional<SentenceReport> closing_report() const;

    int tab() const { return m_tab; }
    int size() const { return static_cast<int>(m_sentences.size()); }
    bool has_sentence() const { return !m_sentences.empty(); }
    int position() const { return m_position; }
    // The sentence at the current position (has_sentence() must hold).
    const SentenceItem& current() const;
    // Section line numbers (1-based) in the tab's order.
    const std::vector<int>& order() const { return m_order; }
    bool done(int position) const;

    bool acted() const { return m_acted; }
    void set_acted() { m_acted = true; }
    bool answered() const { return m_answered; }
    bool completed() const { return m_completed; }
    bool revealed() const { return m_revealed; }
    SentenceVerdict verdict() const { return m_verdict; }
    SentenceFigures figures() const;
    // The learner's last wrong answer (typed text, or the words in their order).
    const UniString& learner_answer() const { return m_learner_answer; }
    // The text shown under the judged sentence: the right answer, or the learner's
    // own when it was right in the puzzle.
    const UniString& model_answer() const { return m_model_answer; }

    // The puzzle: the words and the end token, and the word being moved (0: none).
    const std::vector<UniString>& tokens() const { return m_tokens; }
    int picked() const { return m_picked; }
    // Picks a word (not the end token); sets acted.
    bool pick(int token);
    void drop_pick() { m_picked = 0; }
    // Moves the picked word before target and drops the pick.
    void place(int target);

    // Judging; each sets acted and answered. false when nothing was judged (already
    // answered, wrong tab, no sentence).
    bool check_puzzle();
    bool check_dictation(std::string_view typed);
    bool reveal();
    bool answer_translation(bool understood);

    // Goes on after a judgment: false when every sentence is right (the tab is
    // complete), true when the next sentence not yet right is presented.
    bool next_sentence();

private:
    void present();
    void judged(bool right);

    RandomSource& m_random;
    DictationRules m_rules;
    std::vector<SentenceItem> m_sentences;
    int m_tab = 0;
    std::vector<int> m_order;
    std::vector<bool> m_done;
    int m_position = 1;
    int m_right = 0;
    int m_wrong = 0;
    bool m_acted = false;
    bool m_completed = false;
    bool m_answered = false;
    bool m_revealed = false;
    SentenceVerdict m_verdict = SentenceVerdict::none;
    UniString m_learner_answer;
    UniString m_model_answer;
    std::vector<UniString> m_tokens;
    int m_picked = 0;
};

} // namespace vimo
