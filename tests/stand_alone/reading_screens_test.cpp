#include "audio/voice_recorder.h"
#include "controls/TransparentButton.h"
#include "controls/answer_popup.h"
#include "controls/fcs_image1.h"
#include "core/paths.h"
#include "core/qt_text.h"
#include "exercises/stand_alone/reading_screens.h"
#include "html/html_viewer.h"
#include "support/modal.h"
#include "support/screen_services_fixture.h"
#include "support/tone_wav.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace vimo {
namespace {

class ReadingScreens : public ::testing::Test, protected test::ScreenServicesFixture {
protected:
    ReadingScreens() {
        course.config.media_root = files.root();
        CatalogueEntry entry;
        entry.texts = {uni_widen("Ciekawostka"), uni_widen(""), uni_widen("7")};
        course.tables.catalogue = {entry};
        stand_alone.links.record = [this](const ItemResult& r) { reported.push_back(r); };
        stand_alone.links.open_recording = [this](const std::string& f) {
            recordings.push_back(f);
        };
        stand_alone.links.glossary = [this](int n) { notes.push_back(n); };
        stand_alone.links.read_page = [this](const std::string& page, const std::string&) {
            pages.push_back(page);
        };
        stand_alone.links.look_up = [this](const UniString& word, int) {
            looked_up.push_back(uni_to_qstring(word));
        };
    }

    // Curiosity 7 of kurs.fre, one line of text per line.
    void write_curiosity(int lines) {
        std::vector<std::string> text = {"***3", "other", "***7"};
        for (int line = 0; line < lines; ++line)
            text.push_back("Line " + std::to_string(line + 1) + " <BR>");
        files.write_8bit("kurs.fre", text);
    }

    std::vector<ItemResult> reported;
    std::vector<std::string> recordings;
    std::vector<int> notes;
    std::vector<std::string> pages;
    std::vector<QString> looked_up;
    VoiceRecorder recorder{VoiceRecorder::Reports::none, [](const QString&) {}, [] { return 0; }};
    TForm6 popup{course.config, &pictures, 0};
    StandAloneServices stand_alone{services, recorder, recorder, popup, {}};
};

class CuriosityScreen : public ReadingScreens {
protected:
    TTekstOpisForm screen{stand_alone};
};

TEST_F(CuriosityScreen, ALongTextScrollsToItsEndWithTheArrowsAndClosingRecordsItDone) {
    write_curiosity(40);
    screen.open_curiosity(1);
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.curiosity(), 7);
    EXPECT_FALSE(screen.up_arrow().isVisible());
    ASSERT_TRUE(screen.down_arrow().isVisible());
    EXPECT_TRUE(recordings.empty()) << "no recording: no multimedia window";
    const int range = screen.text().scroll_range();
    ASSERT_GT(range, 0);
    for (int step = 0; step < range; ++step)
        QTest::mouseClick(&screen.down_arrow(), Qt::LeftButton);
    EXPECT_EQ(screen.text().scroll(), range);
    EXPECT_FALSE(screen.down_arrow().isVisible());
    EXPECT_TRUE(screen.up_arrow().isVisible());
    QTest::keyClick(&screen, Qt::Key_Down);
    EXPECT_EQ(screen.text().scroll(), range) << "no further than the end";

    QTest::mouseClick(&screen.glossary_button(), Qt::LeftButton);
    EXPECT_EQ(notes, std::vector<int>{3007});
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].item, "cie_1");
    EXPECT_EQ(reported[0].kind, 58);
    EXPECT_EQ(reported[0].score, 0);
    EXPECT_TRUE(reported[0].completed);
}

TEST_F(CuriosityScreen, AShortTextHasNoArrowsAndItsRecordingGoesToTheMultimediaWindow) {
    write_curiosity(3);
    files.write_bytes("Ciekaw_wav_r/7.wav", test::tone_wav(0.2, 8000));
    screen.open_curiosity(1);
    EXPECT_FALSE(screen.down_arrow().isVisible());
    EXPECT_FALSE(screen.up_arrow().isVisible());
    ASSERT_EQ(recordings.size(), 1u);
    EXPECT_TRUE(path_exists(recordings[0]));

    // A right click on a painted word looks it up.
    const CuriosityWord first = screen.text().layout().words.at(0);
    QTest::mouseClick(&screen.text(), Qt::RightButton, {}, QPoint(first.x + 3, first.y - 4));
    EXPECT_EQ(looked_up, std::vector<QString>{"Line"});
    screen.leave();
    EXPECT_EQ(reported.size(), 1u) << "closed at once, the item is still done";
}

TEST_F(CuriosityScreen, ANumberWithoutItsSectionOpensAnEmptyText) {
    files.write_8bit("kurs.fre", {"***3", "other"});
    screen.open_curiosity(1);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.text().layout().words.empty());
    screen.leave();
}

class LettersScreen : public ReadingScreens {
protected:
    LettersScreen() {
        files.write_8bit("Listy_r/l3.htm",
                         {"<html><body><p>Dear Anna, thank you for the letter.</p></body></html>"});
    }
    TListyForm screen{stand_alone};
};

TEST_F(LettersScreen, TheLetterShowsWithItsTipsAndPrintsOnlyWhenThePrinterTookIt) {
    screen.open_letter("lst_3", "Listy_r\\l3.htm", 0);
    ASSERT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.viewer().toPlainText().contains("Dear Anna"));
    EXPECT_FALSE(screen.glossary_button().isVisible()) << "parameter 0: no note";
    QTest::mouseClick(&screen.tips_button(), Qt::LeftButton);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], files.root() + "Listy_r\\l3_instr.htm");

    screen.set_printer_provider([](QPrinter&) { return false; });
    screen.print_letter(); // cancelled: no notice, so no modal window to answer

    const QString pdf = QString::fromStdString(files.path("list.pdf"));
    screen.set_printer_provider([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    bool notice = false;
    test::when_modal_shown([&](QWidget& modal) {
        notice = QFile::exists(pdf);
        modal.close();
    });
    screen.print_letter();
    EXPECT_TRUE(notice) << "the printed notice comes after the printout";
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Dear Anna"));

    QTest::keyClick(&screen, Qt::Key_Escape);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].item, "lst_3");
    EXPECT_EQ(reported[0].kind, 57);
    EXPECT_TRUE(reported[0].completed);
}

TEST_F(LettersScreen, ANoteNumberShowsTheGlossaryButtonAndARightClickLooksUp) {
    screen.open_letter("lst_1", "Listy_r\\l3.htm", 12);
    ASSERT_TRUE(screen.glossary_button().isVisible());
    QTest::mouseClick(&screen.glossary_button(), Qt::LeftButton);
    EXPECT_EQ(notes, std::vector<int>{12});
    QWidget* page = screen.viewer().viewport();
    const QRect first_word = screen.viewer().cursorRect(screen.viewer().textCursor());
    QTest::mouseClick(page, Qt::RightButton, {}, first_word.center() + QPoint(6, 0));
    EXPECT_EQ(looked_up, std::vector<QString>{"Dear"});
    screen.leave();
}

TEST_F(LettersScreen, AMissingPageIsToldAndNotOpened) {
    test::when_modal_shown([](QWidget& modal) { modal.close(); });
    screen.open_letter("lst_2", "Listy_r\\none.htm", 0);
    EXPECT_FALSE(screen.isVisible());
    screen.leave();
    EXPECT_TRUE(reported.empty()) << "a letter never shown is not done";
}

} // namespace
} // namespace vimo
