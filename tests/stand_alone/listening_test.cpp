#include "exercises/stand_alone/listening.h"
#include "support/fixed_sources.h"
#include "support/task_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace vimo {
namespace {

using test::utf8;

UniString u16(const std::string& text) {
    return qstring_to_uni(QString::fromStdString(text));
}

// A kursu.roz row as the loader keeps it: seven trimmed fields.
ComprehensionRow row(const std::string& id, const std::string& sound, const std::string& right,
                     const std::string& other1 = "p2", const std::string& other2 = "p3") {
    return {{u16(id), u16(sound), u16("pl " + id), u16("en " + id), u16(right), u16(other1),
             u16(other2)}};
}

std::vector<ComprehensionRow> rows_r1_to(int last) {
    std::vector<ComprehensionRow> rows;
    for (int n = 1; n <= last; ++n)
        rows.push_back(row("r" + std::to_string(n), "s" + std::to_string(n), "right"));
    return rows;
}

std::vector<std::string> ids_of(const ListeningItems& loaded) {
    std::vector<std::string> ids;
    for (const ListeningItem& item : loaded.items)
        ids.push_back(utf8(item.id));
    return ids;
}

struct IdCase {
    const char* name;
    std::string ids;
    ListeningProblem problem;
    std::vector<std::string> items;
};

class ListeningIds : public ::testing::TestWithParam<IdCase> {};

TEST_P(ListeningIds, ReadsTheListedIdsThatHaveRows) {
    const IdCase& c = GetParam();
    const ListeningItems loaded = listening_items(u16(c.ids), rows_r1_to(25));
    EXPECT_EQ(loaded.problem, c.problem);
    EXPECT_EQ(ids_of(loaded), c.items);
}

std::string numbered_ids(int count, const std::string& extra = "") {
    std::string ids;
    for (int n = 1; n <= count; ++n)
        ids += "r" + std::to_string(n) + "=";
    return ids + extra;
}

std::vector<std::string> numbered(int count) {
    std::vector<std::string> ids;
    for (int n = 1; n <= count; ++n)
        ids.push_back("r" + std::to_string(n));
    return ids;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListeningIds,
    ::testing::Values(
        IdCase{"ClosingSeparator", "r1=r2=r3=", ListeningProblem::none, {"r1", "r2", "r3"}},
        IdCase{"NoClosingSeparator", "r2=r1", ListeningProblem::none, {"r2", "r1"}},
        IdCase{"BlanksAfterTheLast", "r1=r2=  ", ListeningProblem::none, {"r1", "r2"}},
        IdCase{"SpacesAroundIds", "r1 = r2", ListeningProblem::none, {"r1", "r2"}},
        IdCase{"EmptyAndUnknownIdsLeftOut", "r1==zz=r3=", ListeningProblem::none, {"r1", "r3"}},
        IdCase{"NoIdHasARow", "zz=yy=", ListeningProblem::no_items, {}},
        IdCase{"EmptyList", "", ListeningProblem::no_items, {}},
        IdCase{"TwentyIds", numbered_ids(20), ListeningProblem::none, numbered(20)},
        IdCase{"TwentyOneIds", numbered_ids(21), ListeningProblem::too_many_ids, {}},
        // An id is an id whether or not a row has it: the list is still too long.
        IdCase{
            "TwentyAndAnUnknownOne", numbered_ids(20, "zz"), ListeningProblem::too_many_ids, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListeningItems, TheLastRowOfAnIdWinsAndGivesItsFields) {
    std::vector<ComprehensionRow> rows = {row("r1", "old", "a"), row("r2", "s2", "b"),
                                          row("r1", "roz_1", "clock", "sun", "rain")};
    const ListeningItems loaded = listening_items(u16("r1="), rows);
    ASSERT_EQ(loaded.items.size(), 1u);
    const ListeningItem& item = loaded.items[0];
    EXPECT_EQ(item.sound, "roz_1.wav");
    EXPECT_EQ(utf8(item.polish), "pl r1");
    EXPECT_EQ(utf8(item.foreign), "en r1");
    EXPECT_EQ(utf8(item.pictures[0]), "clock");
    EXPECT_EQ(utf8(item.pictures[2]), "rain");
    EXPECT_EQ(item.right, 1);
}

TEST(ListeningItems, ACourseTextBeginningWithCAcuteIsShownAsStored) {
    const UniString kept = u16("Ćma leci.  ");
    EXPECT_EQ(listening_foreign_caption(kept), kept);
    EXPECT_EQ(utf8(listening_foreign_caption(u16("  It flies.  "))), "It flies.");
}

std::vector<ListeningItem> items(int count) {
    return listening_items(u16(numbered_ids(count)), rows_r1_to(count)).items;
}

// The draws of one swap: below(3) picks the first position, below(2) the second among
// the other two. Each pair of draws moves the right picture to one place.
struct ShuffleCase {
    std::vector<int> draws;
    int right;
};

TEST(ListeningShuffle, OneSwapPerItemAfterOneReseedCarriesTheRightPicture) {
    for (const ShuffleCase& c : {ShuffleCase{{0, 0}, 2}, ShuffleCase{{2, 0}, 3},
                                 ShuffleCase{{1, 1}, 1}, ShuffleCase{{0, 1}, 3}}) {
        test::ScriptedRandom random(c.draws);
        const ListeningExercise exercise(items(2), random);
        EXPECT_EQ(random.calls(), "Rdddd");
        for (const ListeningItem& item : exercise.items()) {
            EXPECT_EQ(item.right, c.right) << c.draws[0] << c.draws[1];
            EXPECT_EQ(utf8(item.pictures[static_cast<std::size_t>(item.right - 1)]), "right");
            std::vector<std::string> names;
            for (const UniString& name : item.pictures)
                names.push_back(utf8(name));
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"p2", "p3", "right"}));
        }
    }
}

// Works through an exercise: item n (from 1) takes wrong_clicks[n - 1] wrong clicks
// before its right one (3 or more: never right). Returns the ids in showing order.
std::vector<std::string> work_through(ListeningExercise& exercise,
                                      const std::vector<int>& wrong_clicks) {
    std::map<std::string, int> wrong_so_far;
    std::vector<std::string> shown;
    for (int showing = 0; showing < 100; ++showing) {
        const ListeningItem& item = exercise.current();
        const std::string id = utf8(item.id);
        shown.push_back(id);
        const int planned = wrong_clicks[static_cast<std::size_t>(std::stoi(id.substr(1)) - 1)];
        const int wrong = item.right % 3 + 1;
        exercise.click(wrong_so_far[id] < planned ? wrong : item.right);
        ++wrong_so_far[id];
        if (exercise.next() == ListeningStep::completed) break;
    }
    return shown;
}

struct ScoreCase {
    const char* name;
    std::vector<int> wrong_clicks;
    int right;
    int wrong;
    int score;
    std::vector<std::string> order;
};

class ListeningScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ListeningScore, RightOverItemsAndWrongClicks) {
    const ScoreCase& c = GetParam();
    test::ScriptedRandom random({0});
    ListeningExercise exercise(items(static_cast<int>(c.wrong_clicks.size())), random);
    EXPECT_EQ(work_through(exercise, c.wrong_clicks), c.order);
    EXPECT_TRUE(exercise.completed());
    EXPECT_EQ(exercise.right_count(), c.right);
    EXPECT_EQ(exercise.wrong_count(), c.wrong);
    EXPECT_EQ(exercise.score(), c.score);
    const std::optional<ItemResult> result = exercise.result("rpg_4");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->item, "rpg_4");
    EXPECT_EQ(result->kind, 54);
    EXPECT_EQ(result->key, 0);
    EXPECT_EQ(result->score, c.score);
    EXPECT_TRUE(result->completed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListeningScore,
    ::testing::Values(
        ScoreCase{"AllRightFirstTime", {0, 0, 0}, 3, 0, 100, {"r1", "r2", "r3"}},
        // 3 / (3 + 5) = 37.5: the even neighbour.
        ScoreCase{"TwoTwoAndOneWrong",
                  {2, 2, 1},
                  3,
                  5,
                  38,
                  {"r1", "r2", "r3", "r1", "r2", "r3", "r1", "r2"}},
        ScoreCase{"ThreeWrongRevealsAndFinishes", {3}, 0, 3, 0, {"r1", "r1", "r1"}},
        // 1 / (2 + 1): a wrong item comes back after the other one.
        ScoreCase{"WrongOnceComesBackAfterTheOther", {1, 0}, 2, 1, 67, {"r1", "r2", "r1"}},
        // A revealed item is not asked again; 2 / (3 + 4) = 28.57.
        ScoreCase{
            "RevealedItemLeftOut", {0, 3, 1}, 2, 4, 29, {"r1", "r2", "r3", "r2", "r3", "r2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListeningClicks, AShowingTakesOneClickAndNextWaitsForIt) {
    test::ScriptedRandom random({0});
    ListeningExercise exercise(items(2), random);
    EXPECT_EQ(exercise.next(), ListeningStep::not_answered);
    EXPECT_EQ(exercise.current_number(), 1);

    const int right = exercise.current().right;
    const PictureClick wrong = exercise.click(right % 3 + 1);
    EXPECT_TRUE(wrong.counted);
    EXPECT_FALSE(wrong.right);
    EXPECT_FALSE(wrong.revealed);
    for (const int picture : {right, right % 3 + 1, 0, 4})
        EXPECT_FALSE(exercise.click(picture).counted) << picture;
    EXPECT_EQ(exercise.current().attempts, 1);
    EXPECT_EQ(exercise.wrong_count(), 1);
    EXPECT_EQ(exercise.right_count(), 0);
    EXPECT_EQ(exercise.score(), 0);
    EXPECT_FALSE(exercise.current().finished());
}

TEST(ListeningClicks, OnlyTheThirdWrongClickReveals) {
    test::ScriptedRandom random({0});
    ListeningExercise exercise(items(1), random);
    const int wrong = exercise.current().right % 3 + 1;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const PictureClick click = exercise.click(wrong);
        EXPECT_EQ(click.revealed, attempt == 3) << attempt;
        if (attempt < 3) EXPECT_EQ(exercise.next(), ListeningStep::next_item);
    }
    EXPECT_TRUE(exercise.current().finished());
    EXPECT_FALSE(exercise.current().done);
    EXPECT_EQ(exercise.next(), ListeningStep::completed);
}

TEST(ListeningResult, NothingBeforeAClickAndUncompletedWhenLeftEarly) {
    test::ScriptedRandom random({0});
    ListeningExercise exercise(items(3), random);
    EXPECT_FALSE(exercise.result("rpg_1").has_value());
    exercise.click(exercise.current().right);
    const std::optional<ItemResult> result = exercise.result("rpg_1");
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->completed);
    EXPECT_EQ(result->score, 33); // 1 / (3 + 0)
}

} // namespace
} // namespace vimo
