#pragma once
// Small pieces the stand-alone screens share: their fonts, the hints from the
// interface texts, showing a full screen in the middle, and the learner's own answer
// in the answer popup.

#include "core/uni.h"

#include <QFont>
#include <QString>

class QWidget;

namespace vimo {

struct CourseState;
class TForm6;

// "Verdana" at a pixel size (fontconfig stands in DejaVu Sans where it is absent).
QFont verdana_pixels(int pixels, bool bold = false);
// Interface text n, trimmed, for a hint.
QString hint_text(const CourseState& course, int text);
// Centres window on its screen, shows it in front and gives it the keys.
void centre_and_show(QWidget& window);
// The learner's answer in the popup, 70 pixels high, not modally; nothing for an empty one.
void show_learner_answer(TForm6& popup, const UniString& answer);

} // namespace vimo
