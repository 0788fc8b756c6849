#include "audio/record_hold.h"
#include "audio/voice_recorder.h"
#include "controls/TransparentButton.h"
#include "controls/UniLabel.h"
#include "controls/answer_popup.h"
#include "controls/picture_controls.h"
#include "core/paths.h"
#include "core/qt_text.h"
#include "exercises/stand_alone/sentence_screen.h"
#include "exercises/stand_alone/statistics_window.h"
#include "repetitions/repetition_store.h"
#include "results/results_store.h"
#include "support/microphone_tone.h"
#include "support/modal.h"
#include "support/screen_services_fixture.h"
#include "support/tone_wav.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vimo {
namespace {

UniString u(const char* text) {
    return qstring_to_uni(QString::fromUtf8(text));
}

std::string shown(const std::vector<UniString>& tokens) {
    std::string text;
    for (const UniString& t : tokens)
        text += uni_to_qstring(t).toStdString() + "|";
    return text;
}

// A mouse move with no button held (QTest's own does not reach the widget on every
// platform).
void hover(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

class SentenceScreen : public ::testing::Test, protected test::ScreenServicesFixture {
protected:
    SentenceScreen() {
        course.config.course_variant = 4;
        course.config.media_root = files.root();
        settings.letter_case = false;
        settings.punctuation = false;
        // Section 1: two sentences; section 2: one.
        add_sentence(1, "Good morning", "Buenos días", "zd1_1");
        add_sentence(1, "Hola, ¿qué tal?", "", "zd1_2");
        add_sentence(2, "Hasta luego", "", "zd2_1");
        for (const char* name : {"zd1_1", "zd1_2", "zd2_1"})
            files.write_bytes(std::string("bsgram/") + name + ".wav", test::tone_wav(0.2, 8000));
        stand_alone.links.record = [this](const ItemResult& r) {
            reported.push_back(r);
            record_item_result(r, results, repetitions, {}, clock);
        };
    }

    void add_sentence(int section, const char* sentence, const char* alternative,
                      const char* sound) {
        SentenceLine line;
        line.sentence = u(sentence);
        line.alternatives = {u(alternative), {}, {}};
        line.alternatives_count = *alternative ? 2 : 1;
        line.field6 = u(sound);
        line.translation = u("tłumaczenie");
        course.tables.sentence_lines.push_back(line);
        while (static_cast<int>(course.tables.sections.size()) < section)
            course.tables.sections.push_back({});
        course.tables.sections[static_cast<std::size_t>(section - 1)].lines.push_back(
            static_cast<int>(course.tables.sentence_lines.size()));
    }

    // Drags token from onto token to in the puzzle area.
    void drag(int from, int to) {
        PuzzleArea& area = screen.puzzle();
        const QPoint start = area.box(from).center();
        const QPoint end = area.box(to).center();
        hover(area, start);
        QTest::mousePress(&area, Qt::LeftButton, {}, start);
        QTest::mouseMove(&area, (start + end) / 2);
        QTest::mouseMove(&area, end);
        QTest::mouseRelease(&area, Qt::LeftButton, {}, end);
    }

    void click_token(int token) {
        QTest::mouseClick(&screen.puzzle(), Qt::LeftButton, {},
                          screen.puzzle().box(token).center());
    }

    // Answers the statistics window with choice once it is shown; returns the figures.
    void answer_statistics(int choice, std::vector<QString>* lines = nullptr) {
        test::when_modal_shown([this, choice, lines](QWidget& modal) {
            auto& statistics = dynamic_cast<TForm25&>(modal);
            if (lines)
                for (int n = 1; n <= 4; ++n)
                    lines->push_back(statistics.figure(n).shownText());
            if (choice == TForm25::kStay)
                QTest::mouseClick(&statistics.back_button(), Qt::LeftButton);
            else
                QTest::keyClick(&statistics, Qt::Key_Return);
        });
    }

    ResultsStore results;
    RepetitionStore repetitions;
    std::vector<ItemResult> reported;
    VoiceRecorder recorder{VoiceRecorder::Reports::none, [](const QString&) {}, [] { return 0; }};
    TForm6 popup{course.config, &pictures, 0};
    std::vector<std::string> analysed;
    StandAloneServices stand_alone{services, recorder, recorder, popup,
                                   StandAloneLinks{.analyser = [this](const std::string& model) {
                                       analysed.push_back(model);
                                   }}};
    TZdaniaForm screen{stand_alone};
};

TEST_F(SentenceScreen, PuzzleWordsAreDraggedIntoOrderAndTheTabReportsToBothStores) {
    screen.open_sentences(2, 1);
    ASSERT_TRUE(screen.isVisible());
    // Two words drawn with the same pair: the second try swaps them.
    ASSERT_EQ(shown(screen.session().tokens()), "luego|Hasta|     |");
    drag(1, 1);
    drag(1, 2);
    EXPECT_EQ(shown(screen.session().tokens()), "luego|Hasta|     |")
        << "a word dropped on itself or on the next word stays";
    EXPECT_TRUE(screen.session().acted());
    drag(1, 3);
    EXPECT_EQ(shown(screen.session().tokens()), "Hasta|luego|     |") << "onto the end token";
    EXPECT_FALSE(screen.dragged_word().isVisible());

    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(screen.session().verdict(), SentenceVerdict::right);
    EXPECT_FALSE(screen.puzzle().isVisible());
    EXPECT_TRUE(screen.model_answer().isVisible());
    EXPECT_TRUE(screen.translation_line().isVisible());
    EXPECT_EQ(screen.statistic(1), "1");
    EXPECT_EQ(screen.statistic(4), "0");
    EXPECT_TRUE(reported.empty());

    std::vector<QString> lines;
    answer_statistics(TForm25::kLeave, &lines);
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(lines, (std::vector<QString>{"1", "0", "100", "1"}));
    EXPECT_FALSE(screen.isVisible()) << "leave closes the screen";
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].item, "zda_2");
    EXPECT_EQ(reported[0].kind, 50);
    EXPECT_EQ(reported[0].score, 100);
    EXPECT_TRUE(reported[0].completed);
    ASSERT_EQ(repetitions.entries().size(), 1u);
    EXPECT_EQ(repetitions.entries()[0].kind, 50);
    EXPECT_EQ(repetitions.entries()[0].task_pos, 1) << "the tab's place among the sentence kinds";
}

TEST_F(SentenceScreen, WithDragOffAClickPicksAWordAndTheNextPutsItBeforeAnother) {
    settings.sentences_drag_drop = false;
    screen.open_sentences(2, 1);
    click_token(2);
    EXPECT_EQ(screen.session().picked(), 2) << "the picked word turns grey";
    hover(screen.puzzle(), screen.puzzle().box(1).center());
    EXPECT_TRUE(screen.insertion_mark().isVisible());
    click_token(1);
    EXPECT_EQ(screen.session().picked(), 0);
    EXPECT_EQ(shown(screen.session().tokens()), "Hasta|luego|     |");
    // A click on the background drops a pick.
    click_token(1);
    ASSERT_EQ(screen.session().picked(), 1);
    QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(500, 600));
    EXPECT_EQ(screen.session().picked(), 0);
}

TEST_F(SentenceScreen, DictationIsJudgedOnceAndAWrongSentenceComesBack) {
    screen.open_sentences(1, 2);
    QLineEdit& field = screen.typing_field();
    ASSERT_TRUE(field.isVisible());
    const UniString first = screen.session().current().sentence;
    QTest::keyClicks(&field, "no idea");
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(screen.session().verdict(), SentenceVerdict::wrong);
    EXPECT_FALSE(field.isVisible());
    EXPECT_EQ(screen.statistic(2), "1");
    QTest::keyClick(&screen, Qt::Key_F5);
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.answerLabel().shownText(), "no idea");
    popup.hide();

    // Next: the other sentence, typed without case or punctuation (both are off).
    QTest::keyClick(&screen, Qt::Key_Return);
    ASSERT_NE(screen.session().current().sentence, first);
    const bool spanish = uni_to_qstring(screen.session().current().sentence).startsWith("Hola");
    // QTest types ASCII only: the accented letter goes in as the special-letter panel puts it.
    field.insert(spanish ? QString::fromUtf8("hola qué tal") : QString("good morning"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(screen.session().verdict(), SentenceVerdict::right);
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(screen.session().current().sentence, first) << "the wrong one comes back";

    // Leaving now asks through the statistics window; staying keeps the screen.
    answer_statistics(TForm25::kStay);
    QTest::mouseClick(screen.findChild<TTransparentButton*>("btn_exit"), Qt::LeftButton);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.check_button().isVisible()) << "the sentence still waits for its check";
    EXPECT_TRUE(reported.empty());
}

TEST_F(SentenceScreen, TranslationRevealsThenTakesYesOrNoByKey) {
    screen.open_sentences(1, 3);
    EXPECT_TRUE(screen.reveal_button().isVisible());
    EXPECT_FALSE(screen.sentence_line().isVisible());
    QTest::keyClick(&screen, Qt::Key_1);
    EXPECT_EQ(screen.session().figures().right, 0) << "1 does nothing before the reveal";
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_TRUE(screen.sentence_line().isVisible());
    EXPECT_TRUE(screen.translation_line().isVisible());
    ASSERT_TRUE(screen.yes_button().isVisible());
    QTest::keyClick(&screen, Qt::Key_2);
    EXPECT_EQ(screen.session().figures().wrong, 1);
    EXPECT_TRUE(screen.reveal_button().isVisible()) << "the next sentence waits for its reveal";
    QTest::mouseClick(&screen.reveal_button(), Qt::LeftButton);
    QTest::mouseClick(&screen.yes_button(), Qt::LeftButton);
    QTest::keyClick(&screen, Qt::Key_Return);
    std::vector<QString> lines;
    answer_statistics(TForm25::kLeave, &lines);
    QTest::keyClick(&screen, Qt::Key_1);
    // Right 2 of 2 sentences with 1 wrong: 2 / 3.
    EXPECT_EQ(lines, (std::vector<QString>{"2", "1", "66", "2"}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].kind, 52);
    EXPECT_EQ(reported[0].score, 67);
    ASSERT_EQ(repetitions.entries().size(), 1u);
    EXPECT_EQ(repetitions.entries()[0].task_pos, 3);
}

TEST_F(SentenceScreen, ChangingTabReportsToTheResultsOnlyAndClosingToBoth) {
    screen.open_sentences(2, 1);
    drag(1, 3);
    QTest::mouseClick(&screen.tab(2), Qt::LeftButton);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].kind, 50);
    EXPECT_FALSE(reported[0].repetition);
    EXPECT_EQ(screen.session().tab(), 2);
    QTest::mouseClick(&screen.tab(2), Qt::LeftButton);
    EXPECT_EQ(reported.size(), 1u) << "the tab shown is not entered again";

    QTest::keyClicks(&screen.typing_field(), "hasta luego");
    QTest::keyClick(&screen.typing_field(), Qt::Key_Return);
    answer_statistics(TForm25::kLeave);
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].kind, 51);
    EXPECT_TRUE(reported[1].repetition);
    EXPECT_EQ(reported[1].tab, 2);
}

TEST_F(SentenceScreen, LeavingWithoutActingReportsNothingAndAnEmptySectionOpensEmpty) {
    screen.open_sentences(2, 2);
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(reported.empty());

    course.tables.sections.push_back({});
    screen.open_sentences(3, 1);
    ASSERT_TRUE(screen.isVisible());
    EXPECT_FALSE(screen.check_button().isVisible());
    EXPECT_EQ(screen.statistic(3), "0");
    EXPECT_EQ(screen.statistic(4), "0");
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SentenceScreen, TheDictionaryButtonIsShownUnlessTheSchoolServerWithholdsIt) {
    screen.open_sentences(2, 2);
    EXPECT_TRUE(screen.dictionary_button().isVisible()) << "stand-alone: always shown";
    screen.leave();
    stand_alone.links.dictionary_allowed = [] { return false; };
    screen.open_sentences(2, 2);
    EXPECT_FALSE(screen.dictionary_button().isVisible());
    screen.leave();
}

TEST_F(SentenceScreen, TheAnalyserOpensOnTheSentencesRecording) {
    screen.open_sentences(2, 3);
    QTest::mouseClick(&screen.analyser_button(), Qt::LeftButton);
    ASSERT_EQ(analysed.size(), 1u);
    EXPECT_EQ(analysed[0], files.root() + "bsgram\\zd2_1.wav");
    EXPECT_TRUE(path_exists(analysed[0]));
}

TEST_F(SentenceScreen, ARecordingOfTheSentenceBringsTheCompareButton) {
    ASSERT_TRUE(VoiceRecorder::input_available())
        << "no sound input: the tests need the microphone that test.sh starts";
    ASSERT_FALSE(test::MicrophoneTone::pipe().isEmpty()) << "no microphone pipe in VIMO_MIC_PIPE";
    screen.open_sentences(2, 3);
    EXPECT_FALSE(screen.compare_button().isVisible());
    const test::MicrophoneTone tone;
    QTest::mousePress(&screen.record_button(), Qt::LeftButton);
    ASSERT_TRUE(recorder.is_recording());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tone.fed_ms() >= 800; }, 10000));
    QTest::mouseRelease(&screen.record_button(), Qt::LeftButton);
    EXPECT_FALSE(recorder.is_recording());
    EXPECT_TRUE(path_exists(files.path("tmp1.Wav")));
    EXPECT_TRUE(screen.compare_button().isVisible());

    // Too short a take: the message, and the compare button goes.
    test::when_modal_shown([](QWidget& modal) { modal.close(); });
    QTest::mousePress(&screen.record_button(), Qt::LeftButton);
    QTest::mouseRelease(&screen.record_button(), Qt::LeftButton);
    EXPECT_FALSE(screen.compare_button().isVisible());
}

} // namespace
} // namespace vimo
