#include "exercises/stand_alone/listening.h"

#include "exercises/tasks/exercise_frame.h"

#include <algorithm>

namespace vimo {

namespace {

constexpr char16_t kUntrimmedMark = u'\u0106'; // Ć
constexpr char16_t kSeparator = u'=';

// The ids as the list is read: a field at a time from the front, until what is left
// holds nothing but blanks. Stops reading once there are more than the exercise takes.
std::vector<UniString> read_ids(UniString rest) {
    std::vector<UniString> ids;
    while (!uni_is_blank(rest) && static_cast<int>(ids.size()) <= kMaxListeningItems) {
        UniString id = uni_field(1, rest, kSeparator);
        uni_delete(rest, 1, static_cast<int>(id.size()) + 2);
        ids.push_back(std::move(id));
    }
    return ids;
}

const ComprehensionRow* last_row_of(const UniString& id,
                                    const std::vector<ComprehensionRow>& rows) {
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [&id](const ComprehensionRow& row) {
        return row.fields[0] == id;
    });
    return found == rows.rend() ? nullptr : &*found;
}

ListeningItem item_of(const UniString& id, const ComprehensionRow& row) {
    ListeningItem item;
    item.id = id;
    const UniString& sound = row.fields[1];
    item.sound = uni_narrow(sound, 1, uni_unit_count(sound)) + ".wav";
    item.polish = row.fields[2];
    item.foreign = row.fields[3];
    item.pictures = {row.fields[4], row.fields[5], row.fields[6]};
    item.right = 1;
    return item;
}

} // namespace

ListeningItems listening_items(const UniString& ids, const std::vector<ComprehensionRow>& rows) {
    const std::vector<UniString> listed = read_ids(ids);
    if (static_cast<int>(listed.size()) > kMaxListeningItems)
        return {{}, ListeningProblem::too_many_ids};
    ListeningItems result;
    for (const UniString& listed_id : listed) {
        if (uni_is_blank(listed_id)) continue;
        // The rows are trimmed as they are loaded; so is the id, for " r1 = r2".
        const UniString id = uni_trim(listed_id);
        if (const ComprehensionRow* row = last_row_of(id, rows))
            result.items.push_back(item_of(id, *row));
    }
    if (result.items.empty()) result.problem = ListeningProblem::no_items;
    return result;
}

UniString listening_foreign_caption(const UniString& foreign) {
    if (uni_unit_at(foreign, 1) == kUntrimmedMark) return foreign;
    return uni_trim(foreign);
}

ListeningExercise::ListeningExercise(std::vector<ListeningItem> items, RandomSource& random)
    : m_items(std::move(items)) {
    random.reseed();
    for (ListeningItem& item : m_items) {
        // Positions of the row's pictures; one swap puts the right one (0) anywhere.
        std::vector<int> order{0, 1, 2};
        swap_shuffle(order, 1, random);
        const std::array<UniString, 3> row_pictures = item.pictures;
        for (std::size_t k = 0; k < order.size(); ++k) {
            item.pictures[k] = row_pictures[static_cast<std::size_t>(order[k])];
            if (order[k] == 0) item.right = static_cast<int>(k) + 1;
        }
        item.attempts = 0;
        item.done = false;
    }
}

PictureClick ListeningExercise::click(int picture) {
    m_acted = true;
    if (m_answered || picture < 1 || picture > 3 || m_items.empty()) return {};
    ListeningItem& item = m_items[m_current];
    m_answered = true;
    ++item.attempts;
    if (picture == item.right) {
        item.done = true;
        ++m_right;
        return {.counted = true, .right = true};
    }
    ++m_wrong;
    return {.counted = true, .revealed = item.attempts >= kListeningAttempts};
}

ListeningStep ListeningExercise::next() {
    if (!m_answered) return ListeningStep::not_answered;
    if (all_finished()) {
        m_completed = true;
        return ListeningStep::completed;
    }
    const std::size_t n = m_items.size();
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t k = (m_current + step) % n;
        if (m_items[k].finished()) continue;
        m_current = k;
        break;
    }
    m_answered = false;
    return ListeningStep::next_item;
}

bool ListeningExercise::all_finished() const {
    return std::all_of(m_items.begin(), m_items.end(),
                       [](const ListeningItem& item) { return item.finished(); });
}

int ListeningExercise::score() const {
    // right / (items + wrong) is the task score of right against the rest of that sum.
    return task_score(m_right, item_count() + m_wrong - m_right);
}

std::optional<ItemResult> ListeningExercise::result(const std::string& item_name) const {
    if (!m_acted) return std::nullopt;
    return ItemResult{.item = item_name,
                      .kind = kListeningKind,
                      .key = 0,
                      .score = score(),
                      .completed = m_completed,
                      .task_id = 0,
                      .tab = 0};
}

} // namespace vimo
