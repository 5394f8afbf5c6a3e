/*
 * Sends keys to a small dialog and checks where the focus goes, which button is pressed and what
 * reaches the clipboard. The fixture shows the form at once, so each test starts with the focus on
 * Text. Button handlers add their names to a shared list, and focusAfter moves the focus and
 * reports each stop. The result of pressKey tells whether the form dealt with the key.
 */
#include "UiFixture.h"

#include "ui/DirectoryList.h"
#include "ui/Memo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// A dialog as the installer's are: a text box first in the focus order, a list that takes Enter
// itself, and an accepting and a refusing button, pressed by Enter and Esc.
ui::FormLayout keyedLayout()
{
    using namespace ui;
    using namespace ui::layout;
    // Static, so that the arrays outlast this function and the returned layout may refer to them.
    static constexpr ControlLayout controls[] = {
        memo("Text").sized(100, 40).showing("one\ntwo").styled(style::ReadOnly),
        directoryList("List").at(0, 40).sized(100, 100).tiedTo("Path"),
        label("Path").at(0, 140).sized(66, 0),
        button("Accept").at(0, 160).sized(75, 25).showing("&Accept"),
        button("Refuse").at(80, 160).sized(75, 25).showing("&Refuse"),
    };
    // Path is left out because a label takes no input, so Tab comes back to its start after four
    // steps.
    static constexpr const char* focusOrder[] = {"Text", "List", "Accept", "Refuse"};
    return form("Keyed")
        .clientSize(200, 200)
        .inFont(Font{"MS Sans Serif", 11})
        .holding(controls)
        .focusOrder(focusOrder)
        .pressedByEnter("Accept")
        .pressedByEscape("Refuse");
}

class FormKeysTest : public ::testing::Test {
protected:
    // The members declared below are already built when this body runs. Showing the form is what
    // puts the focus on Text, the first name in the focus order.
    FormKeysTest()
    {
        form.control<ui::Button>("Accept").OnClick = [this] { pressed.push_back("Accept"); };
        form.control<ui::Button>("Refuse").OnClick = [this] { pressed.push_back("Refuse"); };
        form.show();
    }

    std::string focusedName() const { return form.focusedControl() ? form.focusedControl()->name() : ""; }

    // Presses the keys in turn and notes where the focus is after each.
    std::vector<std::string> focusAfter(const std::vector<ui::Key>& keys)
    {
        std::vector<std::string> names;
        for (ui::Key key : keys) {
            form.pressKey(key);
            names.push_back(focusedName());
        }
        return names;
    }

    UiFixture fixture;
    ui::FormLayout layout = keyedLayout();
    ui::Form& form = fixture.application->createForm(std::make_unique<ui::Form>(*fixture.application, layout));
    std::vector<std::string> pressed;
};

TEST_F(FormKeysTest, TabFollowsTheFocusOrderAroundTheEndAndSkipsWhatTakesNoInput)
{
    // Starts at Text, so the fourth Tab has gone round the end and is back there.
    EXPECT_THAT(focusAfter({ui::Key::Tab, ui::Key::Tab, ui::Key::Tab, ui::Key::Tab}),
                ElementsAre("List", "Accept", "Refuse", "Text"));
    EXPECT_THAT(focusAfter({ui::Key::ShiftTab, ui::Key::ShiftTab}), ElementsAre("Refuse", "Accept"));

    // The focus is on Accept now. With Refuse disabled, Tab passes over it to Text, and ShiftTab
    // from Text goes back past it to Accept.
    form.control<ui::Button>("Refuse").setEnabled(false);
    EXPECT_THAT(focusAfter({ui::Key::Tab, ui::Key::ShiftTab}), ElementsAre("Text", "Accept"));
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FormKeysTest, EnterPressesTheFocusedButtonOrTheDefaultOneButNotFromAList)
{
    // One Tab leads from Text to List, where the form does not take Enter, so nothing is pressed.
    focusAfter({ui::Key::Tab});
    EXPECT_FALSE(form.pressKey(ui::Key::Enter));  // the list's own
    focusAfter({ui::Key::ShiftTab});
    EXPECT_TRUE(form.pressKey(ui::Key::Enter));  // from the text box: the default button
    // One Tab is enough to reach Refuse, because pressing Accept by Enter also moved the focus
    // from Text to Accept.
    focusAfter({ui::Key::Tab});
    EXPECT_TRUE(form.pressKey(ui::Key::Enter));  // on Refuse

    EXPECT_THAT(pressed, ElementsAre("Accept", "Refuse"));
}

TEST_F(FormKeysTest, EscapePressesTheCancelButtonWhereverTheFocusIs)
{
    // Two Tabs put the focus on Accept, so the key has to press a button other than the focused
    // one. The press takes the focus along to Refuse.
    focusAfter({ui::Key::Tab, ui::Key::Tab});
    EXPECT_TRUE(form.pressKey(ui::Key::Escape));
    EXPECT_THAT(pressed, ElementsAre("Refuse"));
    EXPECT_EQ(focusedName(), "Refuse");
}

TEST_F(FormKeysTest, KeysOfADisabledWindowAreLeftAlone)
{
    form.setEnabled(false);
    EXPECT_FALSE(form.pressKey(ui::Key::Escape));
    EXPECT_FALSE(form.pressKey(ui::Key::Tab));
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(focusedName(), "Text");
}

TEST_F(FormKeysTest, CopyTakesTheTextOnlyOnceSelectedAndOnlyInTheTextBox)
{
    auto& text = form.control<ui::Memo>("Text");
    // Nothing is selected yet, so this copy must leave no clipboard line.
    form.pressKey(ui::Key::Copy);
    form.pressKey(ui::Key::SelectAll);
    form.pressKey(ui::Key::Copy);
    // Changing a line drops the selection, so the copy that follows adds nothing either.
    text.setLine(1, "three");
    form.pressKey(ui::Key::Copy);
    // Moves on to Accept, a button, where neither key has text to work on.
    focusAfter({ui::Key::Tab, ui::Key::Tab});
    EXPECT_FALSE(form.pressKey(ui::Key::SelectAll));
    EXPECT_FALSE(form.pressKey(ui::Key::Copy));

    EXPECT_THAT(fixture.transcriptLines(), ElementsAre("show Keyed", "clipboard one\\ntwo"));
}

}  // namespace
