#pragma once
// The pictures of listening comprehension: its three screen backgrounds under the
// course root, and in every language folder the statistics window that closes it and
// the sentence tabs. Both leave plain the places the program paints over.

#include <QImage>
#include <QString>
#include <QStringList>

namespace vimo {

// "gfx_r/rozum_tlo<n>.bmp", n 1 to 3: 1024 by 768, each in its own tint.
QImage draw_listening_background(int n);
// "statystyka.bmp": 300 by 220, a caption strip and a badge before each of the four
// figures (right, wrong, per cent, count) that the program paints from x 92.
QImage draw_statistics_window();

// Writes statystyka.bmp into gfx (a language folder's gfx_r/); returns the paths.
QStringList write_listening_language_pictures(const QString& gfx);
// Writes the backgrounds into course_root/gfx_r/; returns the paths.
QStringList write_listening_pictures(const QString& course_root);

} // namespace vimo
