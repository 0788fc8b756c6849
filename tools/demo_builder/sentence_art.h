#pragma once
// The pictures of the sentence and reading screens, under the course root (the demo course's media
// root is its course root): the backgrounds Zdania/Zdania<n>.jpg with the fallback
// Zdania/bitmap_0.jpg, the tabs but_r/zakl/dial_<n>.bmp and the right-hand panel
// gfx_r/pod_pasek.bmp.

#include <QImage>
#include <QString>
#include <QStringList>

namespace vimo {

// The screen picks one of 1 to 9 and F4 steps on to 10.
inline constexpr int k_sentence_backgrounds = 10;

// Background n (0 the fallback), 924 by 768: plain paper where the screen paints its
// text (y 50 to 300), a quiet pattern of lines of writing below it.
QImage draw_sentence_background(int n);

QStringList write_sentence_pictures(const QString& course_root);

// The letters screen's background gfx_r/tlo_listy.jpg, 1024 by 768: a desk around the
// page at 130, 16 (655 by 753), a quiet strip under the buttons at the right.
QImage draw_letters_background();

// The reading screens' pictures: the curiosity backgrounds tla/ciek_1.jpg to ciek_4.jpg
// and the letters background.
QStringList write_reading_pictures(const QString& course_root);

} // namespace vimo
