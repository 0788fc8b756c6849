#pragma once
// The stand-alone screens' tests click their picture buttons: every strip of the shared
// list, 25 by 25, in the course's language folder 0, loaded into buttons.

#include "controls/MyImageList.h"
#include "controls/button_pictures.h"
#include "controls/picture_fixtures.h"

#include <gtest/gtest.h>

namespace vimo::test {

inline void load_test_buttons(const TempCourse& course, TMyImageList& buttons) {
    course.make_folder("Lang_r/0/but_r");
    for (int n = 0; n < button_picture::kButtonPictureCount; ++n) {
        ASSERT_TRUE(save_picture(course, "Lang_r/0/but_r/" + std::to_string(n) + ".bmp",
                                 make_strip(25, 25, 2)));
    }
    load_button_pictures(buttons, course.path("Lang_r/0/"));
}

} // namespace vimo::test
