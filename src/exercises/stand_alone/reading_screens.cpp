#include "exercises/stand_alone/reading_screens.h"

#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"
#include "controls/button_pictures.h"
#include "controls/fcs_image1.h"
#include "controls/message_window.h"
#include "controls/picture_controls.h"
#include "core/course_state.h"
#include "core/help_links.h"
#include "core/paths.h"
#include "core/qt_text.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/text_file.h"
#include "exercises/stand_alone/screen_parts.h"
#include "html/html_viewer.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextCursor>

namespace vimo {

namespace {

constexpr QPoint kUpAt{672, 152};
constexpr QPoint kDownAt{672, 688};
constexpr QPoint kCuriosityGlossaryAt{935, 198};
constexpr QPoint kDictionaryAt{935, 605};
constexpr QPoint kExitAt{999, 0};
constexpr QPoint kHelpAt{0, 743};
constexpr QRect kInstruction{50, 50, 847, 39};
constexpr QRect kLetterPage{130, 16, 655, 753};
constexpr QPoint kTipsAt{935, 198};
constexpr QPoint kLetterGlossaryAt{935, 264};
constexpr QPoint kPrintAt{935, 539};

constexpr int kGlossaryHint = 160;
constexpr int kDictionaryHint = 161;
constexpr int kPrintHint = 54;
constexpr int kCuriosityHelp = 143;
constexpr int kLetterHelp = 142;
constexpr int kPrintedText = 128;
constexpr int kCuriosityKind = 58;
constexpr int kLetterKind = 57;
constexpr int kCuriosityGlossaryBase = 3000;
constexpr const char* kCuriosityHelpPage = "Htm_r\\h_comp.html#ciekawostki";
constexpr const char* kLetterHelpPage = "Htm_r\\h_comp.html#listy";
constexpr const char* kCuriosityInstruction =
    "Did you know it? Read the text or listen to the recording and learn some interesting or "
    "bizarre facts related to the topic.";

void record_done(StandAloneServices& services, const std::string& item, int kind) {
    if (!services.links.record || item.empty()) return;
    services.links.record(
        {.item = item, .kind = kind, .key = 0, .score = 0, .completed = true, .task_id = 0});
}

} // namespace

CuriosityBox::CuriosityBox(QWidget* parent, std::function<void(const std::string&)> look_up)
    : QWidget(parent), m_look_up(std::move(look_up)) {
    setObjectName("DXRamka");
    setGeometry(kPlace);
}

QFont CuriosityBox::word_font(bool bold, bool italic) {
    QFont font("Verdana");
    font.setPointSize(10);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void CuriosityBox::set_words(std::vector<std::string> words) {
    m_words = std::move(words);
    m_scroll = 0;
    update();
}

void CuriosityBox::set_scroll(int lines) {
    m_scroll = std::clamp(lines, 0, scroll_range());
    update();
}

CuriosityLayout CuriosityBox::layout() const {
    return lay_out_curiosity(m_words, width(), m_scroll,
                             [](const std::string& text, bool bold, bool italic) {
                                 return QFontMetrics(word_font(bold, italic))
                                     .horizontalAdvance(QString::fromStdString(text));
                             });
}

int CuriosityBox::scroll_range() const {
    // The range belongs to the whole text, whatever is scrolled now.
    const CuriosityLayout top =
        lay_out_curiosity(m_words, width(), 0, [](const std::string& text, bool bold, bool italic) {
            return QFontMetrics(word_font(bold, italic))
                .horizontalAdvance(QString::fromStdString(text));
        });
    return curiosity_scroll_range(top.end_y, height());
}

std::string CuriosityBox::word_at(QPoint at) const {
    for (const CuriosityWord& word : layout().words) {
        const QFontMetrics metrics(word_font(word.bold, word.italic));
        const QRect box(word.x, word.y - metrics.ascent(),
                        metrics.horizontalAdvance(QString::fromStdString(word.text)),
                        metrics.height());
        if (box.contains(at)) {
            const std::string_view text = trim_8bit(word.text);
            return std::string(text);
        }
    }
    return {};
}

void CuriosityBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (const CuriosityWord& word : layout().words) {
        if (word.y < 0 || word.y > height() + kCuriosityLineHeight) continue;
        painter.setFont(word_font(word.bold, word.italic));
        painter.drawText(QPoint(word.x, word.y), QString::fromStdString(word.text));
    }
}

void CuriosityBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton || !m_look_up) return;
    const std::string word = word_at(event->position().toPoint());
    if (!word.empty()) m_look_up(word);
}

TTekstOpisForm::TTekstOpisForm(StandAloneServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services),
      m_course(services.screen.course) {
    setObjectName("TekstOpisForm");
    setFixedSize(kSize);
    m_instruction = new QLabel(QString::fromUtf8(kCuriosityInstruction), this);
    m_instruction->setObjectName("lbl_polecenie");
    QFont font("Verdana");
    font.setPixelSize(13);
    m_instruction->setFont(font);
    m_instruction->setWordWrap(true);
    m_instruction->setGeometry(kInstruction);
    m_text = new CuriosityBox(this, [this](const std::string& word) {
        if (m_services.links.look_up)
            m_services.links.look_up(qstring_to_uni(QString::fromStdString(word)), 0);
    });
    m_up = new TFCSImage1(this);
    m_up->setObjectName("btn_up");
    m_up->move(kUpAt);
    m_down = new TFCSImage1(this);
    m_down->setObjectName("btn_dn");
    m_down->move(kDownAt);
    for (TFCSImage1* arrow : {m_up, m_down}) {
        arrow->setCursor(Qt::PointingHandCursor);
        arrow->resize(32, 32);
        arrow->hide();
    }
    connect(m_up, &TFCSImage1::clicked, this, [this] { scroll_by(-1); });
    connect(m_down, &TFCSImage1::clicked, this, [this] { scroll_by(1); });

    const TMyImageList& buttons = services.screen.pictures;
    m_glossary = make_picture_button(this, buttons, button_picture::glossary, kCuriosityGlossaryAt,
                                     "btn_tlumacz");
    connect(m_glossary, &TTransparentButton::clicked, this, [this] {
        if (m_services.links.glossary)
            m_services.links.glossary(m_curiosity + kCuriosityGlossaryBase);
    });
    m_dictionary = make_picture_button(this, buttons, button_picture::dictionary, kDictionaryAt,
                                       "btn_slownik");
    connect(m_dictionary, &TTransparentButton::clicked, this, [this] {
        if (m_services.links.dictionary) m_services.links.dictionary();
    });
    m_exit = make_picture_button(this, buttons, button_picture::exit, kExitAt, "btn_exit");
    connect(m_exit, &TTransparentButton::clicked, this, &TTekstOpisForm::leave);
    m_help = make_picture_button(this, buttons, button_picture::help, kHelpAt, "btn_help");
    connect(m_help, &TTransparentButton::clicked, this, [this] {
        m_services.screen.help.show_help_text(uni_widen("HH_") +
                                              m_course.texts.text(kCuriosityHelp));
    });
}

void TTekstOpisForm::open_curiosity(int entry) {
    const CourseTables& tables = m_course.tables;
    const Config& config = m_course.config;
    if (entry < 1 || entry > static_cast<int>(tables.catalogue.size())) return;
    m_item = "cie_" + std::to_string(entry);
    const CatalogueEntry& catalogue = tables.catalogue[static_cast<std::size_t>(entry - 1)];
    m_curiosity = uni_digits_or_zero(catalogue.texts[2]);
    const std::optional<std::vector<std::string>> lines =
        read_8bit_lines(config.course_path("kurs.fre"));
    m_text->set_words(lines ? curiosity_words(*lines, m_curiosity) : std::vector<std::string>{});

    m_glossary->setToolTip(hint_text(m_course, kGlossaryHint));
    m_dictionary->setToolTip(hint_text(m_course, kDictionaryHint));
    m_panel = QImage(
        QString::fromStdString(resolve_path(config.course_path("gfx_r\\pod_pasek_help.bmp"))));
    m_up->setPicture(load_masked_picture(config.course_path("gfx_r\\wybor\\up.bmp")));
    m_down->setPicture(load_masked_picture(config.course_path("gfx_r\\wybor\\down.bmp")));
    for (TFCSImage1* arrow : {m_up, m_down})
        if (arrow->size().isEmpty()) arrow->resize(32, 32);
    // One seed for the opening; F4 draws on from it.
    m_services.screen.random.reseed();
    new_background();
    setWindowTitle(cp1250_to_qstring(config.window_caption));
    centre_and_show(*this);
    sync_arrows();

    const std::string recording =
        config.course_path("Ciekaw_wav_r\\" + std::to_string(m_curiosity) + ".wav");
    if (path_exists(recording) && m_services.links.open_recording)
        m_services.links.open_recording(recording);
}

void TTekstOpisForm::new_background() {
    const Config& config = m_course.config;
    const int j = m_services.screen.random.below(kBackgrounds) + 1;
    std::string file = config.media_root + "tla\\ciek_" + std::to_string(j) + ".jpg";
    if (!path_exists(file)) file = config.media_root + "tla\\slow_0.jpg";
    m_background_file = file;
    m_background = QImage(QString::fromStdString(resolve_path(file)));
    update();
}

void TTekstOpisForm::sync_arrows() {
    const int range = m_text->scroll_range();
    m_up->setVisible(m_text->scroll() > 0);
    m_down->setVisible(m_text->scroll() < range);
}

void TTekstOpisForm::scroll_by(int lines) {
    m_text->set_scroll(m_text->scroll() + lines);
    sync_arrows();
}

void TTekstOpisForm::leave() {
    m_services.screen.sound.stop_sound();
    if (m_services.links.close_media) m_services.links.close_media();
    record_done(m_services, m_item, kCuriosityKind);
    m_item.clear();
    hide();
    m_background = {};
    m_panel = {};
    if (m_services.links.closed) m_services.links.closed();
}

void TTekstOpisForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F1:
        m_services.screen.help.open_help_page(kCuriosityHelpPage);
        return;
    case Qt::Key_F4:
        new_background();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        scroll_by(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    case Qt::Key_Escape:
        leave();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TTekstOpisForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_background.isNull()) painter.drawImage(QPoint(0, 0), m_background);
    if (!m_panel.isNull()) painter.drawImage(QPoint(924, 0), m_panel);
}

TListyForm::TListyForm(StandAloneServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services),
      m_course(services.screen.course), m_printer(print_dialog_provider(this)) {
    setObjectName("ListyForm");
    setFixedSize(kSize);
    m_html = new HtmlViewer(this);
    m_html->setObjectName("Html");
    m_html->setGeometry(kLetterPage);
    m_html->setBackgroundColour(Qt::white);
    m_html->setFrameShape(QFrame::NoFrame);
    m_html->setDefaultFont(QFont("Times New Roman"));
    m_html->setTextSelection(false);
    m_html->viewport()->installEventFilter(this);

    const TMyImageList& buttons = services.screen.pictures;
    m_tips = make_picture_button(this, buttons, button_picture::tips, kTipsAt, "btn_instr");
    m_tips->setToolTip(QStringLiteral("Tips"));
    connect(m_tips, &TTransparentButton::clicked, this, [this] {
        if (m_services.links.read_page)
            m_services.links.read_page(m_course.config.course_path(tips_page(m_page)),
                                       m_course.config.language_path("gfx_r\\tips.bmp"));
    });
    m_glossary = make_picture_button(this, buttons, button_picture::glossary, kLetterGlossaryAt,
                                     "btn_tlumacz");
    connect(m_glossary, &TTransparentButton::clicked, this, [this] {
        if (m_services.links.glossary) m_services.links.glossary(m_glossary_number);
    });
    m_print = make_picture_button(this, buttons, button_picture::print, kPrintAt, "btn_print");
    connect(m_print, &TTransparentButton::clicked, this, &TListyForm::print_letter);
    m_dictionary = make_picture_button(this, buttons, button_picture::dictionary, kDictionaryAt,
                                       "btn_slownik");
    connect(m_dictionary, &TTransparentButton::clicked, this, [this] {
        if (m_services.links.dictionary) m_services.links.dictionary();
    });
    m_exit = make_picture_button(this, buttons, button_picture::exit, kExitAt, "btn_exit");
    connect(m_exit, &TTransparentButton::clicked, this, &TListyForm::leave);
    m_help = make_picture_button(this, buttons, button_picture::help, kHelpAt, "btn_help");
    connect(m_help, &TTransparentButton::clicked, this, [this] {
        m_services.screen.help.show_help_text(uni_widen("HH_") + m_course.texts.text(kLetterHelp));
    });
}

TListyForm::~TListyForm() = default;

void TListyForm::open_letter(const std::string& item, const std::string& page, int parameter) {
    const Config& config = m_course.config;
    m_item = item;
    m_page = page;
    m_glossary_number = parameter;
    m_html->setCourseRoot(config.course_root);
    m_html->clearPageHistory();
    if (!m_html->loadFile(config.course_path(page))) {
        m_services.screen.messages.show_message(
            qstring_to_uni(QString::fromStdString("Brak pliku: " + config.course_path(page))));
        m_item.clear();
        return;
    }
    m_background =
        QImage(QString::fromStdString(resolve_path(config.course_path("gfx_r\\tlo_listy.jpg"))));
    m_glossary->setToolTip(hint_text(m_course, kGlossaryHint));
    m_dictionary->setToolTip(hint_text(m_course, kDictionaryHint));
    m_print->setToolTip(hint_text(m_course, kPrintHint));
    m_glossary->setVisible(parameter > 0);
    setWindowTitle(cp1250_to_qstring(config.window_caption));
    centre_and_show(*this);
}

void TListyForm::print_letter() {
    const PrintResult result =
        print_with_provider(*m_html->document(), m_printer, {1, 999, 2.0, 2.0});
    switch (result.outcome) {
    case PrintOutcome::printed:
        m_services.screen.messages.show_message(m_course.texts.text(kPrintedText));
        break;
    case PrintOutcome::failed:
        QMessageBox::warning(this, windowTitle(), result.problem);
        break;
    case PrintOutcome::cancelled:
        break;
    }
}

void TListyForm::leave() {
    record_done(m_services, m_item, kLetterKind);
    m_item.clear();
    hide();
    m_background = {};
    if (m_services.links.closed) m_services.links.closed();
}

bool TListyForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_html->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        QTextCursor cursor =
            m_html->cursorForPosition(static_cast<QMouseEvent*>(event)->position().toPoint());
        cursor.select(QTextCursor::WordUnderCursor);
        const QString word = cursor.selectedText().trimmed();
        if (!word.isEmpty() && m_services.links.look_up)
            m_services.links.look_up(qstring_to_uni(word), 0);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TListyForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F1:
        m_services.screen.help.open_help_page(kLetterHelpPage);
        return;
    case Qt::Key_Escape:
        leave();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TListyForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(240, 240, 235));
    if (!m_background.isNull()) painter.drawImage(QPoint(0, 0), m_background);
}

} // namespace vimo
