#include "demo_builder/listening_art.h"

#include "demo_builder/art_painting.h"
#include "demo_builder/pictograms.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>
#include <optional>

namespace vimo {

namespace {

using namespace art_colour;
using P = Pictogram;

constexpr QSize k_screen{1024, 768};
// The three answer pictures (160 by 200), the texts of a finished item and the buttons.
constexpr std::array<int, 3> k_picture_left = {141, 421, 699};
constexpr int k_picture_top = 72;
constexpr QRect k_texts{10, 326, 572, 90};

constexpr QSize k_window{300, 220};
constexpr int k_strip_height = 30;
constexpr int k_figure_left = 92;
constexpr std::array<int, 4> k_figure_tops = {56, 99, 137, 177};

QColor tint(int n) {
    switch (n) {
    case 1:
        return deep_teal;
    case 2:
        return deep_amber;
    default:
        return leaf;
    }
}

// A white card behind a picture box: the pictures are opaque, the card frames them.
void paint_card(QPainter& painter, int left) {
    painter.setPen(QPen(line, 1));
    painter.setBrush(paper);
    painter.drawRoundedRect(QRectF(left - 8.5, k_picture_top - 8.5, 176, 216), 10, 10);
}

// A badge before a figure: a coloured pill with a white sign or a short text.
void paint_badge(QPainter& painter, const QRectF& pill, const QColor& colour,
                 std::optional<Pictogram> sign, const QString& text) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    if (sign) {
        const qreal side = pill.height() - 8;
        draw_pictogram(painter, *sign,
                       QRectF(pill.center().x() - side / 2, pill.top() + 4, side, side),
                       {paper, paper, colour});
        return;
    }
    draw_text(painter, pill, text, art_font(13, QFont::Bold), paper);
}

} // namespace

QImage draw_listening_background(int n) {
    const QColor accent = tint(n);
    QImage image(k_screen, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, k_screen.height());
    ground.setColorAt(0, accent.lighter(175));
    ground.setColorAt(0.12, QColor(252, 252, 250));
    ground.setColorAt(1, QColor(244, 246, 242));
    painter.fillRect(image.rect(), ground);
    // Quiet shapes in the corners the program leaves free.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 60));
    painter.drawEllipse(QPointF(930, 700), 150, 110);
    painter.drawEllipse(QPointF(40, 610), 90, 70);
    QPainterPath wave;
    wave.moveTo(0, 768);
    wave.cubicTo(260, 690, 520, 760, 760, 720);
    wave.cubicTo(880, 700, 960, 726, 1024, 712);
    wave.lineTo(1024, 768);
    wave.closeSubpath();
    painter.drawPath(wave);
    for (const int left : k_picture_left)
        paint_card(painter, left);
    painter.setPen(QPen(line, 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(QRectF(k_texts).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage draw_statistics_window() {
    QImage image(k_window, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint_window_ground(painter, k_window, k_strip_height);
    const std::array<QColor, 4> colours = {leaf, coral, action, deep_amber};
    const std::array<std::optional<Pictogram>, 4> signs = {P::tick, P::cross, std::nullopt,
                                                           std::nullopt};
    const std::array<QString, 4> texts = {{{}, {}, QStringLiteral("%"), QStringLiteral("abc")}};
    for (std::size_t k = 0; k < k_figure_tops.size(); ++k) {
        const qreal top = k_figure_tops[k] - 3;
        paint_badge(painter, QRectF(38, top, 46, 26), colours[k], signs[k], texts[k]);
        painter.setPen(QPen(line, 1));
        painter.drawLine(QPointF(k_figure_left - 4, top + 28.5), QPointF(220, top + 28.5));
    }
    paint_window_frame(painter, k_window);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QStringList write_listening_language_pictures(const QString& gfx) {
    return {write_picture(gfx + QStringLiteral("statystyka.bmp"), draw_statistics_window(), "BMP")};
}

QStringList write_listening_pictures(const QString& course_root) {
    QStringList written;
    for (int n = 1; n <= 3; ++n) {
        written << write_picture(course_root + QStringLiteral("gfx_r/rozum_tlo%1.bmp").arg(n),
                                 draw_listening_background(n), "BMP");
    }
    return written;
}

} // namespace vimo
