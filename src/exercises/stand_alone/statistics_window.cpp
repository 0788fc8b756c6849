#include "exercises/stand_alone/statistics_window.h"

#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"
#include "controls/button_pictures.h"
#include "core/course_state.h"
#include "core/help_links.h"
#include "core/paths.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace vimo {

namespace {

constexpr std::array<int, 4> kLineTops = {56, 99, 137, 177};
constexpr int kLineLeft = 92;
constexpr int kHelpText = 7;
constexpr const char* kHelpPage = "Htm_r\\h_comp.html#e3";

} // namespace

TForm25::TForm25(ScreenServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_services(services) {
    setObjectName("Form25");
    setFixedSize(kSize);
    setModal(true);
    QFont font("Verdana");
    font.setPixelSize(16);
    font.setBold(true);
    for (std::size_t k = 0; k < m_lines.size(); ++k) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("L_Stat%1").arg(k + 1));
        label->setFont(font);
        label->setGeometry(kLineLeft, kLineTops[k], 150, 24);
        m_lines[k] = label;
    }
    const TMyImageList& buttons = services.pictures;
    m_close = make_picture_button(this, buttons, button_picture::exit, {275, 0}, "btn_close");
    m_back = make_picture_button(this, buttons, button_picture::help_back, {190, 180}, "K_wroc");
    m_help = make_picture_button(this, buttons, button_picture::help, {0, 195}, "btn_help");
    connect(m_close, &TTransparentButton::clicked, this, [this] { done(kLeave); });
    connect(m_back, &TTransparentButton::clicked, this, [this] { done(kStay); });
    connect(m_help, &TTransparentButton::clicked, this, [this] {
        m_services.help.show_help_text(uni_widen("HH_") + m_services.course.texts.text(kHelpText));
    });
}

int TForm25::ask(const StatisticsFigures& figures, bool offer_back) {
    const Config& config = m_services.course.config;
    m_background =
        QImage(QString::fromStdString(resolve_path(config.language_path("gfx_r\\statystyka.bmp"))));
    const std::array<int, 4> values = {figures.right, figures.wrong, figures.percent,
                                       figures.count};
    for (std::size_t k = 0; k < values.size(); ++k)
        m_lines[k]->setText(QString::number(values[k]));
    m_back->setVisible(offer_back);
    if (const QScreen* screen = QWidget::screen())
        move(screen->geometry().center() - rect().center());
    return exec();
}

void TForm25::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        done(kLeave);
        return;
    case Qt::Key_F1:
        m_services.help.open_help_page(kHelpPage);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm25::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 250, 245));
    if (!m_background.isNull()) painter.drawImage(QPoint(0, 0), m_background);
}

} // namespace vimo
