#pragma once
// The two reading screens without tasks: TTekstOpisForm shows a curiosity text of
// kurs.fre with its recording in the multimedia window, TListyForm a model letter's
// page with its tips, its glossary note and printing. Both record the item as done
// whenever they close.

#include "exercises/stand_alone/curiosity.h"
#include "exercises/stand_alone/stand_alone_services.h"
#include "html/printing.h"
#include "navigation/open_item.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace vimo {

class HtmlViewer;
class TFCSImage1;
class TTransparentButton;

// DXRamka: the curiosity text, painted word by word and scrolled a line at a time.
class CuriosityBox : public QWidget {
    Q_OBJECT
public:
    static constexpr QRect kPlace{50, 150, 615, 559};

    explicit CuriosityBox(QWidget* parent, std::function<void(const std::string&)> look_up);
    static QFont word_font(bool bold, bool italic);
    void set_words(std::vector<std::string> words);
    void set_scroll(int lines);
    int scroll() const { return m_scroll; }
    // The lines the text can scroll, known from its layout.
    int scroll_range() const;
    CuriosityLayout layout() const;
    // The painted word at a point, without its trailing space; empty when none.
    std::string word_at(QPoint at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<std::string> m_words;
    int m_scroll = 0;
    std::function<void(const std::string&)> m_look_up;
};

class TTekstOpisForm : public QWidget, public ItemScreens {
    Q_OBJECT
public:
    static constexpr QSize kSize{1024, 768};
    static constexpr int kBackgrounds = 4;

    explicit TTekstOpisForm(StandAloneServices& services, QWidget* parent = nullptr);

    void open_curiosity(int entry) override;
    void scroll_by(int lines);
    void leave();

    int curiosity() const { return m_curiosity; }
    CuriosityBox& text() { return *m_text; }
    TFCSImage1& up_arrow() { return *m_up; }
    TFCSImage1& down_arrow() { return *m_down; }
    TTransparentButton& glossary_button() { return *m_glossary; }
    const std::string& background_file() const { return m_background_file; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void new_background();
    void sync_arrows();

    StandAloneServices& m_services;
    const CourseState& m_course;
    std::string m_item;
    int m_curiosity = 0;
    QImage m_background;
    std::string m_background_file;
    QImage m_panel;
    QLabel* m_instruction = nullptr;
    CuriosityBox* m_text = nullptr;
    TFCSImage1* m_up = nullptr;
    TFCSImage1* m_down = nullptr;
    TTransparentButton* m_glossary = nullptr;
    TTransparentButton* m_dictionary = nullptr;
    TTransparentButton* m_exit = nullptr;
    TTransparentButton* m_help = nullptr;
};

class TListyForm : public QWidget, public ItemScreens {
    Q_OBJECT
public:
    static constexpr QSize kSize{1024, 768};

    explicit TListyForm(StandAloneServices& services, QWidget* parent = nullptr);
    ~TListyForm() override;

    void open_letter(const std::string& item, const std::string& page, int parameter) override;
    void print_letter();
    void leave();
    // Where the printout goes: the print dialog by default.
    void set_printer_provider(PrinterProvider provider) { m_printer = std::move(provider); }

    HtmlViewer& viewer() { return *m_html; }
    const std::string& page() const { return m_page; }
    TTransparentButton& tips_button() { return *m_tips; }
    TTransparentButton& glossary_button() { return *m_glossary; }
    TTransparentButton& print_button() { return *m_print; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StandAloneServices& m_services;
    const CourseState& m_course;
    std::string m_item;
    std::string m_page;
    int m_glossary_number = 0;
    QImage m_background;
    PrinterProvider m_printer;
    HtmlViewer* m_html = nullptr;
    TTransparentButton* m_tips = nullptr;
    TTransparentButton* m_glossary = nullptr;
    TTransparentButton* m_print = nullptr;
    TTransparentButton* m_dictionary = nullptr;
    TTransparentButton* m_exit = nullptr;
    TTransparentButton* m_help = nullptr;
};

} // namespace vimo
