#pragma once
// The dialogue screen's engine, without the screen: the lines as shown, the tabs of
// the offered modes, the lines listening comprehension hides, the line translation
// asks for, the gaps of drag and drop, and the modes' scores. Pure: the random source
// comes from the caller, texts are UTF-16 byte strings.

#include "core/uni.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimo {

struct Dialogue;
class RandomSource;

inline constexpr int kDialogueModes = 5;
// Gaps of one dialogue in drag and drop, at most.
inline constexpr int kDialogueGapCapacity = 20;
// Words of a line that can take gaps, at most.
inline constexpr int kDialogueLineWordCapacity = 800;
// Marks a gap's place in a line: the gap word follows it.
inline constexpr std::string_view kGapMark = "<!!TU>";

// A line's text as the screen shows it: a leading speaker's name ("Waiter:") removed
// with the spaces after its ":". A colon further on, or after a phrase with sentence
// marks, belongs to the text.
UniString displayed_line(std::string_view text);

// The modes a dialogue offers, in tab order. The translation mode is not offered in
// the English course with the German interface.
std::vector<int> dialogue_tabs(const Dialogue& dialogue, int course_variant, int language);
// The results kind code of a mode (a chooser row opens the mode of its kind's row in
// the kinds table, so a row of code 70 + m - 1 opens mode m).
int dialogue_kind_code(int mode);

// The lines listening comprehension hides, in the order they are asked: line count
// div 3 of them (2 for three to five lines), drawn without repeats among all lines
// but the last.
std::vector<int> hidden_lines(int line_count, RandomSource& random);
// The line the translation mode asks next: any of 1 .. line_count, not the last one
// asked unless the dialogue has one line.
int translation_line(int line_count, int last, RandomSource& random);

// How many gaps each line gets for its number of words (0 for up to 3 words or more
// than 800, 1 up to 10, 2 up to 20, 3 beyond), then one taken from a random line that
// has one while the dialogue has more than kDialogueGapCapacity.
std::vector<int> gap_counts(const std::vector<int>& words_per_line, RandomSource& random);

struct DialogueGap {
    int line = 0;   // 1-based
    UniString word; // the gap word, without one trailing . , ; : ! or ?
};

// The gaps of drag and drop: for each line its gap_counts of words drawn at random,
// never one already a gap word of the dialogue nor one of marks only ("...", "-"); a
// line whose words run out gets fewer. lines: the displayed lines.
std::vector<DialogueGap> plan_gaps(const std::vector<UniString>& lines, RandomSource& random);
// line with kGapMark inserted before the word's first occurrence at the line's start
// or after a space; nullopt when the word is not there.
std::optional<UniString> with_gap_mark(std::string_view line, std::string_view word);

// A mode's score: modes 1 to 3 correct of correct + wrong, modes 4 and 5 correct of
// wrong + total; rounded, halves to even; 0 where nothing counts.
int dialogue_score(int mode, int correct, int wrong, int total);

// The playback of a dialogue, one sound at a time: the whole dialogue line by line,
// one person's lines with the others' shown for their reading time, one line, the
// learner's recording and then the line's, or a line with nothing after it. The
// screen does what each step asks (play a sound and say when it ended, or wait and
// say when the time is up); a new playback or stop() ends the one running, whatever
// it was waiting for.
class DialogueSequencer {
public:
    enum class Sequence { none, line, replay, all, person, learner_then_line };
    struct Line {
        int person = 0;     // 1 .. 5
        std::string sound;  // the sound it plays now: the line's, or the learner's
        int characters = 0; // of its text, for the reading time
    };
    struct Step {
        enum class Kind { idle, play, wait } kind = Kind::idle;
        int line = 0;      // the line shown in blue (0: none)
        std::string sound; // for play
        int wait_ms = 0;   // for wait
    };
    // A line of another person stays in blue this long per character of its text.
    static constexpr int kReadingMsPerCharacter = 140;

    void set_lines(std::vector<Line> lines) {
        m_lines = std::move(lines);
        stop();
    }
    Sequence sequence() const { return m_sequence; }
    int person() const { return m_person; }
    int coloured() const { return m_coloured; }

    Step play_all();
    // Nothing new while that person's lines already play.
    Step play_person(int person);
    Step play_line(int line);
    Step replay_line(int line);
    Step play_learner_then_line(int line, std::string learner_sound);
    Step sound_ended();
    Step wait_ended();
    void stop();

private:
    Step walk_from(int line);
    Step play(int line, std::string sound);

    std::vector<Line> m_lines;
    Sequence m_sequence = Sequence::none;
    int m_person = 0;
    int m_coloured = 0;
    std::string m_then; // the line's own sound after the learner's
};

} // namespace vimo
