#include "demo_builder/sentence_art.h"

#include "demo_builder/art_painting.h"
#include "demo_builder/drill_art.h"
#include "demo_builder/task_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace vimo {

namespace {

using namespace art_colour;

constexpr QSize k_background{924, 768};
// Below the check button and the yes and no buttons (y 232 to 306).
constexpr int k_pattern_top = 360;

QColor tint_of(int n) {
    const std::array<QColor, 5> tints{mist, teal, amber, leaf, coral};
    return tints[static_cast<std::size_t>(n) % tints.size()];
}

QColor soft(const QColor& colour, qreal share) {
    const auto mix = [share](int c) { return qRound(255 - (255 - c) * share); };
    return {mix(colour.red()), mix(colour.green()), mix(colour.blue())};
}

// Rows of rounded strokes, like lines of handwriting seen from afar.
void paint_writing(QPainter& painter, const QColor& tint, int n) {
    unsigned int state = 977u * static_cast<unsigned int>(n + 1);
    const auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned int>(range));
    };
    for (int y = k_pattern_top + 40; y < k_background.height() - 40; y += 46) {
        int x = 60 + next(40);
        while (x < k_background.width() - 120) {
            const int width = 30 + next(90);
            painter.setPen(QPen(soft(tint, 0.35 + 0.05 * next(4)), 7, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(x, y, x + width, y);
            x += width + 18 + next(14);
        }
    }
}

// The right-hand strip behind the tabs, the sound buttons and the figures.
QImage draw_sentence_panel() {
    QImage image(QSize(100, 768), QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, image.height());
    ground.setColorAt(0, night);
    ground.setColorAt(1, sea);
    painter.fillRect(image.rect(), ground);
    // Quiet bands behind the sound buttons and behind the four figures.
    painter.fillRect(QRect(4, 170, 92, 230), with_alpha(paper, 16));
    painter.fillRect(QRect(4, 452, 92, 96), with_alpha(paper, 22));
    // What the four figures beside them count: right, wrong, per cent, still to do.
    painter.setRenderHint(QPainter::Antialiasing);
    const std::array<QString, 4> captions{QStringLiteral("✓"), QStringLiteral("✗"),
                                          QStringLiteral("%"), QStringLiteral("↻")};
    const std::array<int, 4> tops{462, 482, 501, 522};
    for (std::size_t k = 0; k < captions.size(); ++k)
        draw_text(painter, QRectF(18, tops[k], 26, 18), captions[k], art_font(14, QFont::Bold),
                  mist);
    return image;
}

} // namespace

QImage draw_sentence_background(int n) {
    QImage image(k_background, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = n == 0 ? line : tint_of(n);
    QLinearGradient ground(0, 0, 0, k_background.height());
    ground.setColorAt(0, paper);
    ground.setColorAt(0.45, paper);
    ground.setColorAt(1, soft(tint, 0.22));
    painter.fillRect(image.rect(), ground);
    // A thin rule under the instruction line and one above the pattern.
    painter.setPen(QPen(soft(tint, 0.6), 2));
    painter.drawLine(24, 48, k_background.width() - 24, 48);
    painter.drawLine(24, k_pattern_top, k_background.width() - 24, k_pattern_top);
    if (n > 0) paint_writing(painter, tint, n);
    return image;
}

QStringList write_sentence_pictures(const QString& course_root) {
    QStringList written;
    written << write_picture(course_root + QStringLiteral("Zdania/bitmap_0.jpg"),
                             draw_sentence_background(0), "JPG");
    for (int n = 1; n <= k_sentence_backgrounds; ++n)
        written << write_picture(course_root + QStringLiteral("Zdania/Zdania%1.jpg").arg(n),
                                 draw_sentence_background(n), "JPG");
    for (int k = 1; k <= 3; ++k) {
        written << write_picture(course_root + QStringLiteral("but_r/zakl/dial_%1.bmp").arg(k),
                                 draw_task_tab(k, false), "BMP");
        written << write_picture(course_root + QStringLiteral("but_r/zakl/dial_%1a.bmp").arg(k),
                                 draw_task_tab(k, true), "BMP");
    }
    written << write_picture(course_root + QStringLiteral("gfx_r/pod_pasek.bmp"),
                             draw_sentence_panel(), "BMP");
    return written;
}

QImage draw_letters_background() {
    QImage image(QSize(1024, 768), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient desk(0, 0, 1024, 768);
    desk.setColorAt(0, soft(amber, 0.35));
    desk.setColorAt(1, soft(deep_amber, 0.45));
    painter.fillRect(image.rect(), desk);
    // The page's shadow, and the strip behind the buttons.
    painter.fillRect(QRect(136, 22, 655, 753), with_alpha(ink, 40));
    painter.fillRect(QRect(130, 16, 655, 753), paper);
    painter.fillRect(QRect(924, 0, 100, 768), with_alpha(night, 200));
    return image;
}

QStringList write_reading_pictures(const QString& course_root) {
    QStringList written;
    for (int n = 1; n <= 4; ++n)
        written << write_picture(course_root + QStringLiteral("tla/ciek_%1.jpg").arg(n),
                                 draw_drill_background(n), "JPG");
    written << write_picture(course_root + QStringLiteral("gfx_r/tlo_listy.jpg"),
                             draw_letters_background(), "JPG");
    return written;
}

} // namespace vimo
