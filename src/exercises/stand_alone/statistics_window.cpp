#include "exercises/stand_alone/statistics_window.h"

#include "controls/TransparentButton.h"
#include "controls/UniLabel.h"
#include "controls/button_pictures.h"
#include "controls/window_caption.h"
#include "controls/window_placement.h"
#include "core/course_state.h"
#include "core/help_links.h"
#include "core/paths.h"
#include "core/qt_text.h"

#include <QKeyEvent>
#include <QPainter>

namespace vimo {

namespace {

constexpr int kHelpText = 7;
constexpr int kBackHint = 53;

} // namespace

TForm25::TForm25(ScreenServices& services, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_services(services) {
    setObjectName("Form25");
    setFixedSize(kSize);
    setModal(true);
    QFont font("Verdana");
    font.setPixelSize(16);
    font.setBold(true);
    for (std::size_t k = 0; k < m_figures.size(); ++k) {
        auto* label = new TUniLabel(this);
        label->setObjectName(QString("L_Stat%1").arg(k + 1));
        label->setFont(font);
        label->setUseNormalCaption(true);
        label->setAutoSize(true);
        label->move(kLabelLeft, kLabelTops[k]);
        m_figures[k] = label;
    }
    const TMyImageList& buttons = services.pictures;
    m_close = make_picture_button(this, buttons, button_picture::exit, kCloseAt, "btn_zamknij");
    m_back = make_picture_button(this, buttons, button_picture::help_back, kBackAt, "K_wroc");
    m_help = make_picture_button(this, buttons, button_picture::help, kHelpAt, "btn_help");
    connect(m_close, &TTransparentButton::clicked, this, [this] { done(kLeave); });
    connect(m_back, &TTransparentButton::clicked, this, [this] { done(kStay); });
    connect(m_help, &TTransparentButton::clicked, this, [this] {
        m_services.help.show_help_text(uni_widen("HH_") + m_services.course.texts.text(kHelpText));
    });
}

int TForm25::ask(const StatisticsFigures& figures, bool offer_back) {
    const Config& config = m_services.course.config;
    setWindowTitle(cp1250_to_qstring(config.window_caption));
    // A missing picture leaves the window plain rather than hiding the figures.
    m_background =
        QImage(QString::fromStdString(resolve_path(config.language_path(kBackgroundPicture))));
    const std::array<int, 4> values = {figures.right, figures.wrong, figures.percent,
                                       figures.count};
    for (std::size_t k = 0; k < values.size(); ++k)
        m_figures[k]->setCaptionNormal(uni_widen(std::to_string(values[k])));
    m_back->setToolTip(uni_to_qstring(m_services.course.texts.text(kBackHint)));
    m_back->setVisible(offer_back);
    return exec();
}

void TForm25::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_picture_window(painter, *this, m_background);
}

void TForm25::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(kLeave);
        return;
    case Qt::Key_F1:
        m_services.help.open_help_page(kHelpPage);
        return;
    default:
        event->ignore();
    }
}

void TForm25::showEvent(QShowEvent* event) {
    center_on_screen(*this);
    QDialog::showEvent(event);
}

} // namespace vimo
