#include "controls/TransparentButton.h"
#include "controls/UniLabel.h"
#include "exercises/stand_alone/statistics_window.h"
#include "stand_alone/button_strips.h"
#include "support/modal.h"
#include "support/screen_services_fixture.h"
#include "support/task_text.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vimo {
namespace {

class StatisticsWindow : public ::testing::Test, protected test::ScreenServicesFixture {
protected:
    StatisticsWindow() {
        std::vector<UniString> texts(60, test::read_line("0=0=-"));
        texts[6] = test::read_line("7=help_statistics=Statystyka");
        texts[52] = test::read_line("53=hint_help_back=Wstecz");
        course.texts.set_lines(texts);
        test::load_test_buttons(files, pictures);
    }

    // Asks with the figures and does answer in the shown window; the window's answer.
    int ask(bool offer_back, std::function<void(TForm25&)> answer) {
        test::when_modal_shown([this, answer](QWidget& modal) {
            EXPECT_EQ(&modal, &window);
            answer(window);
            if (window.isVisible()) {
                ADD_FAILURE() << "the answer did not close the window";
                window.done(-1);
            }
        });
        return window.ask({.right = 7, .wrong = 2, .percent = 66, .count = 9}, offer_back);
    }

    TForm25 window{services};
};

struct Answer {
    const char* name;
    std::function<void(TForm25&)> give;
    int choice;
};

TEST_F(StatisticsWindow, EachWayOfAnsweringGivesItsChoice) {
    const Answer answers[] = {
        {"close button",
         [](TForm25& w) {
             QTest::mouseClick(&w.close_button(), Qt::LeftButton, {}, {5, 5});
         },
         TForm25::kLeave},
        {"Enter", [](TForm25& w) { QTest::keyClick(&w, Qt::Key_Return); }, TForm25::kLeave},
        {"Esc", [](TForm25& w) { QTest::keyClick(&w, Qt::Key_Escape); }, TForm25::kLeave},
        {"K_wroc",
         [](TForm25& w) {
             QTest::mouseClick(&w.back_button(), Qt::LeftButton, {}, {5, 5});
         },
         TForm25::kStay},
    };
    for (const Answer& answer : answers)
        EXPECT_EQ(ask(true, answer.give), answer.choice) << answer.name;
}

TEST_F(StatisticsWindow, ShowsTheFourFiguresAndTheBackButtonOnlyWhenOffered) {
    std::vector<std::string> shown;
    bool back_shown = true;
    ask(false, [&](TForm25& w) {
        for (int line = 1; line <= 4; ++line) {
            shown.push_back(w.figure(line).shownText().toStdString());
            EXPECT_EQ(w.figure(line).pos(),
                      QPoint(TForm25::kLabelLeft, TForm25::kLabelTops[std::size_t(line - 1)]));
        }
        back_shown = w.back_button().isVisible();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "2", "66", "9"}));
    EXPECT_FALSE(back_shown);
    EXPECT_EQ(window.size(), TForm25::kSize);

    ask(true, [&](TForm25& w) {
        back_shown = w.back_button().isVisible();
        QTest::keyClick(&w, Qt::Key_Return);
    });
    EXPECT_TRUE(back_shown);
}

TEST_F(StatisticsWindow, HelpButtonAndF1OpenTheirHelpAndTheWindowStays) {
    const int choice = ask(true, [](TForm25& w) {
        QTest::mouseClick(&w.help_button(), Qt::LeftButton, {}, {5, 5});
        QTest::keyClick(&w, Qt::Key_F1);
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Enter);
    });
    EXPECT_EQ(choice, TForm25::kLeave);
    EXPECT_EQ(help.key_texts(), (std::vector<std::string>{"HH_Statystyka"}));
    EXPECT_EQ(help.pages, (std::vector<std::string>{"Htm_r\\h_comp.html#e3"}));
}

} // namespace
} // namespace vimo
