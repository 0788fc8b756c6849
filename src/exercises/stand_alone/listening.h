#pragma once
// Listening comprehension with pictures: the items of a catalogue entry, each a
// recording and three pictures with the right one among them. A wrong click brings the
// item back after the others; the third wrong click reveals the right picture and
// finishes the item. Pure code: the random source comes from the caller.

#include "core/course_tables.h"
#include "core/random.h"
#include "core/uni.h"
#include "exercises/stand_alone/item_result.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vimo {

// An exercise lists at most this many ids.
inline constexpr int kMaxListeningItems = 20;
// Wrong clicks after which an item's right picture is shown and the item is finished.
inline constexpr int kListeningAttempts = 3;
// The kind code listening comprehension reports under ("6").
inline constexpr int kListeningKind = 54;

struct ListeningItem {
    UniString id;
    std::string sound; // the recording's 8-bit name with ".wav", under rozumienia_wav_r
    UniString polish;
    UniString foreign;                 // as kursu.roz holds it
    std::array<UniString, 3> pictures; // picture names without ".bmp", in screen order
    int right = 1;                     // 1..3: the position of the right picture
    int attempts = 0;                  // clicks while the item was shown
    bool done = false;                 // answered right
    bool finished() const { return done || attempts >= kListeningAttempts; }
};

enum class ListeningProblem {
    none,
    too_many_ids, // more than kMaxListeningItems ids
    no_items,     // no id matches a row of kursu.roz
};

struct ListeningItems {
    std::vector<ListeningItem> items; // in the order of the ids
    ListeningProblem problem = ListeningProblem::none;
};

// The items of the "="-separated id list ids (a catalogue entry's third text): for
// each id the last row of rows whose first field equals it; an empty id, or one that
// no row has, is left out. Pictures stand as in the row, the right one first.
ListeningItems listening_items(const UniString& ids, const std::vector<ComprehensionRow>& rows);

// The course-language text as the screen shows it: trimmed, except a text that
// begins with Ć, which is shown exactly as stored.
UniString listening_foreign_caption(const UniString& foreign);

// What a click on a picture did.
struct PictureClick {
    bool counted = false;  // false: this showing of the item had its click already
    bool right = false;    // the right picture
    bool revealed = false; // the third wrong click: the right picture is to be shown
};

// What next did.
enum class ListeningStep {
    not_answered, // the shown item has not had its click: nothing happens
    next_item,    // another item is shown
    completed,    // every item is finished: the exercise is over
};

class ListeningExercise {
public:
    // Shuffles every item's pictures (one reseed, then one swap of two distinct
    // positions per item) and shows the first item. items is not empty.
    ListeningExercise(std::vector<ListeningItem> items, RandomSource& random);

    // A click on picture 1..3 of the item shown; a second click of the same showing
    // changes nothing.
    PictureClick click(int picture);
    // The next unfinished item after the shown one, wrapping round; or, when every
    // item is finished, the end of the exercise.
    ListeningStep next();

    const ListeningItem& current() const { return m_items[m_current]; }
    int current_number() const { return static_cast<int>(m_current) + 1; }
    const std::vector<ListeningItem>& items() const { return m_items; }
    int item_count() const { return static_cast<int>(m_items.size()); }
    // The item shown has had its click.
    bool answered() const { return m_answered; }
    bool all_finished() const;
    int right_count() const { return m_right; }
    int wrong_count() const { return m_wrong; }
    // round(100 x right / (items + wrong clicks)), halves to even.
    int score() const;
    bool acted() const { return m_acted; }
    bool completed() const { return m_completed; }

    // What closing reports for item_name: nothing when no picture was clicked.
    std::optional<ItemResult> result(const std::string& item_name) const;

private:
    std::vector<ListeningItem> m_items;
    std::size_t m_current = 0;
    bool m_answered = false;
    int m_right = 0;
    int m_wrong = 0;
    bool m_acted = false;
    bool m_completed = false;
};

} // namespace vimo
