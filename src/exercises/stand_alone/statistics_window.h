#pragma once
// TForm25: the statistics window the sentence and listening screens show at the end:
// right and wrong answers, the share and the number of sentences or items. Modal; the
// learner leaves the exercise or, where the screen offers it, goes back to it.

#include "exercises/tasks/screen_services.h"

#include <QDialog>
#include <QImage>
#include <array>

class QLabel;

namespace vimo {

class TTransparentButton;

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
    static constexpr int kLeave = 1;
    static constexpr int kStay = 0;

    explicit TForm25(ScreenServices& services, QWidget* parent = nullptr);

    // Modal. 1 = leave (close button, Enter, Esc), 0 = stay (K_wroc, shown only when
    // offer_back).
    int ask(const StatisticsFigures& figures, bool offer_back);

    QLabel& line(int n) { return *m_lines[static_cast<std::size_t>(n - 1)]; }
    TTransparentButton& close_button() { return *m_close; }
    TTransparentButton& back_button() { return *m_back; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenServices& m_services;
    QImage m_background;
    std::array<QLabel*, 4> m_lines{};
    TTransparentButton* m_close = nullptr;
    TTransparentButton* m_back = nullptr;
    TTransparentButton* m_help = nullptr;
};

} // namespace vimo
