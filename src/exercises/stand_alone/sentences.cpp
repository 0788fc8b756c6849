#include "exercises/stand_alone/sentences.h"

#include "core/course_tables.h"
#include "core/random.h"
#include "core/uni_words.h"
#include "core/word_flow.h"

#include <algorithm>
#include <cmath>

namespace vimo {

namespace {

constexpr int kPuzzleGap = 6;
constexpr int kPuzzleLineStep = 20;

bool is_space(char16_t unit) {
    return unit == u' ';
}

// The units of text as a UTF-16 byte string with A-Z made a-z.
UniString fold_ascii(std::string_view text) {
    UniString folded;
    const int units = uni_unit_count(text);
    folded.reserve(text.size());
    for (int k = 1; k <= units; ++k)
        uni_append_unit(folded, uni_lower_ascii(uni_unit_at(text, k)));
    return folded;
}

bool attaches_to_previous(char16_t unit) {
    switch (unit) {
    case u',':
    case u';':
    case u'.':
    case u'!':
    case u':':
    case u'-':
    case u'?':
        return true;
    default:
        return false;
    }
}

// A blank text as the empty string, whatever zero bytes uni_trim leaves of it.
UniString trimmed(std::string_view text) {
    return uni_is_blank(text) ? UniString() : uni_trim(text);
}

UniString joined(const std::vector<UniString>& words) {
    UniString text;
    for (const UniString& word : words) {
        if (!text.empty()) uni_append_unit(text, u' ');
        text += word;
    }
    return text;
}

int round_half_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

std::vector<SentenceItem> section_sentences(const CourseTables& tables, int section,
                                            const std::string& media_root) {
    std::vector<SentenceItem> items;
    if (section < 1 || section > static_cast<int>(tables.sections.size())) return items;
    for (const int number : tables.sections[static_cast<std::size_t>(section - 1)].lines) {
        if (number < 1 || number > static_cast<int>(tables.sentence_lines.size())) continue;
        const SentenceLine& line = tables.sentence_lines[static_cast<std::size_t>(number - 1)];
        SentenceItem item;
        item.sentence = trimmed(line.sentence);
        item.forms.push_back(item.sentence);
        for (int k = 1; k < line.alternatives_count && k <= 3; ++k)
            item.forms.push_back(trimmed(line.alternatives[static_cast<std::size_t>(k - 1)]));
        item.translation = trimmed(line.translation);
        const std::string sound(trim_8bit(uni_narrow(line.field6, 1, uni_unit_count(line.field6))));
        if (!sound.empty()) item.sound = media_root + "bsgram\\" + sound + ".wav";
        items.push_back(std::move(item));
    }
    return items;
}

UniString collapse_spaces(std::string_view text) {
    return uni_collapse_spaces(text);
}

std::vector<UniString> sentence_words(std::string_view sentence) {
    return uni_words(sentence, kPuzzleWordCapacity);
}

UniString normalize_dictation(std::string_view text, const DictationRules& rules) {
    // Spaces collapsed and none left before the marks that end a phrase.
    const UniString collapsed = collapse_spaces(text);
    UniString result;
    const int units = uni_unit_count(collapsed);
    for (int k = 1; k <= units; ++k) {
        const char16_t unit = uni_unit_at(collapsed, k);
        if (is_space(unit) && attaches_to_previous(uni_unit_at(collapsed, k + 1))) continue;
        uni_append_unit(result, rules.letter_case ? unit : uni_lower_ascii(unit));
    }
    if (rules.punctuation) return result;
    return collapse_spaces(uni_blank_punctuation(result, rules.course_variant));
}

bool dictation_matches(std::string_view typed, std::string_view form, const DictationRules& rules) {
    return normalize_dictation(typed, rules) == normalize_dictation(form, rules);
}

std::vector<UniString> shuffled_puzzle(std::vector<UniString> words, std::string_view sentence,
                                       RandomSource& random) {
    const UniString solved = fold_ascii(collapse_spaces(sentence));
    const auto unsolved = [&solved](const std::vector<UniString>& order) {
        return fold_ascii(joined(order)) != solved;
    };
    const auto alike = [](const UniString& a, const UniString& b) {
        return fold_ascii(a) == fold_ascii(b);
    };
    shuffle_until(words, static_cast<int>(words.size()), random, unsolved, alike);
    return words;
}

void move_puzzle_token(std::vector<UniString>& tokens, int picked, int target) {
    const int n = static_cast<int>(tokens.size());
    if (picked < 1 || picked > n || target < 1 || target > n) return;
    if (target == picked || target == picked + 1) return;
    UniString word = std::move(tokens[static_cast<std::size_t>(picked - 1)]);
    tokens.erase(tokens.begin() + (picked - 1));
    // Taking the word out moves every later token one place to the front.
    const int before = target > picked ? target - 1 : target;
    tokens.insert(tokens.begin() + (before - 1), std::move(word));
}

std::vector<PuzzleBox> lay_out_puzzle(const std::vector<UniString>& tokens, int area_width,
                                      const TokenSize& size) {
    std::vector<PuzzleBox> boxes;
    boxes.reserve(tokens.size());
    // 6 pixels follow every token, and a token goes on only while it and they fit.
    WordFlow flow(FlowFrame{.right = area_width - kPuzzleGap,
                            .line_step = kPuzzleLineStep,
                            .gap = kPuzzleGap,
                            .wide_word = WideWord::stays});
    for (const UniString& token : tokens) {
        const auto [w, h] = size(token);
        const WordFlow::Place at = flow.place(w);
        boxes.push_back({at.x, at.y, w, h});
    }
    return boxes;
}

int puzzle_token_at(const std::vector<PuzzleBox>& boxes, int x, int y) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PuzzleBox& b = boxes[i];
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

SentenceFigures sentence_figures(int sentences, int right, int wrong) {
    SentenceFigures figures{.right = right, .wrong = wrong, .left = std::max(0, sentences - right)};
    const int answers = sentences + wrong;
    if (answers <= 0) return figures;
    const double share = 100.0 * right / answers;
    figures.percent = static_cast<int>(share);
    figures.score = round_half_even(share);
    return figures;
}

int sentence_kind_code(int tab) {
    return 49 + std::clamp(tab, 1, kSentenceTabs);
}

SentenceSession::SentenceSession(RandomSource& random, DictationRules rules)
    : m_random(random), m_rules(rules) {}

void SentenceSession::open(std::vector<SentenceItem> sentences) {
    m_sentences = std::move(sentences);
    m_tab = 0;
    m_acted = false;
    m_completed = false;
}

std::optional<SentenceReport> SentenceSession::closing_report() const {
    if (!m_acted || m_tab == 0) return std::nullopt;
    return SentenceReport{.tab = m_tab,
                          .kind = sentence_kind_code(m_tab),
                          .score = figures().score,
                          .completed = m_completed};
}

std::optional<SentenceReport> SentenceSession::enter_tab(int tab) {
    std::optional<SentenceReport> left = closing_report();
    m_tab = std::clamp(tab, 1, kSentenceTabs);
    const int n = size();
    m_order.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        m_order[static_cast<std::size_t>(i)] = i + 1;
    // One seed for the tab's series of draws: the order and every puzzle of it.
    m_random.reseed();
    swap_shuffle(m_order, n, m_random);
    m_done.assign(static_cast<std::size_t>(n), false);
    m_right = 0;
    m_wrong = 0;
    m_acted = false;
    m_completed = false;
    m_position = 1;
    present();
    return left;
}

const SentenceItem& SentenceSession::current() const {
    return m_sentences[static_cast<std::size_t>(m_order[static_cast<std::size_t>(m_position - 1)] -
                                                1)];
}

bool SentenceSession::done(int position) const {
    if (position < 1 || position > static_cast<int>(m_done.size())) return false;
    return m_done[static_cast<std::size_t>(position - 1)];
}

SentenceFigures SentenceSession::figures() const {
    return sentence_figures(size(), m_right, m_wrong);
}

void SentenceSession::present() {
    m_answered = false;
    m_revealed = false;
    m_verdict = SentenceVerdict::none;
    m_learner_answer.clear();
    m_model_answer.clear();
    m_tokens.clear();
    m_picked = 0;
    if (!has_sentence() || m_tab != 1) return;
    const SentenceItem& item = current();
    m_tokens = shuffled_puzzle(sentence_words(item.sentence), item.sentence, m_random);
    m_tokens.push_back(uni_widen(kPuzzleEndToken));
}

bool SentenceSession::pick(int token) {
    if (m_tab != 1 || m_answered || token < 1 || token >= static_cast<int>(m_tokens.size()))
        return false;
    m_acted = true;
    m_picked = token;
    return true;
}

void SentenceSession::place(int target) {
    if (m_picked == 0) return;
    move_puzzle_token(m_tokens, m_picked, target);
    m_picked = 0;
}

void SentenceSession::judged(bool right) {
    m_acted = true;
    m_answered = true;
    m_verdict = right ? SentenceVerdict::right : SentenceVerdict::wrong;
    m_done[static_cast<std::size_t>(m_position - 1)] = right;
    if (right)
        ++m_right;
    else
        ++m_wrong;
    if (m_right >= size()) m_completed = true;
}

bool SentenceSession::check_puzzle() {
    if (m_tab != 1 || m_answered || !has_sentence()) return false;
    m_picked = 0;
    UniString answer;
    for (const UniString& token : m_tokens) {
        answer += token;
        uni_append_unit(answer, u' ');
    }
    const UniString& sentence = current().sentence;
    const bool right = collapse_spaces(answer) == collapse_spaces(sentence);
    judged(right);
    if (right) {
        m_model_answer = collapse_spaces(answer);
    } else {
        m_model_answer = sentence;
        m_learner_answer = collapse_spaces(answer);
    }
    return true;
}

bool SentenceSession::check_dictation(std::string_view typed) {
    if (m_tab != 2 || m_answered || !has_sentence()) return false;
    const SentenceItem& item = current();
    bool right = false;
    // Every non-blank form is tried; the last one is what the learner is shown.
    for (const UniString& form : item.forms) {
        if (form.empty()) continue;
        m_model_answer = form;
        if (dictation_matches(typed, form, m_rules)) right = true;
    }
    judged(right);
    m_learner_answer = right ? UniString() : trimmed(typed);
    return true;
}

bool SentenceSession::reveal() {
    if (m_tab != 3 || m_revealed || m_answered || !has_sentence()) return false;
    m_acted = true;
    m_revealed = true;
    return true;
}

bool SentenceSession::answer_translation(bool understood) {
    if (m_tab != 3 || !m_revealed || m_answered) return false;
    judged(understood);
    return true;
}

bool SentenceSession::next_sentence() {
    const int n = size();
    if (m_right >= n) {
        m_completed = true;
        return false;
    }
    // Some position is not yet done, so the walk ends within n steps.
    for (int step = 0; step < n; ++step) {
        m_position = m_position % n + 1;
        if (!done(m_position)) break;
    }
    present();
    return true;
}

} // namespace vimo
