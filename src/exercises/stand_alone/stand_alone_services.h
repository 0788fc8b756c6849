#pragma once
// What the stand-alone exercise screens are made with besides the services every
// exercise screen shares: the two voice recorders, the answer popup, and the program's
// side of a result, the dictionary and leaving.

#include "exercises/stand_alone/item_result.h"
#include "exercises/tasks/screen_services.h"
#include "exercises/tasks/text_painter.h"

#include <functional>
#include <string>

namespace vimo {

class Recorder;
class TForm6;

struct StandAloneLinks {
    // Stores a result of the open item and saves the learner's files.
    std::function<void(const ItemResult& result)> record;
    // The screen closed: the screen underneath shows the new marks.
    std::function<void()> closed;
    DictionaryOpen look_up;           // a right-clicked word
    std::function<void()> dictionary; // the dictionary button: the full window
    // The analyser window on a model recording (a course path); it waits until closed.
    std::function<void(const std::string& model)> analyser;
    // Whether the sentence screen shows its dictionary button (the school server may
    // withhold it); unset: shown.
    std::function<bool()> dictionary_allowed;
    // The learner's one-time notice of the sentence screen: true the first time it is
    // asked, which also clears it.
    std::function<bool()> take_sentence_notice;
    // A recording (a course path) in the multimedia window, where the learner plays it,
    // and closing that window.
    std::function<void(const std::string& file)> open_recording;
    std::function<void()> close_media;
    // Glossary note number in the information window, modally (an empty text for a
    // number without a note).
    std::function<void(int number)> glossary;
    // A course page (a course path) in the reading window over a background picture,
    // modally.
    std::function<void(const std::string& page, const std::string& background)> read_page;
};

struct StandAloneServices {
    ScreenServices& screen;
    Recorder& recorder_a; // tells the learner of each failing step
    Recorder& recorder_b; // silent
    TForm6& answer_popup; // "Twoja odpowiedź"
    StandAloneLinks links;
};

} // namespace vimo
