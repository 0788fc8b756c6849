#pragma once
// TRozumienieForm: listening comprehension with pictures. The item's recording plays,
// three pictures stand side by side and the learner clicks (or types 1, 2 or 3) the one
// that matches; marks, the item's texts once it is finished, and the next button turn
// the engine's state into the screen. Closing reports the exercise and shows the
// statistics window.

#include "exercises/stand_alone/listening.h"
#include "exercises/stand_alone/stand_alone_services.h"
#include "navigation/open_item.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

namespace vimo {

class LabelLookUp;
class TForm25;
class TMImage;
class TTransparentButton;
class TUniLabel;

// img_1 .. img_3: an answer picture centred in its fixed box; clicked on a left click.
class ListeningPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit ListeningPictureBox(QWidget* parent);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    bool m_left_down = false;
};

class TRozumienieForm : public QWidget, public ItemScreens {
    Q_OBJECT
public:
    static constexpr QSize kSize{1024, 768};
    static constexpr std::array<QPoint, 3> kPictureAt = {QPoint{141, 72}, QPoint{421, 72},
                                                         QPoint{699, 72}};
    static constexpr QSize kPictureSize{160, 200};
    static constexpr QSize kMarkSize{40, 40};
    static constexpr int kPauseMs = 1500;
    static constexpr const char* kHelpPage = "Htm_r\\h_comp.html#rozumienie";

    explicit TRozumienieForm(StandAloneServices& services, QWidget* parent = nullptr);
    ~TRozumienieForm() override;

    // entry: the number (from 1) of the catalogue entry whose id list names the
    // items. An exercise with more ids than it takes, or without any item, is refused
    // with a message and the screen is not shown.
    void open_listening(int entry) override;

    // The exercise on view, or nullptr while none is open.
    const ListeningExercise* exercise() const { return m_exercise.get(); }
    // lbl_koniec: leaves at once.
    void leave();

    ListeningPictureBox& picture(int k) { return *m_pictures[static_cast<std::size_t>(k - 1)]; }
    TMImage& right_mark() { return *m_right_mark; }
    TMImage& wrong_mark() { return *m_wrong_mark; }
    TUniLabel& instruction() { return *m_instruction; }
    TUniLabel& polish_text() { return *m_polish; }
    TUniLabel& foreign_text() { return *m_foreign; }
    TTransparentButton& next_button() { return *m_next; }
    TTransparentButton& play_button() { return *m_play; }
    TTransparentButton& analyser_button() { return *m_analyser; }
    TTransparentButton& exit_button() { return *m_exit; }
    TTransparentButton& help_button() { return *m_help; }
    TForm25& statistics() { return *m_statistics; }
    // The background picture file shown.
    const std::string& background_file() const { return m_background_file; }
    // The picture file shown in img_k, as the course names it.
    const std::string& picture_file(int k) const {
        return m_picture_files[static_cast<std::size_t>(k - 1)];
    }
    // Whether the wrong click's pause is running.
    bool pausing() const { return m_pausing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose_background();
    void show_item();
    void picture_clicked(int k);
    void next_clicked();
    void play_recording();
    std::string recording_path() const;
    void close_screen();
    void refuse(const std::string& message);

    StandAloneServices& m_services;
    const CourseState& m_course;
    std::string m_item;
    std::unique_ptr<ListeningExercise> m_exercise;
    std::unique_ptr<TForm25> m_statistics;

    QImage m_background;
    std::string m_background_file;
    std::array<ListeningPictureBox*, 3> m_pictures{};
    std::array<std::string, 3> m_picture_files;
    TMImage* m_right_mark = nullptr; // shape1
    TMImage* m_wrong_mark = nullptr; // shape2
    TUniLabel* m_instruction = nullptr;
    TUniLabel* m_polish = nullptr;
    TUniLabel* m_foreign = nullptr;
    TTransparentButton* m_next = nullptr;
    TTransparentButton* m_play = nullptr;
    TTransparentButton* m_analyser = nullptr;
    TTransparentButton* m_exit = nullptr;
    TTransparentButton* m_help = nullptr;
    LabelLookUp* m_look_up = nullptr;
    bool m_pausing = false;
};

} // namespace vimo
