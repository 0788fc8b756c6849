// A whole first session on a copy of the demo course, driven through xdotool under
// the X server that the test script starts: a new learner, the main menu, the
// chooser, the exit; then a second start that finds what the first one wrote.
#include "e2e/demo_session.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace vimo {
namespace {

using namespace test;

class FirstSession : public DemoSession {
protected:
    // Starts the program and waits for the learner chooser.
    QString start_at_the_learner_chooser() {
        start();
        return wait_for_new_window(program, kLearnerWindow);
    }
    void exit_program() {
        const QString exit_window = opened_by(program, kExitWindow, [] { click_at(1010, 10); });
        ASSERT_TRUE(wait_for_keys(program, exit_window)) << "the exit window never took the keys";
        key("Return"); // the exit window's yes
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 0);
    }
    QByteArray file(const std::string& relative) const {
        QFile in(QString::fromStdString(course.path(relative)));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_F(FirstSession, NewLearnerReachesTheChooserAndFindsTheirFilesNextTime) {
    ASSERT_FALSE(start_at_the_learner_chooser().isEmpty())
        << program.readAllStandardError().toStdString();
    const QPoint chooser = centred(kLearnerWindow);
    const QString new_learner = opened_by(program, kLearnerWindow, [&] {
        click_at(chooser.x() + 60, chooser.y() + 168); // new learner
    });
    ASSERT_TRUE(wait_for_keys(program, new_learner))
        << "the new-learner window never took the keys";
    const QPoint name_field = centred(kLearnerWindow) + QPoint(100, 104);
    const QString menu = opened_by(program, kMainWindow, [&] {
        click_at(name_field.x(), name_field.y());
        xdotool({"type", "--delay", "50", "Anna"});
        key("Return");
    });
    ASSERT_FALSE(menu.isEmpty()) << program.readAllStandardError().toStdString();

    const QImage menu_picture = settled_picture(kChooserList, QImage());
    const QString lessons =
        opened_by(program, kMainWindow, [] { click_at(kLessonsButton.x(), kLessonsButton.y()); });
    ASSERT_FALSE(lessons.isEmpty()) << "the lessons button opened no chooser";
    const QImage folded = settled_picture(kChooserList, menu_picture);
    ASSERT_FALSE(folded.isNull()) << "the chooser's list never settled on the screen";
    click_at(kChooserList.x() + 6, kChooserList.y() + 10); // the first group's plus
    EXPECT_TRUE(picture_changes(kChooserList, folded))
        << "unfolding the first group changed nothing on the screen";
    ASSERT_TRUE(wait_for_keys(program, lessons));
    key("Escape"); // leaves the chooser
    ASSERT_TRUE(wait_until_gone(program, lessons));
    exit_program();

    EXPECT_EQ(file("usr.t").trimmed(), "1=Anna");
    const QString items = run(VIMO_COURSE_TOOL, {"items", QString::fromStdString(course.root())});
    const qsizetype records = items.split('\n', Qt::SkipEmptyParts).size();
    ASSERT_GT(records, 0);
    EXPECT_EQ(file("1/v1r2_55").size(), records * 560);
    // English is preselected for a new learner of the English course.
    EXPECT_EQ(file("1/ustaw_v1r2_55.txt"),
              "1\r\nT\r\nT\r\nT\r\nN\r\nT\r\nT\r\nT\r\nT\r\n1\r\n61\r\n3\r\n0\r\nT\r\n");

    // The second start lists the learner, whose name is selected: Enter goes on.
    const QString second_chooser = start_at_the_learner_chooser();
    ASSERT_TRUE(wait_for_keys(program, second_chooser))
        << "the learner chooser never took the keys";
    ASSERT_FALSE(opened_by(program, kMainWindow, [] { key("Return"); }).isEmpty());
    exit_program();
    EXPECT_EQ(file("1/v1r2_55").size(), records * 560);
}

TEST_F(FirstSession, AMultipleChoiceResultReachesTheResultsAndTheRepetitions) {
    write_learner_list("1=Ewa\r\n");
    // The program dates the repetition by the system clock, which nothing here can
    // fix: either day counts where the run goes past midnight.
    const QDate first_day = QDate::currentDate();
    start_at_the_main_menu();
    open_lessons_at_the_first_text();
    QString task;
    ASSERT_NO_FATAL_FAILURE(open_first_task_past_its_notice(task));
    click_at(35 + 60, 150 + 24 + 8);          // the first answer of the first question
    click_at(935 + 40, 198 + 25);             // check
    click_at(kLeaveTask.x(), kLeaveTask.y()); // leave: the chooser is back
    ASSERT_TRUE(wait_until_gone(program, task));
    ASSERT_TRUE(wait_for_keys(program, lessons));
    key("Escape"); // leaves the chooser
    ASSERT_TRUE(wait_until_gone(program, lessons));
    exit_program();
    const QDate last_day = QDate::currentDate();

    const QString results =
        run(VIMO_COURSE_TOOL, {"results", QString::fromStdString(course.path("1/v1r2_55"))});
    const QString first = results.split('\n').value(0);
    EXPECT_TRUE(first.contains("\"name\":\"tek_1\"")) << first.toStdString();
    EXPECT_TRUE(first.contains("\"kind\":40"));
    EXPECT_TRUE(first.contains("\"count\":1")) << first.toStdString();
    EXPECT_TRUE(first.contains("\"completed\":1"));
    // At most one of five questions was right: the task comes back in three days.
    const QString repetitions = run(
        VIMO_COURSE_TOOL, {"repetitions", QString::fromStdString(course.path("1/powt_v1r2_55"))});
    const auto due_after_three_days = [&](QDate day) {
        return repetitions.contains("\"due\":\"" + day.addDays(3).toString("yyyy-MM-dd"));
    };
    EXPECT_TRUE(repetitions.contains("\"name\":\"tek_1\"")) << repetitions.toStdString();
    EXPECT_TRUE(due_after_three_days(first_day) || due_after_three_days(last_day))
        << repetitions.toStdString();
}

// The demo's first text sorts eight phrases into two columns (its third task, chooser
// row 4). Here it sorts two phrases that both belong to the first column, so whichever
// word lies first in the shuffled pool, dragging it into that column scores 50.
// The record of item name and kind in learner 1's results file, or its repetition file
// (file "powt_" + ...), as vimo-course prints it; empty (and a failure) when none.
QString learner_record_of(const TempCourse& course, const QString& file, const QString& name,
                          int kind) {
    const bool repetitions = file.startsWith("powt_");
    const QString records =
        run(VIMO_COURSE_TOOL, {repetitions ? "repetitions" : "results",
                               QString::fromStdString(course.path("1/")) + file});
    for (const QString& record : records.split('\n'))
        if (record.contains("\"name\":\"" + name + "\"") &&
            record.contains("\"kind\":" + QString::number(kind)))
            return record;
    ADD_FAILURE() << "no record of " << name.toStdString() << " kind " << kind << " in "
                  << records.toStdString();
    return {};
}

TEST_F(FirstSession, ASortingDragReachesTheChooserAndTheResults) {
    const QString tasks_path = QString::fromStdString(course.path("St_au.txt"));
    QFile tasks_file(tasks_path);
    ASSERT_TRUE(tasks_file.open(QIODevice::ReadOnly));
    QString tasks = QStringDecoder(QStringDecoder::Utf16)(tasks_file.readAll());
    tasks_file.close();
    const qsizetype start = tasks.indexOf("DD#2#4#");
    ASSERT_GE(start, 0);
    tasks.replace(start, tasks.indexOf("\r\n", start) - start,
                  "DD#2#4#At home#On the way to work#have a shower*1#get dressed*1#");
    ASSERT_TRUE(tasks_file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tasks_file.write(QByteArray("\xff\xfe", 2) +
                     QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(tasks)));
    tasks_file.close();

    write_learner_list("1=Ewa\r\n");
    start_at_the_main_menu();
    open_lessons_at_the_first_text();
    const QRect row(kChooserList.x(), chooser_row_y(4) - 8, kChooserList.width(), 20);
    ASSERT_TRUE(poll([&] { return !screen().isNull(); }));
    const QImage before = screen().copy(row);
    QString task;
    ASSERT_NO_FATAL_FAILURE(open_first_task_past_its_notice(task, 4));

    // The pool's first word from its left end into the first column, left of the
    // table's middle at x = 475, in its first cells below the titles at y = 250.
    xdotool({"mousemove", "56", "158", "mousedown", "1", "mousemove", "200", "220", "mousemove",
             "465", "285", "mouseup", "1"});
    click_at(935 + 40, 198 + 25); // check
    click_at(kLeaveTask.x(), kLeaveTask.y());
    ASSERT_TRUE(wait_until_gone(program, task));
    ASSERT_TRUE(wait_for_keys(program, lessons));
    EXPECT_TRUE(poll([&] { return screen().copy(row) != before; }))
        << "the sorting row of the chooser did not change";
    key("Escape");
    ASSERT_TRUE(wait_until_gone(program, lessons));
    exit_program();

    const QString sorting = learner_record_of(course, "v1r2_55", "tek_1", 42);
    ASSERT_FALSE(sorting.isEmpty());
    EXPECT_TRUE(sorting.contains("\"score\":50")) << sorting.toStdString();
    EXPECT_TRUE(sorting.contains("\"count\":1")) << sorting.toStdString();
    EXPECT_TRUE(sorting.contains("\"completed\":1")) << sorting.toStdString();
}

// A word list's reading tab from its chooser row: one answer, leaving, and the result
// under the tab's kind in the learner's files.
TEST_F(FirstSession, AVocabularyAnswerReachesTheResultsAndTheRepetitions) {
    write_learner_list("1=Ewa\r\n");
    start_at_the_main_menu();
    open_lessons_at_the_first_text();
    click_at(884 + 65, 300 + 16); // unfold everything: the first group's word list too
    // The first group's word list rows follow its text and two sentence sections.
    constexpr int kReadingRow = 21;
    const QString drill = open_first_task(kReadingRow);
    ASSERT_FALSE(drill.isEmpty()) << "the reading row opened no drill";
    ASSERT_TRUE(wait_for_keys(program, drill));
    key("1");
    key("Escape");
    ASSERT_TRUE(wait_until_gone(program, drill));
    ASSERT_TRUE(wait_for_keys(program, lessons));
    key("Escape");
    ASSERT_TRUE(wait_until_gone(program, lessons));
    exit_program();

    const QString reading = learner_record_of(course, "v1r2_55", "slo_1", 62);
    EXPECT_TRUE(reading.contains("\"count\":1")) << reading.toStdString();
    EXPECT_TRUE(reading.contains("\"completed\":1")) << reading.toStdString();
    // One word of 24 at most: a score below the repetition threshold.
    const QString repetition = learner_record_of(course, "powt_v1r2_55", "slo_1", 62);
    EXPECT_TRUE(repetition.contains("\"task_pos\":3")) << repetition.toStdString();
}

TEST_F(FirstSession, ASentenceTranslatedReachesTheResultsAndTheRepetitions) {
    write_learner_list("1=Ewa\r\n");
    start_at_the_main_menu();
    open_lessons_at_the_first_text();
    click_at(884 + 65, 300 + 16); // unfold everything
    // The first sentence section's rows follow the first text's tasks.
    constexpr int kTranslationRow = 13;
    const QString sentences = open_first_task(kTranslationRow);
    ASSERT_FALSE(sentences.isEmpty()) << "the translation row opened no sentence screen";
    ASSERT_TRUE(wait_for_keys(program, sentences));
    // Four sentences not understood, then all five of the section understood: 5 of 9.
    for (int answer = 0; answer < 4; ++answer) {
        key("Return"); // shows the sentence and its translation
        key("2");      // not understood
    }
    for (int answer = 0; answer < 4; ++answer) {
        key("Return");
        key("1");
    }
    key("Return");
    const QString statistics = opened_by(program, QSize(300, 220), [] { key("1"); });
    ASSERT_FALSE(statistics.isEmpty()) << "the last sentence understood shows no statistics";
    ASSERT_TRUE(wait_for_keys(program, statistics));
    key("Return"); // leave
    ASSERT_TRUE(wait_until_gone(program, sentences));
    ASSERT_TRUE(wait_for_keys(program, lessons));
    key("Escape");
    ASSERT_TRUE(wait_until_gone(program, lessons));
    exit_program();

    const QString translation = learner_record_of(course, "v1r2_55", "zda_1", 52);
    EXPECT_TRUE(translation.contains("\"count\":1")) << translation.toStdString();
    EXPECT_TRUE(translation.contains("\"completed\":1")) << translation.toStdString();
    EXPECT_TRUE(translation.contains("\"score\":56")) << translation.toStdString();
    const QString repetition = learner_record_of(course, "powt_v1r2_55", "zda_1", 52);
    EXPECT_TRUE(repetition.contains("\"task_pos\":3")) << repetition.toStdString();
}

TEST_F(FirstSession, AListeningExerciseWorkedThroughReachesTheStatisticsAndTheResults) {
    write_learner_list("1=Ewa\r\n");
    start_at_the_main_menu();
    open_lessons_at_the_first_text();
    // The first group's listening exercise follows the text's four tasks and the letter.
    constexpr int kListeningRow = 7;
    constexpr QSize kStatisticsWindow{300, 220};
    constexpr QRect kNextButton{602, 482, 56, 56};
    const QString listening = open_first_task(kListeningRow);
    ASSERT_FALSE(listening.isEmpty()) << "the listening row opened no screen";
    ASSERT_TRUE(wait_for_keys(program, listening));
    const QImage without_next = settled_picture(kNextButton, {});
    ASSERT_FALSE(without_next.isNull());
    // Picture 1 at every showing: right, or wrong until the third wrong click reveals
    // the right one; each of the five items is finished after three showings at most.
    QString statistics;
    for (int showing = 0; showing < 15 && statistics.isEmpty(); ++showing) {
        key("1");
        ASSERT_TRUE(picture_changes(kNextButton, without_next)) << "no next button after a click";
        key("Return");
        ASSERT_TRUE(poll([&] {
            for (const QString& window : shown_windows(program))
                if (window_size(window) == kStatisticsWindow) statistics = window;
            return !statistics.isEmpty() || screen().copy(kNextButton) == without_next;
        })) << "next showed neither the next item nor the statistics";
    }
    ASSERT_FALSE(statistics.isEmpty()) << "the exercise never ended in the statistics window";
    ASSERT_TRUE(wait_for_keys(program, statistics));
    key("Escape");
    ASSERT_TRUE(wait_until_gone(program, statistics));
    ASSERT_TRUE(wait_for_keys(program, lessons));
    key("Escape");
    ASSERT_TRUE(wait_until_gone(program, lessons));
    exit_program();

    const QString listened = learner_record_of(course, "v1r2_55", "rpg_1", 54);
    EXPECT_TRUE(listened.contains("\"count\":1")) << listened.toStdString();
    EXPECT_TRUE(listened.contains("\"completed\":1")) << listened.toStdString();
}

} // namespace
} // namespace vimo
