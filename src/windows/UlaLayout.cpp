#include "windows/Ula.h"

namespace setup {

namespace {

using namespace ui;
using namespace ui::layout;

// The second line receives the program's name when the window is created.
constexpr char AgreementText[] = " End User Agreement for :-\n"
                                 "\n"
                                 "Please read this agreement carefully before you\n"
                                 "install the program. By installing it you accept\n"
                                 "its terms.\n"
                                 "\n"
                                 "1. Licence. You may install and use the program\n"
                                 "on your own computers for evaluation and, once\n"
                                 "you have registered it, for as long as you like.\n"
                                 "\n"
                                 "2. Copies. You may copy the unchanged package\n"
                                 "and give it to others, provided that you charge\n"
                                 "nothing for it and keep every file in it.\n"
                                 "\n"
                                 "3. Restrictions. You may not change, rent or sell\n"
                                 "the program, nor remove its notices.\n"
                                 "\n"
                                 "4. No warranty. The program is provided as it is,\n"
                                 "without any warranty of any kind. The whole risk\n"
                                 "as to its quality and performance is yours.\n"
                                 "\n"
                                 "5. Limitation of liability. In no event shall the\n"
                                 "authors be liable for any damage arising from the\n"
                                 "use of the program or the inability to use it.\n"
                                 "\n"
                                 "6. Termination. This licence ends if you break\n"
                                 "its terms; you must then delete every copy.\n"
                                 "\n"
                                 "7. Law. This agreement is governed by the law of\n"
                                 "the country where the authors live.\n"
                                 "\n"
                                 "If you agree, press \"I Agree\" to go on. If you do\n"
                                 "not, press \"I Do Not Agree\" to leave the\n"
                                 "installation.";

// The last paragraph of the terms quotes the captions of both buttons, so a caption changed here
// must change there as well. The ampersand is not shown: it marks the letter that presses the
// button from the keyboard, A for Agree and D for Disagree, and the two must differ.
constexpr ControlLayout Controls[] = {
    label("UserAg").at(72, 8).showing("User Agreement").inFont(Font{"Times New Roman", 24, true, true}),
    memo("Agreement")
        .at(16, 48)
        .sized(305, 241)
        .showing(AgreementText)
        .styled(style::VerticalScrollBar | style::WordWrap | style::ReadOnly)
        .onBackground(Color::Silver),
    button("Agree").at(72, 312).sized(91, 25).showing("I &Agree >"),
    button("Disagree").at(168, 312).sized(89, 25).showing("I &Do Not Agree"),
};

// UserAg is a label and takes no focus, so it is left out. Each name here must be one from
// Controls.
constexpr const char* FocusOrder[] = {"Agreement", "Agree", "Disagree"};

// Enter agrees. Escape presses Disagree rather than closing the window, so its handler still asks
// before the user leaves.
constexpr FormLayout Layout = form("ULAform")
                                  .titled("Agreement")
                                  .clientSize(335, 348)
                                  .borderIcons(BorderIcons::MinMaxOnly)
                                  .inFont(Font{"MS Sans Serif", 11})
                                  .holding(Controls)
                                  .focusOrder(FocusOrder)
                                  .pressedByEnter("Agree")
                                  .pressedByEscape("Disagree");

}  // namespace

const ui::FormLayout& ulaformLayout()
{
    // Layout has static storage, so the reference stays valid for as long as the program runs.
    return Layout;
}

}  // namespace setup
