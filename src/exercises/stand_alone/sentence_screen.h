#pragma once
// TZdaniaForm: the sentence screen. One sentence section in three tabs (the puzzle of
// shuffled words, dictation, translation), the learner's recording compared with the
// sentence, the speech analyser and the dictionary. It turns clicks and keys into
// calls of the sentence engine and paints its state.

#include "exercises/stand_alone/sentences.h"
#include "exercises/stand_alone/stand_alone_services.h"
#include "navigation/open_item.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLineEdit;

namespace vimo {

class LabelLookUp;
class RecordHold;
class TFcsFontPanel;
class TForm25;
class TMImage;
class TTransparentButton;
class TUniLabel;

// pb_tresc: the puzzle's words, painted in a row that wraps. It reports the token
// under the pointer and the presses and releases on it; the screen decides.
class PuzzleArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 601;

    struct Hooks {
        std::function<void(int token, QPoint at)> hovered; // token 0: none
        std::function<void(int token, QPoint at, Qt::MouseButton button)> pressed;
        std::function<void(QPoint at)> dragged; // the button held, in area coordinates
        std::function<void(int token, QPoint at)> released;
    };

    explicit PuzzleArea(QWidget* parent);
    static QFont token_font();
    void set_hooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void set_tokens(const std::vector<UniString>& tokens, int picked);
    const std::vector<PuzzleBox>& boxes() const { return m_boxes; }
    // The token box's rectangle in the area, 1-based.
    QRect box(int token) const;
    int token_at(QPoint at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::vector<UniString> m_tokens;
    std::vector<PuzzleBox> m_boxes;
    int m_picked = 0;
    bool m_held = false;
    Hooks m_hooks;
};

class TZdaniaForm : public QWidget, public ItemScreens {
    Q_OBJECT
public:
    static constexpr QSize kSize{1024, 768};
    static constexpr int kBackgrounds = 10;

    explicit TZdaniaForm(StandAloneServices& services, QWidget* parent = nullptr);
    ~TZdaniaForm() override;

    void open_sentences(int section, int tab) override;

    const SentenceSession& session() const { return m_session; }
    void enter_tab(int tab);
    void btn_sprawdzClick();
    void btn_sprawdz_3Click();
    void answer_translation(bool understood);
    void play_sentence();
    void compare();
    void leave();

    TMImage& tab(int n) { return *m_tabs[static_cast<std::size_t>(n - 1)]; }
    TUniLabel& instruction() { return *m_info; }
    TUniLabel& model_answer() { return *m_answer; }
    TUniLabel& sentence_line() { return *m_sentence; }
    TUniLabel& translation_line() { return *m_translation; }
    QLineEdit& typing_field() { return *m_typing; }
    TFcsFontPanel& font_panel() { return *m_font_panel; }
    PuzzleArea& puzzle() { return *m_puzzle; }
    TUniLabel& dragged_word() { return *m_dragged; }
    QFrame& hover_frame() { return *m_hover; }
    QFrame& insertion_mark() { return *m_insert; }
    TTransparentButton& check_button() { return *m_check; }
    TTransparentButton& reveal_button() { return *m_reveal; }
    TTransparentButton& yes_button() { return *m_yes; }
    TTransparentButton& no_button() { return *m_no; }
    TTransparentButton& dictionary_button() { return *m_dictionary; }
    TTransparentButton& analyser_button() { return *m_analyser; }
    TTransparentButton& compare_button() { return *m_compare; }
    TMImage& record_button() { return *m_record_button; }
    RecordHold& record_hold() { return *m_record; }
    TForm25& statistics() { return *m_statistics; }
    // L_Stat1 to L_Stat4.
    QString statistic(int n) const;
    const std::string& background_file() const { return m_background_file; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_tab_area();
    void build_side_panel();
    void load_pictures();
    void new_background(bool fallback);
    void switch_tab(int tab);
    void present();
    void show_judgment();
    void show_statistics_figures();
    void after_answer();
    void go_on();
    void ask_to_leave();
    bool handle_key(int key);
    void show_answer_popup();
    void report(const SentenceReport& report, bool with_repetition);
    void close_screen();
    void puzzle_hovered(int token, QPoint at);
    void puzzle_pressed(int token, QPoint at, Qt::MouseButton button);
    void puzzle_dragged(QPoint at);
    void puzzle_released(int token, QPoint at);
    void show_insertion_mark(int token);
    void refresh_puzzle();
    void recording_ended();
    DictationRules dictation_rules() const;

    StandAloneServices& m_services;
    const CourseState& m_course;
    SentenceSession m_session;
    std::string m_item;
    bool m_dragging = false;

    QImage m_background;
    std::string m_background_file;
    int m_background_number = 1;
    QImage m_panel;
    struct TabPictures {
        QImage closed;
        QImage open;
    };
    std::array<TabPictures, kSentenceTabs> m_tab_pictures{};
    std::array<TMImage*, kSentenceTabs> m_tabs{};
    TUniLabel* m_info = nullptr;
    TUniLabel* m_answer = nullptr;
    QLineEdit* m_typing = nullptr;
    TFcsFontPanel* m_font_panel = nullptr;
    PuzzleArea* m_puzzle = nullptr;
    TUniLabel* m_sentence = nullptr;
    TUniLabel* m_translation = nullptr;
    QFrame* m_hover = nullptr;
    QFrame* m_insert = nullptr;
    TUniLabel* m_dragged = nullptr;
    TTransparentButton* m_check = nullptr;
    TTransparentButton* m_reveal = nullptr;
    TTransparentButton* m_yes = nullptr;
    TTransparentButton* m_no = nullptr;
    TTransparentButton* m_play = nullptr;
    TMImage* m_record_button = nullptr;
    TTransparentButton* m_compare = nullptr;
    TTransparentButton* m_analyser = nullptr;
    TTransparentButton* m_dictionary = nullptr;
    TTransparentButton* m_help = nullptr;
    TTransparentButton* m_exit = nullptr;
    std::array<TUniLabel*, 4> m_stats{};
    LabelLookUp* m_look_up = nullptr;
    RecordHold* m_record = nullptr;
    std::unique_ptr<TForm25> m_statistics;
    QImage m_microphone;
    QImage m_microphone_over;
    QImage m_microphone_on;
    bool m_recorded = false;
};

} // namespace vimo
