#include "exercises/stand_alone/screen_parts.h"

#include "controls/UniLabel.h"
#include "controls/answer_popup.h"
#include "core/course_state.h"
#include "core/qt_text.h"

#include <QScreen>
#include <QWidget>

namespace vimo {

QFont verdana_pixels(int pixels, bool bold) {
    QFont font("Verdana");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString hint_text(const CourseState& course, int text) {
    return uni_to_qstring(uni_trim(course.texts.text(text)));
}

void centre_and_show(QWidget& window) {
    if (const QScreen* screen = window.screen())
        window.move(screen->geometry().center() - window.rect().center());
    window.show();
    window.raise();
    window.activateWindow();
}

void show_learner_answer(TForm6& popup, const UniString& answer) {
    if (answer.empty()) return;
    popup.answerLabel().setUseNormalCaption(true);
    popup.answerLabel().resize(popup.answerLabel().width(), 70);
    popup.show_answer(uni_trim(answer));
}

} // namespace vimo
