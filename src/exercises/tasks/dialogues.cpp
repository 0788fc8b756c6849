#include "exercises/tasks/dialogues.h"

#include "core/course_tables.h"
#include "core/random.h"
#include "core/uni_words.h"

#include <algorithm>
#include <cmath>

namespace vimo {

namespace {

constexpr int kLongestSpeakerName = 30;
constexpr int kTranslationMode = 3;
constexpr int kFirstKindCode = 70;
// Draws of one gap word before the line is taken to have no more words to give.
constexpr int kGapWordTries = 100;

bool is_sentence_mark(char16_t unit) {
    return unit == u'.' || unit == u',' || unit == u'!' || unit == u'?';
}

bool is_trailing_mark(char16_t unit) {
    return unit == u'.' || unit == u',' || unit == u';' || unit == u':' || unit == u'!' ||
           unit == u'?';
}

UniString without_trailing_mark(const UniString& word) {
    const int units = uni_unit_count(word);
    if (units > 1 && is_trailing_mark(uni_unit_at(word, units)))
        return uni_copy(word, 1, units - 1);
    return word;
}

// "...", "-" and the like: marks only, nothing to put back into a gap.
bool marks_only(const UniString& word) {
    const int units = uni_unit_count(word);
    for (int k = 1; k <= units; ++k) {
        const char16_t unit = uni_unit_at(word, k);
        if (!is_trailing_mark(unit) && unit != u'-' && unit != u'\u2026') return false;
    }
    return true;
}

int round_half_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

UniString displayed_line(std::string_view text) {
    const UniString line = uni_is_blank(text) ? UniString() : uni_trim(text);
    const int units = uni_unit_count(line);
    for (int k = 1; k <= std::min(units, kLongestSpeakerName + 1); ++k) {
        const char16_t unit = uni_unit_at(line, k);
        if (is_sentence_mark(unit)) break;
        if (unit != u':') continue;
        if (k == 1) break;
        const UniString rest = uni_copy(line, k + 1, units - k);
        return uni_is_blank(rest) ? UniString() : uni_trim(rest);
    }
    return line;
}

std::vector<int> dialogue_tabs(const Dialogue& dialogue, int course_variant, int language) {
    std::vector<int> tabs;
    for (int mode = 1; mode <= kDialogueModes; ++mode) {
        if (!dialogue.offers_mode(mode)) continue;
        if (mode == kTranslationMode && course_variant == 1 && language == 2) continue;
        tabs.push_back(mode);
    }
    return tabs;
}

int dialogue_kind_code(int mode) {
    return kFirstKindCode - 1 + std::clamp(mode, 1, kDialogueModes);
}

std::vector<int> hidden_lines(int line_count, RandomSource& random) {
    const int wanted = line_count >= 3 && line_count <= 5 ? 2 : line_count / 3;
    // Every line but the last, in a random order: the first ones are hidden.
    std::vector<int> candidates;
    for (int line = 1; line < line_count; ++line)
        candidates.push_back(line);
    std::vector<int> hidden;
    while (static_cast<int>(hidden.size()) < wanted && !candidates.empty()) {
        const int at = random.below(static_cast<int>(candidates.size()));
        hidden.push_back(candidates[static_cast<std::size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return hidden;
}

int translation_line(int line_count, int last, RandomSource& random) {
    if (line_count <= 1) return 1;
    // One of the other line_count - 1 lines, each as likely.
    int line = random.below(line_count - 1) + 1;
    if (last >= 1 && last <= line_count && line >= last) ++line;
    return std::clamp(line, 1, line_count);
}

std::vector<int> gap_counts(const std::vector<int>& words_per_line, RandomSource& random) {
    std::vector<int> counts;
    counts.reserve(words_per_line.size());
    int total = 0;
    for (const int words : words_per_line) {
        const int gaps = words <= 3 || words > kDialogueLineWordCapacity ? 0
                         : words <= 10                                   ? 1
                         : words <= 20                                   ? 2
                                                                         : 3;
        counts.push_back(gaps);
        total += gaps;
    }
    while (total > kDialogueGapCapacity) {
        std::vector<std::size_t> with_gaps;
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] > 0) with_gaps.push_back(i);
        const std::size_t line =
            with_gaps[static_cast<std::size_t>(random.below(static_cast<int>(with_gaps.size())))];
        --counts[line];
        --total;
    }
    return counts;
}

std::vector<DialogueGap> plan_gaps(const std::vector<UniString>& lines, RandomSource& random) {
    std::vector<std::vector<UniString>> words;
    std::vector<int> counts;
    for (const UniString& line : lines) {
        words.push_back(uni_words(line, kDialogueLineWordCapacity + 1));
        counts.push_back(static_cast<int>(words.back().size()));
    }
    const std::vector<int> gaps = gap_counts(counts, random);
    std::vector<DialogueGap> planned;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (int gap = 0; gap < gaps[line]; ++gap) {
            const std::vector<UniString>& pool = words[line];
            for (int attempt = 0; attempt < kGapWordTries; ++attempt) {
                const UniString& drawn =
                    pool[static_cast<std::size_t>(random.below(static_cast<int>(pool.size())))];
                // "..." less its last mark is still no word.
                if (marks_only(drawn)) continue;
                const UniString word = without_trailing_mark(drawn);
                const bool taken =
                    std::any_of(planned.begin(), planned.end(),
                                [&](const DialogueGap& g) { return g.word == word; });
                if (taken) continue;
                planned.push_back({static_cast<int>(line) + 1, word});
                break;
            }
        }
    }
    return planned;
}

std::optional<UniString> with_gap_mark(std::string_view line, std::string_view word) {
    if (word.empty()) return std::nullopt;
    const int units = uni_unit_count(line);
    const int length = uni_unit_count(word);
    for (int k = 1; k + length - 1 <= units; ++k) {
        if (k > 1 && uni_unit_at(line, k - 1) != u' ') continue;
        if (uni_copy(line, k, length) != word) continue;
        UniString marked(line);
        uni_insert(uni_widen(kGapMark), marked, k);
        return marked;
    }
    return std::nullopt;
}

int dialogue_score(int mode, int correct, int wrong, int total) {
    const int answers = mode >= 4 ? wrong + total : correct + wrong;
    if (answers <= 0) return 0;
    return round_half_even(100.0 * correct / answers);
}

DialogueSequencer::Step DialogueSequencer::play(int line, std::string sound) {
    m_coloured = line;
    return {.kind = Step::Kind::play, .line = line, .sound = std::move(sound)};
}

void DialogueSequencer::stop() {
    m_sequence = Sequence::none;
    m_person = 0;
    m_coloured = 0;
    m_then.clear();
}

DialogueSequencer::Step DialogueSequencer::play_all() {
    stop();
    if (m_lines.empty()) return {};
    m_sequence = Sequence::all;
    return play(1, m_lines.front().sound);
}

DialogueSequencer::Step DialogueSequencer::play_person(int person) {
    if (m_sequence == Sequence::person && m_person == person) return {};
    stop();
    m_sequence = Sequence::person;
    m_person = person;
    return walk_from(1);
}

DialogueSequencer::Step DialogueSequencer::walk_from(int line) {
    if (line < 1 || line > static_cast<int>(m_lines.size())) {
        stop();
        return {};
    }
    const Line& l = m_lines[static_cast<std::size_t>(line - 1)];
    if (l.person == m_person) return play(line, l.sound);
    m_coloured = line;
    return {.kind = Step::Kind::wait,
            .line = line,
            .wait_ms = std::max(1, l.characters) * kReadingMsPerCharacter};
}

DialogueSequencer::Step DialogueSequencer::play_line(int line) {
    stop();
    if (line < 1 || line > static_cast<int>(m_lines.size())) return {};
    m_sequence = Sequence::line;
    return play(line, m_lines[static_cast<std::size_t>(line - 1)].sound);
}

DialogueSequencer::Step DialogueSequencer::replay_line(int line) {
    Step step = play_line(line);
    if (step.kind == Step::Kind::play) m_sequence = Sequence::replay;
    return step;
}

DialogueSequencer::Step DialogueSequencer::play_learner_then_line(int line,
                                                                  std::string learner_sound) {
    Step step = play_line(line);
    if (step.kind != Step::Kind::play) return step;
    m_sequence = Sequence::learner_then_line;
    m_then = std::move(step.sound);
    step.sound = std::move(learner_sound);
    return step;
}

DialogueSequencer::Step DialogueSequencer::sound_ended() {
    const int ended = m_coloured;
    switch (m_sequence) {
    case Sequence::all:
        if (ended >= static_cast<int>(m_lines.size())) break;
        return play(ended + 1, m_lines[static_cast<std::size_t>(ended)].sound);
    case Sequence::person:
        return walk_from(ended + 1);
    case Sequence::learner_then_line: {
        std::string then = std::move(m_then);
        m_sequence = Sequence::line;
        return play(ended, std::move(then));
    }
    case Sequence::line:
    case Sequence::replay:
    case Sequence::none:
        break;
    }
    stop();
    return {};
}

DialogueSequencer::Step DialogueSequencer::wait_ended() {
    if (m_sequence != Sequence::person) return {};
    return walk_from(m_coloured + 1);
}

} // namespace vimo
