#include "exercises/stand_alone/listening_screen.h"

#include "controls/TransparentButton.h"
#include "controls/UniLabel.h"
#include "controls/button_pictures.h"
#include "controls/input_pause.h"
#include "controls/label_look_up.h"
#include "controls/message_window.h"
#include "controls/picture_controls.h"
#include "core/course_state.h"
#include "core/help_links.h"
#include "core/paths.h"
#include "core/qt_text.h"
#include "core/sound.h"
#include "exercises/stand_alone/screen_parts.h"
#include "exercises/stand_alone/statistics_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace vimo {

namespace {

constexpr QPoint kInstructionAt{66, 28};
constexpr QRect kPolish{18, 334, 551, 32};
constexpr QRect kForeign{18, 376, 555, 32};
constexpr QPoint kNextAt{602, 482};
constexpr QPoint kPlayAt{683, 482};
constexpr QPoint kAnalyserAt{744, 504};
constexpr QPoint kExitAt{999, 0};
constexpr QPoint kHelpAt{0, 743};
constexpr int kInstructionText = 12;
constexpr int kPlayHint = 52;
constexpr int kHelpText = 165;
constexpr int kAnalyserHint = 182;
constexpr const char* kPictureFolder = "Rozumienia_gfx_r\\";
constexpr const char* kRecordingFolder = "rozumienia_wav_r\\";
constexpr const char* kTooManyIds = "Za duzo przykładów w cwiczeniu!!!";

// A mark of a click stands over the clicked picture's top right corner; the right mark
// of a revealed item over the right picture's top left one.
QPoint clicked_mark_at(const QWidget& picture) {
    return {picture.x() + picture.width() - 30, picture.y() - 20};
}

QPoint revealed_mark_at(const QWidget& picture) {
    return {picture.x() - 3, picture.y() - 3};
}

// Shown and painted at once: a wrong click's pause follows, and holds the screen.
void show_mark(TMImage& mark, QPoint at) {
    mark.move(at);
    mark.show();
    mark.raise();
    mark.repaint();
}

// The marks are the screen's own pictures: a green tick and a red cross in a ring.
QImage mark_picture(bool right) {
    QImage image(TRozumienieForm::kMarkSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = right ? QColor(40, 160, 70) : QColor(210, 50, 40);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2, 2, 36, 36));
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        QPainterPath tick;
        tick.moveTo(11, 21);
        tick.lineTo(18, 28);
        tick.lineTo(30, 13);
        painter.drawPath(tick);
    } else {
        painter.drawLine(QPointF(13, 13), QPointF(27, 27));
        painter.drawLine(QPointF(27, 13), QPointF(13, 27));
    }
    return image;
}

TUniLabel* make_text_label(QWidget* parent, const char* name, const QRect& rect) {
    auto* label = new TUniLabel(parent);
    label->setObjectName(name);
    label->setFont(verdana_pixels(13, true));
    label->setUseNormalCaption(true);
    label->setWordWrap(true);
    label->setAutoSize(false);
    label->setGeometry(rect);
    label->hide();
    return label;
}

} // namespace

ListeningPictureBox::ListeningPictureBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(TRozumienieForm::kPictureSize);
}

void ListeningPictureBox::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void ListeningPictureBox::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    const QRect target(QPoint(0, 0), m_picture.size());
    painter.drawImage(target.translated(rect().center() - target.center()), m_picture);
}

void ListeningPictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_left_down = true;
}

void ListeningPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_left_down) return;
    m_left_down = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

TRozumienieForm::TRozumienieForm(StandAloneServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services),
      m_course(services.screen.course), m_statistics(std::make_unique<TForm25>(services.screen)) {
    setObjectName("RozumienieForm");
    setFixedSize(kSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_look_up = new LabelLookUp(this, [this](const UniString& word) {
        if (m_services.links.look_up) m_services.links.look_up(word, 0);
    });
    for (std::size_t k = 0; k < m_pictures.size(); ++k) {
        auto* box = new ListeningPictureBox(this);
        box->setObjectName(QString("img_%1").arg(k + 1));
        box->move(kPictureAt[k]);
        const int position = static_cast<int>(k) + 1;
        connect(box, &ListeningPictureBox::clicked, this,
                [this, position] { picture_clicked(position); });
        m_pictures[k] = box;
    }
    m_instruction = new TUniLabel(this);
    m_instruction->setObjectName("lbl_polecenie");
    m_instruction->setFont(verdana_pixels(13, false));
    m_instruction->setUseNormalCaption(true);
    m_instruction->setAutoSize(true);
    m_instruction->move(kInstructionAt);
    m_polish = make_text_label(this, "lbl_polskie", kPolish);
    m_foreign = make_text_label(this, "lbl_angielskie2", kForeign);
    for (TUniLabel* label : {m_instruction, m_polish, m_foreign})
        m_look_up->watch(*label);

    m_right_mark = new TMImage(this);
    m_right_mark->setObjectName("shape1");
    m_right_mark->setPicture(mark_picture(true));
    m_right_mark->hide();
    m_wrong_mark = new TMImage(this);
    m_wrong_mark->setObjectName("shape2");
    m_wrong_mark->setPicture(mark_picture(false));
    m_wrong_mark->hide();

    const TMyImageList& buttons = services.screen.pictures;
    m_next = make_picture_button(this, buttons, button_picture::next, kNextAt, "btn_next");
    m_play = make_picture_button(this, buttons, button_picture::play, kPlayAt, "btn_play");
    m_analyser =
        make_picture_button(this, buttons, button_picture::analyser, kAnalyserAt, "btn_analizator");
    m_exit = make_picture_button(this, buttons, button_picture::exit, kExitAt, "lbl_koniec");
    m_help = make_picture_button(this, buttons, button_picture::help, kHelpAt, "btn_help");
    m_next->hide();
    connect(m_next, &TTransparentButton::clicked, this, &TRozumienieForm::next_clicked);
    connect(m_play, &TTransparentButton::clicked, this, &TRozumienieForm::play_recording);
    connect(m_analyser, &TTransparentButton::clicked, this, [this] {
        if (m_exercise && m_services.links.analyser) m_services.links.analyser(recording_path());
    });
    connect(m_exit, &TTransparentButton::clicked, this, &TRozumienieForm::leave);
    connect(m_help, &TTransparentButton::clicked, this, [this] {
        m_services.screen.help.show_help_text(uni_widen("HH_") + m_course.texts.text(kHelpText));
    });
}

TRozumienieForm::~TRozumienieForm() = default;

void TRozumienieForm::refuse(const std::string& message) {
    QMessageBox::warning(nullptr, cp1250_to_qstring(m_course.config.window_caption),
                         QString::fromStdString(message));
}

void TRozumienieForm::open_listening(int entry) {
    const std::vector<CatalogueEntry>& catalogue = m_course.tables.catalogue;
    if (entry < 1 || entry > static_cast<int>(catalogue.size())) return;
    const CatalogueEntry& source = catalogue[static_cast<std::size_t>(entry - 1)];
    ListeningItems loaded = listening_items(source.texts[2], m_course.tables.comprehension_rows);
    const std::string item = "rpg_" + std::to_string(entry);
    switch (loaded.problem) {
    case ListeningProblem::too_many_ids:
        refuse(kTooManyIds);
        return;
    case ListeningProblem::no_items:
        refuse("Ćwiczenie " + item + " nie ma żadnego przykładu w kursu.roz.");
        return;
    case ListeningProblem::none:
        break;
    }
    m_services.screen.sound.stop_sound();
    m_item = item;
    // One seed for the opening: the pictures' shuffle and then the background.
    m_exercise =
        std::make_unique<ListeningExercise>(std::move(loaded.items), m_services.screen.random);
    m_instruction->setCaptionNormal(m_course.texts.text(kInstructionText));
    m_play->setToolTip(uni_to_qstring(m_course.texts.text(kPlayHint)));
    m_analyser->setToolTip(uni_to_qstring(m_course.texts.text(kAnalyserHint)));
    choose_background();
    setWindowTitle(cp1250_to_qstring(m_course.config.window_caption));
    centre_and_show(*this);
    setFocus();
    show_item();
}

void TRozumienieForm::choose_background() {
    const int r = m_services.screen.random.below(10) + 1;
    const int n = r <= 3 ? 1 : r <= 6 ? 2 : 3;
    m_background_file =
        m_course.config.course_path("Gfx_r\\rozum_tlo" + std::to_string(n) + ".bmp");
    m_background = QImage(QString::fromStdString(resolve_path(m_background_file)));
}

void TRozumienieForm::show_item() {
    const ListeningItem& item = m_exercise->current();
    m_right_mark->hide();
    m_wrong_mark->hide();
    m_next->hide();
    m_polish->hide();
    m_foreign->hide();
    const std::string folder = m_course.config.media_root + kPictureFolder;
    for (std::size_t k = 0; k < m_pictures.size(); ++k) {
        const UniString& name = item.pictures[k];
        std::string file = folder + uni_narrow(name, 1, uni_unit_count(name)) + ".bmp";
        if (uni_is_blank(name) || !path_exists(file))
            file = folder + "tmp_" + std::to_string(k + 1) + ".bmp";
        m_picture_files[k] = file;
        m_pictures[k]->setPicture(QImage(QString::fromStdString(resolve_path(file))));
        m_pictures[k]->setCursor(Qt::PointingHandCursor);
    }
    m_foreign->setCaptionNormal(listening_foreign_caption(item.foreign));
    m_polish->setCaptionNormal(uni_trim(item.polish));
    play_recording();
    update();
}

std::string TRozumienieForm::recording_path() const {
    return m_course.config.course_path(std::string(kRecordingFolder) + m_exercise->current().sound);
}

void TRozumienieForm::play_recording() {
    if (!m_exercise) return;
    SoundService& sound = m_services.screen.sound;
    // Closed first, so that every showing starts its recording from the beginning.
    sound.stop_sound();
    const std::string path = recording_path();
    if (!path_exists(path)) {
        QApplication::beep();
        return;
    }
    sound.play_sound(path, false);
}

void TRozumienieForm::picture_clicked(int k) {
    if (!m_exercise) return;
    // Each showing takes one click: once the next button is up, a click counts nothing.
    if (m_next->isVisible()) {
        m_exercise->click(k);
        return;
    }
    const PictureClick click = m_exercise->click(k);
    if (!click.counted) return;
    const ListeningItem& item = m_exercise->current();
    if (click.right) {
        show_mark(*m_right_mark, clicked_mark_at(picture(k)));
    } else {
        show_mark(*m_wrong_mark, clicked_mark_at(picture(k)));
        if (click.revealed) show_mark(*m_right_mark, revealed_mark_at(picture(item.right)));
        m_pausing = true;
        pause_holding_input(kPauseMs);
        m_pausing = false;
        m_wrong_mark->hide();
    }
    for (ListeningPictureBox* box : m_pictures)
        box->setCursor(Qt::ArrowCursor);
    if (item.finished()) {
        m_polish->show();
        m_foreign->show();
    }
    m_next->show();
}

void TRozumienieForm::next_clicked() {
    if (!m_exercise || !m_next->isVisible()) return;
    if (m_exercise->next() == ListeningStep::completed) {
        close_screen();
        return;
    }
    show_item();
}

void TRozumienieForm::leave() {
    if (!m_exercise) return;
    close_screen();
}

void TRozumienieForm::close_screen() {
    // Whichever way the screen closes, the item's recording does not play on.
    m_services.screen.sound.stop_sound();
    hide();
    const std::optional<ItemResult> result = m_exercise->result(m_item);
    if (result) {
        if (m_services.links.record) m_services.links.record(*result);
        m_statistics->ask({.right = m_exercise->right_count(),
                           .wrong = m_exercise->wrong_count(),
                           .percent = m_exercise->score(),
                           .count = m_exercise->item_count()},
                          false);
    }
    for (ListeningPictureBox* box : m_pictures)
        box->setPicture({});
    m_background = {};
    m_exercise.reset();
    if (m_services.links.closed) m_services.links.closed();
}

void TRozumienieForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_background.isNull()) painter.drawImage(QPoint(0, 0), m_background);
}

void TRozumienieForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        picture_clicked(event->key() - Qt::Key_0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        next_clicked();
        return;
    case Qt::Key_F1:
        m_services.screen.help.open_help_page(kHelpPage);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace vimo
