#include "exercises/stand_alone/sentence_screen.h"

#include "audio/record_hold.h"
#include "audio/record_pictures.h"
#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"
#include "controls/UniLabel.h"
#include "controls/answer_popup.h"
#include "controls/button_pictures.h"
#include "controls/font_panel.h"
#include "controls/font_panel_letters.h"
#include "controls/label_look_up.h"
#include "controls/message_window.h"
#include "controls/picture_controls.h"
#include "controls/special_letters.h"
#include "core/course_state.h"
#include "core/help_links.h"
#include "core/paths.h"
#include "core/qt_text.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/sound.h"
#include "exercises/stand_alone/screen_parts.h"
#include "exercises/stand_alone/statistics_window.h"
#include "exercises/tasks/task_screen.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace vimo {

namespace {

constexpr int kTabLeft = 924;
constexpr std::array<int, kSentenceTabs> kTabTops = {66, 91, 116};
constexpr QPoint kInfoAt{32, 58};
constexpr QRect kAnswer{36, 124, 839, 40};
constexpr QRect kTyping{36, 124, 601, 31};
constexpr QRect kFontPanel{36, 157, 181, 34};
constexpr QPoint kPuzzleAt{36, 152};
constexpr int kPuzzleHeight = 121;
constexpr QRect kSentenceLine{32, 124, 843, 40};
constexpr QRect kTranslationLine{32, 190, 843, 40};
constexpr QPoint kCheckAt{304, 232};
constexpr QPoint kYesAt{260, 256};
constexpr QPoint kNoAt{348, 256};
constexpr QPoint kPlayAt{936, 180};
constexpr QPoint kRecordAt{936, 260};
constexpr QPoint kCompareAt{930, 297};
constexpr QPoint kAnalyserAt{992, 302};
constexpr QPoint kDictionaryAt{936, 349};
constexpr QPoint kHelpAt{0, 743};
constexpr QPoint kExitAt{999, 0};
constexpr int kStatLeft = 976;
constexpr std::array<int, 4> kStatTops = {462, 482, 501, 522};
constexpr QSize kInsertionMark{9, 22};
constexpr QPoint kDraggedOffset{13, 10};

constexpr int kFirstTabHint = 49;
constexpr int kPlayHint = 45;
constexpr int kRecordHint = 46;
constexpr int kCompareHint = 47;
constexpr int kAnalyserHint = 182;
constexpr int kDictionaryHint = 161;
constexpr int kFirstHelpText = 171;
constexpr int kDictationInstruction = 18;
constexpr int kPuzzleInstruction = 19;
constexpr int kTranslationInstruction = 20;
constexpr int kPuzzleRight = 76;
constexpr int kPuzzleWrong = 77;
constexpr int kDictationRight = 78;
constexpr int kDictationWrong = 79;
constexpr int kSentenceNotice = 80;
constexpr const char* kHelpPage = "Htm_r\\h_comp.html#slowka";
constexpr int kGermanInterface = 2;

const QColor kWrongColour(200, 0, 0);
const QColor kPickedColour(128, 128, 128);

TUniLabel* make_label(QWidget* parent, const char* name, const QFont& font, const QRect& place) {
    auto* label = new TUniLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setUseNormalCaption(true);
    label->setWordWrap(true);
    label->setAutoSize(false);
    label->setGeometry(place);
    label->hide();
    return label;
}

QFrame* make_frame(QWidget* parent, const char* name, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, colour);
    frame->setPalette(palette);
    frame->hide();
    return frame;
}

} // namespace

PuzzleArea::PuzzleArea(QWidget* parent) : QWidget(parent) {
    setObjectName("pb_tresc");
    setGeometry(QRect(kPuzzleAt, QSize(kWidth, kPuzzleHeight)));
    setMouseTracking(true);
    hide();
}

QFont PuzzleArea::token_font() {
    QFont font("Verdana");
    font.setPointSize(14);
    return font;
}

void PuzzleArea::set_tokens(const std::vector<UniString>& tokens, int picked) {
    m_tokens = tokens;
    m_picked = picked;
    const QFontMetrics metrics(token_font());
    m_boxes = lay_out_puzzle(m_tokens, kWidth, [&metrics](const UniString& token) {
        const QString text = uni_to_qstring(token);
        return std::pair{metrics.horizontalAdvance(text), metrics.height()};
    });
    update();
}

QRect PuzzleArea::box(int token) const {
    if (token < 1 || token > static_cast<int>(m_boxes.size())) return {};
    const PuzzleBox& b = m_boxes[static_cast<std::size_t>(token - 1)];
    return {b.x, b.y, b.width, b.height};
}

int PuzzleArea::token_at(QPoint at) const {
    return puzzle_token_at(m_boxes, at.x(), at.y());
}

void PuzzleArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(token_font());
    const QFontMetrics metrics(token_font());
    for (std::size_t i = 0; i < m_tokens.size() && i < m_boxes.size(); ++i) {
        painter.setPen(static_cast<int>(i) + 1 == m_picked ? kPickedColour : QColor(Qt::black));
        painter.drawText(QPoint(m_boxes[i].x, m_boxes[i].y + metrics.ascent()),
                         uni_to_qstring(m_tokens[i]));
    }
}

void PuzzleArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_held && m_hooks.dragged) m_hooks.dragged(at);
    if (m_hooks.hovered) m_hooks.hovered(token_at(at), at);
}

void PuzzleArea::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_held = event->button() == Qt::LeftButton;
    if (m_hooks.pressed) m_hooks.pressed(token_at(at), at, event->button());
}

void PuzzleArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_held = false;
    const QPoint at = event->position().toPoint();
    if (m_hooks.released) m_hooks.released(token_at(at), at);
}

void PuzzleArea::leaveEvent(QEvent*) {
    if (!m_held && m_hooks.hovered) m_hooks.hovered(0, {-1, -1});
}

TZdaniaForm::TZdaniaForm(StandAloneServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_services(services),
      m_course(services.screen.course), m_session(services.screen.random, DictationRules{}) {
    setObjectName("ZdaniaForm");
    setFixedSize(kSize);
    setMouseTracking(true);
    m_look_up = new LabelLookUp(this, [this](const UniString& word) {
        if (m_services.links.look_up) m_services.links.look_up(word, 0);
    });
    for (int n = 1; n <= kSentenceTabs; ++n) {
        auto* tab = new TMImage(this);
        tab->setObjectName(QString("Image%1").arg(n));
        tab->setCursor(Qt::PointingHandCursor);
        tab->move(kTabLeft, kTabTops[static_cast<std::size_t>(n - 1)]);
        tab->resize(22, 23);
        connect(tab, &TMImage::clicked, this, [this, n] { enter_tab(n); });
        m_tabs[static_cast<std::size_t>(n - 1)] = tab;
    }
    build_tab_area();
    build_side_panel();
    m_statistics = std::make_unique<TForm25>(services.screen, this);
}

TZdaniaForm::~TZdaniaForm() = default;

void TZdaniaForm::build_tab_area() {
    const TMyImageList& buttons = m_services.screen.pictures;
    QFont course_font(QString::fromStdString(m_course.config.course_font.name));
    course_font.setPixelSize(19);
    m_info = make_label(this, "lbl_info", verdana_pixels(15, true), QRect(kInfoAt, QSize(843, 24)));
    m_info->installEventFilter(this);
    m_answer = make_label(this, "lbl_odp", course_font, kAnswer);
    m_sentence = make_label(this, "Lbl_1", course_font, kSentenceLine);
    m_translation = make_label(this, "lbl_2", verdana_pixels(17), kTranslationLine);
    for (TUniLabel* label : {m_info, m_answer, m_sentence, m_translation})
        m_look_up->watch(*label);

    m_typing = new QLineEdit(this);
    m_typing->setObjectName("Memo2");
    m_typing->setGeometry(kTyping);
    QFont typing_font = course_font;
    typing_font.setPixelSize(17);
    m_typing->setFont(typing_font);
    m_typing->hide();
    m_typing->installEventFilter(this);
    install_special_letters(m_typing, [this] { return m_course.config.course_variant; });
    m_font_panel = new TFcsFontPanel(this);
    m_font_panel->setObjectName("FontPanel");
    m_font_panel->setObiektEdit(m_typing);
    m_font_panel->move(kFontPanel.topLeft());
    m_font_panel->setJezyk(font_panel_language(m_course.config.course_variant));
    m_font_panel->hide();

    m_puzzle = new PuzzleArea(this);
    m_puzzle->set_hooks({
        .hovered = [this](int token, QPoint at) { puzzle_hovered(token, at); },
        .pressed = [this](int token, QPoint at,
                          Qt::MouseButton button) { puzzle_pressed(token, at, button); },
        .dragged = [this](QPoint at) { puzzle_dragged(at); },
        .released = [this](int token, QPoint at) { puzzle_released(token, at); },
    });
    m_hover = make_frame(this, "Shape2", QColor(40, 90, 170));
    m_hover->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_insert = make_frame(this, "shape1", QColor(200, 40, 40));
    m_insert->resize(kInsertionMark);
    m_insert->setFrameShape(QFrame::NoFrame);
    m_insert->setAutoFillBackground(true);
    QPalette mark = m_insert->palette();
    mark.setColor(QPalette::Window, QColor(200, 40, 40, 160));
    m_insert->setPalette(mark);
    m_insert->installEventFilter(this);
    m_dragged = make_label(this, "MLabel1", PuzzleArea::token_font(), QRect(0, 0, 300, 40));
    m_dragged->setAutoSize(true);
    m_dragged->setWordWrap(false);
    m_dragged->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_check = make_picture_button(this, buttons, button_picture::check, kCheckAt, "btn_sprawdz");
    m_reveal = make_picture_button(this, buttons, button_picture::sentence_reveal, kCheckAt,
                                   "btn_sprawdz_3");
    m_yes = make_picture_button(this, buttons, button_picture::yes, kYesAt, "btn_tak");
    m_no = make_picture_button(this, buttons, button_picture::no, kNoAt, "btn_nie");
    for (TTransparentButton* b : {m_check, m_reveal, m_yes, m_no})
        b->hide();
    connect(m_check, &TTransparentButton::clicked, this, &TZdaniaForm::btn_sprawdzClick);
    connect(m_reveal, &TTransparentButton::clicked, this, &TZdaniaForm::btn_sprawdz_3Click);
    connect(m_yes, &TTransparentButton::clicked, this, [this] { answer_translation(true); });
    connect(m_no, &TTransparentButton::clicked, this, [this] { answer_translation(false); });
}

void TZdaniaForm::build_side_panel() {
    const TMyImageList& buttons = m_services.screen.pictures;
    m_play = make_picture_button(this, buttons, button_picture::play, kPlayAt, "btn_play");
    connect(m_play, &TTransparentButton::clicked, this, &TZdaniaForm::play_sentence);
    m_record_button = new TMImage(this);
    m_record_button->setObjectName("K_Nagraj");
    m_record_button->move(kRecordAt);
    m_record_button->setCursor(Qt::PointingHandCursor);
    connect(m_record_button, &TMImage::mouseEntered, this, [this] {
        if (!m_record->recording()) m_record_button->setPicture(m_microphone_over);
    });
    connect(m_record_button, &TMImage::mouseLeft, this, [this] {
        if (!m_record->recording()) m_record_button->setPicture(m_microphone);
    });
    m_compare =
        make_picture_button(this, buttons, button_picture::compare, kCompareAt, "k_play_nagrane");
    m_compare->hide();
    connect(m_compare, &TTransparentButton::clicked, this, &TZdaniaForm::compare);
    m_analyser =
        make_picture_button(this, buttons, button_picture::analyser, kAnalyserAt, "btn_analizator");
    connect(m_analyser, &TTransparentButton::clicked, this, [this] {
        if (!m_session.has_sentence() || m_session.current().sound.empty()) return;
        m_services.screen.sound.stop_sound();
        if (m_services.links.analyser) m_services.links.analyser(m_session.current().sound);
    });
    m_dictionary = make_picture_button(this, buttons, button_picture::dictionary, kDictionaryAt,
                                       "btn_slownik");
    connect(m_dictionary, &TTransparentButton::clicked, this, [this] {
        if (m_services.links.dictionary) m_services.links.dictionary();
    });
    m_help = make_picture_button(this, buttons, button_picture::help, kHelpAt, "btn_help");
    connect(m_help, &TTransparentButton::clicked, this, [this] {
        const int tab = std::max(1, m_session.tab());
        m_services.screen.help.show_help_text(uni_widen("HH_") +
                                              m_course.texts.text(kFirstHelpText + tab - 1));
    });
    m_exit = make_picture_button(this, buttons, button_picture::exit, kExitAt, "btn_exit");
    connect(m_exit, &TTransparentButton::clicked, this, &TZdaniaForm::ask_to_leave);
    for (std::size_t k = 0; k < m_stats.size(); ++k) {
        auto* label = make_label(this, QString("L_Stat%1").arg(k + 1).toUtf8().constData(),
                                 verdana_pixels(13, true), QRect(kStatLeft, kStatTops[k], 44, 18));
        label->setWordWrap(false);
        label->show();
        m_stats[k] = label;
    }

    m_record = new RecordHold(
        *m_record_button, m_services.recorder_a, sentence_building_caller(m_course.config),
        {.show_recording =
             [this](bool on) {
                 m_record_button->setPicture(on ? m_microphone_on : m_microphone);
                 if (on) {
                     m_recorded = false;
                     m_compare->hide();
                 }
             },
         .stop_playback = [this] { m_services.screen.sound.stop_sound(); },
         .accepted =
             [this](const RecordingTake&) {
                 m_recorded = true;
                 m_compare->show();
                 compare();
             },
         .show_text =
             [this](int text) {
                 m_recorded = false;
                 m_compare->hide();
                 m_services.screen.messages.show_message(m_course.texts.text(text));
             }});
}

void TZdaniaForm::load_pictures() {
    const Config& config = m_course.config;
    for (int n = 1; n <= kSentenceTabs; ++n) {
        const std::string name = "but_r\\zakl\\dial_" + std::to_string(n);
        m_tab_pictures[static_cast<std::size_t>(n - 1)] = {
            load_masked_picture(config.course_path(name + ".bmp")),
            load_masked_picture(config.course_path(name + "a.bmp"))};
        tab(n).setToolTip(hint_text(m_course, kFirstTabHint + n - 1));
    }
    m_panel =
        QImage(QString::fromStdString(resolve_path(config.course_path("gfx_r\\pod_pasek.bmp"))));
    const RecordPictures record = RecordPictures::load(config);
    m_microphone = record.microphone;
    m_microphone_over = record.microphone_over;
    m_microphone_on = record.microphone_on;
    m_record_button->setPicture(m_microphone);
    m_play->setToolTip(hint_text(m_course, kPlayHint));
    m_record_button->setToolTip(hint_text(m_course, kRecordHint));
    m_compare->setToolTip(hint_text(m_course, kCompareHint));
    m_analyser->setToolTip(hint_text(m_course, kAnalyserHint));
    m_dictionary->setToolTip(hint_text(m_course, kDictionaryHint));
    m_record->set_caller(sentence_building_caller(config));
    // One seed for the screen's opening; the tabs' shuffles and F4 draw on from it.
    m_services.screen.random.reseed();
    m_background_number = m_services.screen.random.below(9) + 1;
    new_background(true);
}

void TZdaniaForm::new_background(bool fallback) {
    const Config& config = m_course.config;
    std::string file =
        config.media_root + "Zdania\\Zdania" + std::to_string(m_background_number) + ".jpg";
    if (fallback && !path_exists(file)) file = config.media_root + "Zdania\\bitmap_0.jpg";
    m_background_file = file;
    m_background = QImage(QString::fromStdString(resolve_path(file)));
    update();
}

DictationRules TZdaniaForm::dictation_rules() const {
    const Settings& settings = m_services.screen.settings;
    return {.letter_case = settings.letter_case,
            .punctuation = settings.punctuation,
            .course_variant = m_course.config.course_variant};
}

void TZdaniaForm::open_sentences(int section, int tab) {
    const Config& config = m_course.config;
    m_item = "zda_" + std::to_string(section);
    m_session.set_rules(dictation_rules());
    m_session.open(section_sentences(m_course.tables, section, config.media_root));
    load_pictures();
    const bool allowed =
        !m_services.links.dictionary_allowed || m_services.links.dictionary_allowed();
    m_dictionary->setVisible(allowed);
    this->tab(3).setVisible(
        !(config.course_variant == 1 && config.language_number == kGermanInterface));
    setWindowTitle(cp1250_to_qstring(config.window_caption));
    centre_and_show(*this);
    // Shown, the button has its picture's size: a course whose analyser picture is
    // wider than the room at the right edge still shows all of it.
    m_analyser->move(std::min(kAnalyserAt.x(), kSize.width() - m_analyser->width()),
                     kAnalyserAt.y());
    switch_tab(std::clamp(tab, 1, kSentenceTabs));
}

void TZdaniaForm::enter_tab(int tab) {
    if (tab == m_session.tab()) return;
    switch_tab(tab);
}

void TZdaniaForm::switch_tab(int tab) {
    if (m_record->recording()) m_record->release();
    m_services.screen.sound.stop_sound();
    const std::optional<SentenceReport> left = m_session.enter_tab(tab);
    if (left) report(*left, false);
    for (int n = 1; n <= kSentenceTabs; ++n) {
        const TabPictures& pictures = m_tab_pictures[static_cast<std::size_t>(n - 1)];
        TMImage& t = this->tab(n);
        t.setPicture(n == m_session.tab() ? pictures.open : pictures.closed);
        if (t.size().isEmpty()) t.resize(22, 23);
    }
    show_statistics_figures();
    present();
}

void TZdaniaForm::show_statistics_figures() {
    const SentenceFigures f = m_session.figures();
    const std::array<int, 4> values = {f.right, f.wrong, f.percent, f.left};
    for (std::size_t k = 0; k < values.size(); ++k)
        m_stats[k]->setCaptionNormal(uni_widen(std::to_string(values[k])));
}

QString TZdaniaForm::statistic(int n) const {
    return uni_to_qstring(m_stats[static_cast<std::size_t>(n - 1)]->captionNormal());
}

void TZdaniaForm::present() {
    if (m_record->recording()) m_record->release();
    m_recorded = false;
    m_dragging = false;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_compare, m_answer, m_yes, m_no, m_reveal, m_check, m_typing, m_font_panel, m_puzzle,
             m_sentence, m_translation, m_hover, m_insert, m_dragged})
        w->hide();
    const int tab = m_session.tab();
    set_text_colour(*m_info, Qt::black);
    m_info->setCaptionNormal(m_course.texts.text(tab == 2   ? kDictationInstruction
                                                 : tab == 1 ? kPuzzleInstruction
                                                            : kTranslationInstruction));
    m_info->show();
    setFocus();
    if (!m_session.has_sentence()) return;
    const SentenceItem& item = m_session.current();
    switch (tab) {
    case 1:
        refresh_puzzle();
        m_puzzle->show();
        m_check->show();
        break;
    case 2:
        m_typing->clear();
        m_typing->setMaxLength(static_cast<int>(item.sentence.size()) + 25);
        m_typing->show();
        m_font_panel->show();
        if (isVisible()) m_typing->setFocus();
        m_check->show();
        break;
    default:
        m_sentence->setCaptionNormal(item.sentence);
        m_translation->setCaptionNormal(item.translation);
        m_reveal->show();
        break;
    }
    play_sentence();
}

void TZdaniaForm::refresh_puzzle() {
    m_puzzle->set_tokens(m_session.tokens(), m_session.picked());
}

void TZdaniaForm::play_sentence() {
    if (!m_session.has_sentence()) return;
    const std::string& sound = m_session.current().sound;
    if (!sound.empty()) m_services.screen.sound.play_sound_quiet(sound, false);
}

void TZdaniaForm::compare() {
    if (!m_recorded) return;
    SoundService& sound = m_services.screen.sound;
    sound.play_sound(m_record->caller().target, true);
    play_sentence();
}

void TZdaniaForm::btn_sprawdzClick() {
    if (!m_check->isVisible()) return;
    if (m_session.answered()) {
        go_on();
        return;
    }
    const bool judged = m_session.tab() == 1
                            ? m_session.check_puzzle()
                            : m_session.check_dictation(qstring_to_uni(m_typing->text()));
    if (!judged) return;
    show_judgment();
}

void TZdaniaForm::show_judgment() {
    const bool right = m_session.verdict() == SentenceVerdict::right;
    const int tab = m_session.tab();
    const int text = tab == 1 ? (right ? kPuzzleRight : kPuzzleWrong)
                              : (right ? kDictationRight : kDictationWrong);
    set_text_colour(*m_info, right ? QColor(Qt::black) : kWrongColour);
    m_info->setCaptionNormal(m_course.texts.text(text));
    m_answer->setCaptionNormal(m_session.model_answer());
    m_answer->show();
    if (tab == 1) {
        m_translation->setCaptionNormal(m_session.current().translation);
        m_translation->show();
        m_puzzle->hide();
        m_hover->hide();
        m_insert->hide();
        m_dragged->hide();
    } else {
        m_typing->hide();
        m_font_panel->hide();
        setFocus();
    }
    after_answer();
    if (!right && m_services.links.take_sentence_notice && m_services.links.take_sentence_notice())
        m_services.screen.messages.show_message(m_course.texts.text(kSentenceNotice));
}

void TZdaniaForm::after_answer() {
    show_statistics_figures();
}

void TZdaniaForm::btn_sprawdz_3Click() {
    if (!m_reveal->isVisible() || !m_session.reveal()) return;
    m_reveal->hide();
    m_sentence->show();
    m_translation->show();
    m_yes->show();
    m_no->show();
}

void TZdaniaForm::answer_translation(bool understood) {
    if (!m_yes->isVisible() || !m_session.answer_translation(understood)) return;
    m_yes->hide();
    m_no->hide();
    after_answer();
    go_on();
}

void TZdaniaForm::go_on() {
    if (m_session.next_sentence()) {
        present();
        return;
    }
    m_check->hide();
    m_reveal->hide();
    m_services.screen.sound.stop_sound();
    const SentenceFigures f = m_session.figures();
    const int choice = m_statistics->ask(
        {.right = f.right, .wrong = f.wrong, .percent = f.percent, .count = m_session.size()},
        true);
    if (choice == TForm25::kLeave) close_screen();
}

void TZdaniaForm::ask_to_leave() {
    if (!m_session.acted()) {
        close_screen();
        return;
    }
    m_check->hide();
    if (m_record->recording()) m_record->release();
    const SentenceFigures f = m_session.figures();
    const int choice = m_statistics->ask(
        {.right = f.right, .wrong = f.wrong, .percent = f.percent, .count = m_session.size()},
        true);
    if (choice == TForm25::kLeave) {
        close_screen();
        return;
    }
    // Staying: the button comes back where the sentence still waits for it.
    const bool waiting = m_session.has_sentence() && !m_session.completed() && m_session.tab() != 3;
    m_check->setVisible(waiting);
}

void TZdaniaForm::leave() {
    ask_to_leave();
}

void TZdaniaForm::report(const SentenceReport& report, bool with_repetition) {
    if (!m_services.links.record) return;
    m_services.links.record({.item = m_item,
                             .kind = report.kind,
                             .key = 0,
                             .score = report.score,
                             .completed = report.completed,
                             .task_id = 0,
                             .tab = report.tab,
                             .repetition = with_repetition});
}

void TZdaniaForm::close_screen() {
    if (m_record->recording()) m_record->release();
    m_services.screen.sound.stop_sound();
    if (const std::optional<SentenceReport> last = m_session.closing_report()) report(*last, true);
    // Reopening starts from a fresh tab, whichever it is.
    m_session.open({});
    m_services.answer_popup.hide();
    hide();
    m_background = {};
    m_panel = {};
    if (m_services.links.closed) m_services.links.closed();
}

void TZdaniaForm::puzzle_hovered(int token, QPoint) {
    if (m_dragging) return;
    const bool word = token > 0 && token < static_cast<int>(m_session.tokens().size());
    if (m_session.picked() > 0 && !m_services.screen.settings.sentences_drag_drop) {
        m_hover->hide();
        show_insertion_mark(token);
        return;
    }
    if (!word) {
        m_hover->hide();
        m_puzzle->setCursor(Qt::ArrowCursor);
        return;
    }
    const QRect box = m_puzzle->box(token).translated(m_puzzle->pos());
    m_hover->setGeometry(box.left() - 3, box.top(), box.width() + 5, box.height() + 2);
    m_hover->show();
    m_hover->raise();
    m_puzzle->setCursor(Qt::PointingHandCursor);
}

void TZdaniaForm::show_insertion_mark(int token) {
    if (token <= 0) {
        m_insert->hide();
        m_insert->setProperty("token", 0);
        return;
    }
    const QRect box = m_puzzle->box(token).translated(m_puzzle->pos());
    m_insert->move(box.left() - 9, box.top() - 1);
    m_insert->setProperty("token", token);
    m_insert->show();
    m_insert->raise();
}

void TZdaniaForm::puzzle_pressed(int token, QPoint at, Qt::MouseButton button) {
    const int words = static_cast<int>(m_session.tokens().size()) - 1;
    if (button == Qt::RightButton) {
        if (token >= 1 && token <= words && m_services.links.look_up)
            m_services.links.look_up(m_session.tokens()[static_cast<std::size_t>(token - 1)], 0);
        return;
    }
    if (m_services.screen.settings.sentences_drag_drop) {
        if (token < 1 || token > words || !m_session.pick(token)) return;
        m_dragging = true;
        m_hover->hide();
        m_dragged->setCaptionNormal(m_session.tokens()[static_cast<std::size_t>(token - 1)]);
        m_dragged->move(m_puzzle->pos() + at + kDraggedOffset);
        m_dragged->show();
        m_dragged->raise();
        refresh_puzzle();
        return;
    }
    // Click and place: the first click picks a word, the next one puts it before a token.
    if (button != Qt::LeftButton) return;
    if (m_session.picked() == 0) {
        if (token >= 1 && token <= words && m_session.pick(token)) {
            m_hover->hide();
            refresh_puzzle();
        }
        return;
    }
    if (token < 1) return;
    m_session.place(token);
    m_insert->hide();
    refresh_puzzle();
}

void TZdaniaForm::puzzle_dragged(QPoint at) {
    if (!m_dragging) return;
    m_dragged->move(m_puzzle->pos() + at + kDraggedOffset);
    show_insertion_mark(m_puzzle->token_at(at));
}

void TZdaniaForm::puzzle_released(int token, QPoint) {
    if (!m_dragging) return;
    m_dragging = false;
    if (token > 0)
        m_session.place(token);
    else
        m_session.drop_pick();
    m_insert->hide();
    m_dragged->hide();
    refresh_puzzle();
}

void TZdaniaForm::show_answer_popup() {
    show_learner_answer(m_services.answer_popup, m_session.learner_answer());
}

bool TZdaniaForm::handle_key(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Swallowed always: one Enter judges once, whichever widget has the focus.
        if (m_check->isVisible())
            btn_sprawdzClick();
        else if (m_reveal->isVisible())
            btn_sprawdz_3Click();
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
        if (!m_yes->isVisible()) return false;
        answer_translation(key == Qt::Key_1);
        return true;
    case Qt::Key_Escape:
        ask_to_leave();
        return true;
    case Qt::Key_F1:
        m_services.screen.help.open_help_page(kHelpPage);
        return true;
    case Qt::Key_F4:
        m_background_number = m_background_number % kBackgrounds + 1;
        new_background(false);
        return true;
    case Qt::Key_F5:
        show_answer_popup();
        return true;
    default:
        return false;
    }
}

void TZdaniaForm::keyPressEvent(QKeyEvent* event) {
    if (!handle_key(event->key())) QWidget::keyPressEvent(event);
}

void TZdaniaForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The background: a pick is dropped, and the sentence is heard again.
    if (m_session.picked() > 0 && !m_dragging) {
        m_session.drop_pick();
        m_insert->hide();
        refresh_puzzle();
    }
    if (event->position().x() < kTabLeft) play_sentence();
}

bool TZdaniaForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_typing && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool window_key = key == Qt::Key_Return || key == Qt::Key_Enter ||
                                key == Qt::Key_Escape || key == Qt::Key_F1 || key == Qt::Key_F4 ||
                                key == Qt::Key_F5;
        if (window_key) return handle_key(key);
        m_session.set_acted();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_insert) {
            const int token = m_insert->property("token").toInt();
            if (m_session.picked() > 0 && token > 0) {
                m_session.place(token);
                m_insert->hide();
                refresh_puzzle();
            }
            return true;
        }
        if (watched == m_info && m_session.answered() && !m_session.learner_answer().empty()) {
            show_answer_popup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TZdaniaForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_background.isNull()) painter.drawImage(QPoint(0, 0), m_background);
    if (!m_panel.isNull()) painter.drawImage(QPoint(924, 0), m_panel);
}

} // namespace vimo
