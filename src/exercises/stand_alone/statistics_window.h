#pragma once
// TForm25: the statistics window that closes a sentence tab or a listening exercise.
// Four figures over the language's statistics picture, a close button, a back button
// where the exercise can go on, and help. Modal; the answer is the learner's choice.

#include "exercises/tasks/screen_services.h"

#include <QDialog>
#include <QImage>
#include <array>

namespace vimo {

class TTransparentButton;
class TUniLabel;

struct StatisticsFigures {
    int right = 0;   // first line
    int wrong = 0;   // second line
    int percent = 0; // third line, shown as given
    int count = 0;   // fourth line: the section's or exercise's size
};

class TForm25 : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kSize{300, 220};
    static constexpr int kLabelLeft = 92;
    static constexpr std::array<int, 4> kLabelTops = {56, 99, 137, 177};
    static constexpr QPoint kCloseAt{269, 6};
    static constexpr QPoint kBackAt{259, 181};
    static constexpr QPoint kHelpAt{6, 189};
    static constexpr const char* kHelpPage = "Htm_r\\h_comp.html#e3";
    static constexpr const char* kBackgroundPicture = "gfx_r\\statystyka.bmp";
    static constexpr int kLeave = 1;
    static constexpr int kStay = 0;

    explicit TForm25(ScreenServices& services, QWidget* parent = nullptr);

    // Modal. 1 = leave (close button, Enter, Esc), 0 = stay (K_wroc, shown only when offer_back).
    int ask(const StatisticsFigures& figures, bool offer_back);

    TUniLabel& figure(int line) { return *m_figures[static_cast<std::size_t>(line - 1)]; }
    TTransparentButton& close_button() { return *m_close; }
    TTransparentButton& back_button() { return *m_back; }
    TTransparentButton& help_button() { return *m_help; }

    // Whatever closes the window otherwise leaves too.
    void reject() override { done(kLeave); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ScreenServices& m_services;
    QImage m_background;
    std::array<TUniLabel*, 4> m_figures{};
    TTransparentButton* m_close = nullptr;
    TTransparentButton* m_back = nullptr;
    TTransparentButton* m_help = nullptr;
};

} // namespace vimo
