#include "audio/voice_recorder.h"
#include "controls/TransparentButton.h"
#include "controls/UniLabel.h"
#include "controls/answer_popup.h"
#include "controls/picture_controls.h"
#include "core/qt_text.h"
#include "exercises/stand_alone/listening_screen.h"
#include "exercises/stand_alone/statistics_window.h"
#include "repetitions/repetition_store.h"
#include "results/results_store.h"
#include "stand_alone/button_strips.h"
#include "support/modal.h"
#include "support/screen_services_fixture.h"
#include "support/task_text.h"
#include "support/tone_wav.h"
#include "support/wait.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vimo {
namespace {

using test::read_line;

UniString u16(const std::string& text) {
    return qstring_to_uni(QString::fromStdString(text));
}

QImage plain(QColor colour) {
    QImage image(TRozumienieForm::kPictureSize, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A course of three exercises: rpg_1 of one item, rpg_2 of two and rpg_3 whose item
// names a picture and a recording without a file; the other recordings are tones.
class ListeningScreen : public ::testing::Test, protected test::ScreenServicesFixture {
protected:
    ListeningScreen() {
        course.config.media_root = files.root();
        course.config.window_caption = "Lexaro Vimo";
        std::vector<UniString> texts(190, read_line("0=0=-"));
        texts[11] = read_line("12=comprehension_instruction=Listen and click the picture.");
        texts[164] = read_line("165=help_comprehension=Rozumienie");
        course.texts.set_lines(texts);
        test::load_test_buttons(files, pictures);

        files.make_folder("Rozumienia_gfx_r");
        files.make_folder("rozumienia_wav_r");
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        int c = 0;
        for (const char* name : {"clock", "sun", "rain", "snow"})
            save("Rozumienia_gfx_r/" + std::string(name) + ".bmp", plain(colours[c++]));
        for (int k = 1; k <= 3; ++k)
            save("Rozumienia_gfx_r/tmp_" + std::to_string(k) + ".bmp", plain(Qt::gray));
        for (const char* sound : {"s1", "s2", "s3"})
            files.write_bytes("rozumienia_wav_r/" + std::string(sound) + ".wav",
                              test::tone_wav(3.0, 2000));

        course.tables.comprehension_rows = {
            row("r1", "s1", "Jest siódma.", "It's seven.", {"clock", "sun", "rain"}),
            row("r2", "s2", "Pada.", "It's raining.", {"rain", "snow", "sun"}),
            row("r3", "absent", "Śnieg.", "Snow.", {"snow", "missing", "clock"}),
        };
        course.tables.catalogue = {entry("r1="), entry("r1=r2="), entry("r3=")};
    }

    void save(const std::string& relative, const QImage& image) {
        ASSERT_TRUE(image.save(QString::fromStdString(files.path(relative)), "BMP"));
    }

    static ComprehensionRow row(const std::string& id, const std::string& sound,
                                const std::string& polish, const std::string& foreign,
                                std::array<const char*, 3> pictures) {
        return {{u16(id), u16(sound), u16(polish), u16(foreign), u16(pictures[0]), u16(pictures[1]),
                 u16(pictures[2])}};
    }

    static CatalogueEntry entry(const std::string& ids) {
        CatalogueEntry e;
        e.key8 = "zeg1110101";
        e.texts = {u16("Title"), u16("Instruction"), u16(ids)};
        return e;
    }

    const ListeningExercise& exercise() const { return *screen.exercise(); }
    int right() const { return exercise().current().right; }
    int wrong() const { return right() % 3 + 1; }

    void click(int k) { QTest::mouseClick(&screen.picture(k), Qt::LeftButton, {}, {80, 100}); }

    // Runs the statistics window's figures into figures and leaves it, once it is shown.
    void leave_statistics_noting(std::vector<std::string>& figures) {
        test::when_modal_shown([this, &figures](QWidget& modal) {
            EXPECT_EQ(&modal, &screen.statistics());
            EXPECT_FALSE(screen.statistics().back_button().isVisible());
            for (int line = 1; line <= 4; ++line)
                figures.push_back(screen.statistics().figure(line).shownText().toStdString());
            QTest::keyClick(&modal, Qt::Key_Escape);
        });
    }

    std::vector<ItemResult> reported;
    std::vector<std::string> looked_up;
    VoiceRecorder recorder{VoiceRecorder::Reports::none, [](const QString&) {}, [] { return 0; }};
    TForm6 popup{course.config, &pictures, 0};
    StandAloneServices stand_alone{
        services, recorder, recorder, popup,
        StandAloneLinks{.record = [this](const ItemResult& r) { reported.push_back(r); },
                        .look_up =
                            [this](const UniString& word, int mode) {
                                looked_up.push_back(test::utf8(word) + std::to_string(mode));
                            }}};
    TRozumienieForm screen{stand_alone};
};

TEST_F(ListeningScreen, TheThirdWrongClickRevealsTheRightPictureAndBothTexts) {
    screen.open_listening(1);
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.instruction().shownText(), "Listen and click the picture.");
    EXPECT_FALSE(screen.next_button().isVisible());
    const int right_picture = right();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        click(wrong());
        EXPECT_FALSE(screen.wrong_mark().isVisible()) << "the pause hides the wrong mark";
        ASSERT_TRUE(screen.next_button().isVisible());
        EXPECT_EQ(screen.polish_text().isVisible(), attempt == 3) << attempt;
        EXPECT_EQ(screen.right_mark().isVisible(), attempt == 3) << attempt;
        if (attempt < 3) QTest::keyClick(&screen, Qt::Key_Return);
    }
    const QWidget& shown = screen.picture(right_picture);
    EXPECT_EQ(screen.right_mark().pos(), shown.pos() - QPoint(3, 3));
    EXPECT_EQ(screen.foreign_text().shownText(), "It's seven.");
    EXPECT_EQ(screen.polish_text().shownText(), "Jest siódma.");
    EXPECT_TRUE(exercise().current().finished());

    std::vector<std::string> figures;
    leave_statistics_noting(figures);
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(figures, (std::vector<std::string>{"0", "3", "0", "1"}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].score, 0);
    EXPECT_TRUE(reported[0].completed);
}

TEST_F(ListeningScreen, InputDuringTheWrongClicksPauseChangesNothing) {
    screen.open_listening(2);
    const int before = exercise().current_number();
    bool pausing = false;
    // Inside the pause: another picture, the right one, the key of a picture and Enter.
    QTimer::singleShot(200, &screen, [&] {
        pausing = screen.pausing();
        click(right());
        QTest::keyClick(&screen, static_cast<Qt::Key>(Qt::Key_0 + right()));
        QTest::keyClick(&screen, Qt::Key_Return);
    });
    click(wrong());
    EXPECT_TRUE(pausing);
    EXPECT_EQ(exercise().current_number(), before);
    EXPECT_EQ(exercise().current().attempts, 1);
    EXPECT_EQ(exercise().wrong_count(), 1);
    EXPECT_EQ(exercise().right_count(), 0);
    EXPECT_TRUE(screen.next_button().isVisible());
    EXPECT_FALSE(screen.right_mark().isVisible());

    click(right());
    EXPECT_EQ(exercise().right_count(), 0) << "a showing takes one click";
    EXPECT_EQ(exercise().current().attempts, 1);
    std::vector<std::string> figures;
    leave_statistics_noting(figures);
    screen.leave();
    EXPECT_EQ(figures, (std::vector<std::string>{"0", "1", "0", "2"}));
}

TEST_F(ListeningScreen, KeysWorkThroughAndTheScoreReachesBothStores) {
    ResultsStore results;
    cw_Info record;
    record.name = "rpg_2";
    record.kind = 54;
    results.append(record);
    RepetitionStore repetitions;
    stand_alone.links.record = [&](const ItemResult& r) {
        reported.push_back(r);
        record_item_result(r, results, repetitions, {}, clock);
    };
    screen.open_listening(2);
    const std::string first = test::utf8(exercise().current().id);
    QTest::keyClick(&screen, static_cast<Qt::Key>(Qt::Key_0 + wrong()));
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_NE(test::utf8(exercise().current().id), first);
    QTest::keyClick(&screen, static_cast<Qt::Key>(Qt::Key_0 + right()));
    EXPECT_TRUE(screen.right_mark().isVisible());
    EXPECT_EQ(screen.right_mark().pos(), screen.picture(right()).pos() + QPoint(130, -20));
    EXPECT_TRUE(screen.polish_text().isVisible());
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(test::utf8(exercise().current().id), first) << "the wrong item comes back";
    EXPECT_FALSE(screen.right_mark().isVisible());
    EXPECT_FALSE(screen.polish_text().isVisible());
    QTest::keyClick(&screen, static_cast<Qt::Key>(Qt::Key_0 + right()));

    std::vector<std::string> figures;
    leave_statistics_noting(figures);
    QTest::keyClick(&screen, Qt::Key_Enter);
    EXPECT_FALSE(screen.isVisible());
    // 2 right of 2 items and 1 wrong click: 66.7.
    EXPECT_EQ(figures, (std::vector<std::string>{"2", "1", "67", "2"}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].kind, 54);
    EXPECT_EQ(results.records()[0].score, 67);
    EXPECT_EQ(results.records()[0].count, 1);
    ASSERT_EQ(repetitions.entries().size(), 1u);
    EXPECT_EQ(repetitions.entries()[0].kind, 54);
    EXPECT_EQ(repetitions.entries()[0].task_pos, 0);
}

TEST_F(ListeningScreen, LeavingBeforeAnyClickReportsNothingAndStopsTheRecording) {
    screen.open_listening(2);
    ASSERT_TRUE(test::wait_until([] { return test::shared_sound().is_playing(); }))
        << "the item's recording plays (the tests need the sound server test.sh starts)";
    bool statistics_shown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            statistics_shown = true;
            modal->close();
        }
    });
    QTest::mouseClick(&screen.exit_button(), Qt::LeftButton, {}, {5, 5});
    QTest::qWait(0);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(statistics_shown);
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(test::shared_sound().is_playing());
}

TEST_F(ListeningScreen, LeavingAfterAClickReportsAnUncompletedExercise) {
    screen.open_listening(2);
    click(right());
    std::vector<std::string> figures;
    leave_statistics_noting(figures);
    screen.leave();
    EXPECT_EQ(figures, (std::vector<std::string>{"1", "0", "50", "2"}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(reported[0].completed);
    EXPECT_EQ(reported[0].item, "rpg_2");
}

TEST_F(ListeningScreen, ClosingThroughNextStopsTheRecording) {
    screen.open_listening(1);
    click(right());
    ASSERT_TRUE(test::wait_until([] { return test::shared_sound().is_playing(); }));
    std::vector<std::string> figures;
    leave_statistics_noting(figures);
    QTest::mouseClick(&screen.next_button(), Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(test::shared_sound().is_playing());
}

TEST_F(ListeningScreen, APictureOrRecordingWithoutAFileLeavesTheItemAnswerable) {
    // The shuffle's draws (0, 0) swap positions 1 and 2: "missing" stands at 1.
    screen.open_listening(3);
    const std::string missing = test::utf8(exercise().current().pictures[0]);
    ASSERT_EQ(missing, "missing");
    EXPECT_EQ(screen.picture_file(1), files.root() + "Rozumienia_gfx_r\\tmp_1.bmp");
    EXPECT_EQ(screen.picture(1).picture().pixelColor(5, 5), QColor(Qt::gray));
    EXPECT_EQ(screen.picture_file(2), files.root() + "Rozumienia_gfx_r\\snow.bmp");
    EXPECT_EQ(screen.picture(2).picture().pixelColor(5, 5), QColor(Qt::yellow));
    EXPECT_EQ(test::shared_sound().open_file(), "") << "no recording plays";
    // One seed for the opening: the item's swap, then the background's draw of 1 to 10.
    EXPECT_EQ(random.calls(), "Rddd");
    EXPECT_EQ(screen.background_file(), files.root() + "Gfx_r\\rozum_tlo1.bmp");
    click(right());
    EXPECT_TRUE(screen.next_button().isVisible());
    std::vector<std::string> figures;
    leave_statistics_noting(figures);
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(figures, (std::vector<std::string>{"1", "0", "100", "1"}));
}

TEST_F(ListeningScreen, ExercisesThatCannotBeWorkedAreRefusedWithAMessage) {
    course.tables.catalogue.push_back(entry("zz=yy="));
    std::string ids;
    for (int n = 1; n <= 21; ++n)
        ids += "r1=";
    course.tables.catalogue.push_back(entry(ids));
    for (const auto& [number, expected] :
         {std::pair{4, "Ćwiczenie rpg_4 nie ma żadnego przykładu w kursu.roz."},
          std::pair{5, "Za duzo przykładów w cwiczeniu!!!"}}) {
        QString message;
        test::when_modal_shown([&message](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal)) message = box->text();
            modal.close();
        });
        screen.open_listening(number);
        EXPECT_EQ(message.toStdString(), expected);
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(screen.exercise(), nullptr);
    }
}

TEST_F(ListeningScreen, HelpAnalyserAndLookUpReachTheirWindows) {
    std::vector<std::string> analysed;
    stand_alone.links.analyser = [&](const std::string& model) { analysed.push_back(model); };
    screen.open_listening(1);
    QTest::mouseClick(&screen.help_button(), Qt::LeftButton, {}, {5, 5});
    QTest::keyClick(&screen, Qt::Key_F1);
    QTest::mouseClick(&screen.analyser_button(), Qt::LeftButton, {}, {5, 5});
    QTest::mouseClick(&screen.instruction(), Qt::RightButton, {}, {3, 8});
    EXPECT_EQ(help.key_texts(), (std::vector<std::string>{"HH_Rozumienie"}));
    EXPECT_EQ(help.pages, (std::vector<std::string>{"Htm_r\\h_comp.html#rozumienie"}));
    EXPECT_EQ(analysed, (std::vector<std::string>{files.root() + "rozumienia_wav_r\\s1.wav"}));
    EXPECT_EQ(looked_up, (std::vector<std::string>{"Listen0"}));
    screen.leave();
}

} // namespace
} // namespace vimo
