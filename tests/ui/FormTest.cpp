/*
 * Exercises a form and its controls without a screen: painting, transcript lines, focus, clicks,
 * errors in handlers and modal loops. Forms are made through the fixture's application, which owns
 * them, so the tests hold references. What the program does shows in the backend's paint counts
 * and transcript, while box answers and actions inside modal loops are queued in fixture.user
 * before the call that uses them.
 */
#include "UiFixture.h"

#include "ui/DirectoryList.h"
#include "ui/ProgressBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using ::testing::ElementsAre;

class FormTest : public ::testing::Test {
protected:
    UiFixture fixture;
    // Both layouts hold the same controls; the form's name tells them apart in paint counts and
    // transcript lines such as "Main.Bar".
    ui::FormLayout mainLayout = testFormLayout("Main");
    ui::FormLayout dialogLayout = testFormLayout("Dialog");

    TestForm& make(const ui::FormLayout& layout)
    {
        return fixture.application->createForm(std::make_unique<TestForm>(*fixture.application, layout));
    }
};

TEST_F(FormTest, PaintsOnlyWhatChangedSinceTheLastPaint)
{
    TestForm& form = make(mainLayout);
    auto& bar = form.control<ui::ProgressBar>("Bar");

    // Three repaint calls give one paint of the bar, as the first leaves nothing to redraw.
    bar.repaint();
    bar.repaint();
    form.repaint();
    EXPECT_EQ(fixture.backend->paintCount("Main.Bar"), 1);

    // The second call sets the same position and changes nothing. The thousand repaints then paint
    // the bar once more, 2 in total, and the form itself not again.
    bar.setPosition(10);
    bar.setPosition(10);
    for (int block = 0; block < 1000; ++block)
        form.repaint();
    EXPECT_EQ(fixture.backend->paintCount("Main.Bar"), 2);
    EXPECT_EQ(fixture.backend->paintCount("Main"), 1);
}

TEST_F(FormTest, TranscriptShowsChangesMadeByTheProgramNotTheLayout)
{
    TestForm& form = make(mainLayout);
    // "idle" is already the layout's text and the second "busy" repeats the first, so one text
    // line remains of three calls. The position 150 is cut to the bar's maximum, 100.
    form.Status.setText("idle");
    form.Status.setText("busy");
    form.Status.setText("busy");
    form.control<ui::ProgressBar>("Bar").setPosition(150);
    form.setCaption("New caption");
    form.show();
    form.hide();

    EXPECT_THAT(fixture.transcriptLines(), ElementsAre("text Main.Status busy", "progress Main.Bar 100",
                                                       "caption Main New caption", "show Main", "hide Main"));
}

// The focus order of the test layout names Second before First, so Second gets the focus although
// First is the first control. Showing the form again after hiding it does not enter Second a
// second time.
TEST_F(FormTest, FirstShowingFocusesTheFirstControlOfTheFocusOrderOnce)
{
    TestForm& form = make(mainLayout);
    int secondEntered = 0;
    form.Second.OnEnter = [&] { ++secondEntered; };

    form.show();
    form.hide();
    form.show();

    EXPECT_EQ(form.focusedControl(), &form.Second);
    EXPECT_EQ(secondEntered, 1);
}

TEST_F(FormTest, ClickTakesTheFocusAndIsIgnoredWhenDisabled)
{
    TestForm& form = make(mainLayout);
    int clicks = 0;
    form.First.OnClick = [&] { ++clicks; };
    form.show();

    form.First.click();
    EXPECT_EQ(form.focusedControl(), &form.First);
    // Disables the button, then the form, one at a time. The button is enabled again in between so
    // that the last click is stopped by the form alone.
    form.First.setEnabled(false);
    form.First.click();
    form.First.setEnabled(true);
    form.setEnabled(false);
    form.First.click();

    EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, HandlerErrorsBecomeErrorBoxesWithAFullStop)
{
    TestForm& form = make(mainLayout);
    form.show();
    // One answer for each box, since a box without a queued answer ends in OutOfActions.
    fixture.user.answers = {ui::BoxAnswer::Ok, ui::BoxAnswer::Ok};

    // The first message gets its full stop added; the second already has one and must not get two.
    form.First.OnClick = [] { throw std::runtime_error("File not found"); };
    form.First.click();
    form.First.OnClick = [] { throw std::runtime_error("Already ends."); };
    form.First.click();

    EXPECT_THAT(fixture.transcriptLines(),
                ElementsAre("show Main", "box error [Title] File not found.", "box error [Title] Already ends."));
}

TEST_F(FormTest, CreationErrorIsShownAndCreationGoesOn)
{
    // The handler is set in the constructor so that it is in place before createForm takes the
    // form over.
    struct FailingForm : TestForm {
        FailingForm(ui::Application& application, const ui::FormLayout& layout) : TestForm(application, layout)
        {
            OnCreate = [] { throw std::runtime_error("broken"); };
        }
    };
    fixture.user.answers = {ui::BoxAnswer::Ok};
    fixture.application->createForm(std::make_unique<FailingForm>(*fixture.application, mainLayout));
    make(dialogLayout);

    EXPECT_THAT(fixture.transcriptLines(), ElementsAre("box error [Title] broken."));
    // The form whose creation handler failed is kept along with the one made after it.
    EXPECT_EQ(fixture.application->forms().size(), 2u);
}

TEST_F(FormTest, ModalWindowDisablesTheOthersUntilItCloses)
{
    TestForm& main = make(mainLayout);
    TestForm& dialog = make(dialogLayout);
    main.show();
    // Starts as true so that the check below fails if the action never runs.
    bool mainEnabledDuringDialog = true;
    // Runs inside showModal, when the loop asks the user to act. Closing the box here is what lets
    // showModal return.
    fixture.user.actions = {[&](ui::Application&, ui::Form& waitingIn) {
        EXPECT_EQ(&waitingIn, &dialog);
        mainEnabledDuringDialog = main.enabled();
        dialog.closeBox();
    }};

    dialog.showModal();

    EXPECT_FALSE(mainEnabledDuringDialog);
    EXPECT_TRUE(main.enabled());
    EXPECT_FALSE(dialog.visible());
}

TEST_F(FormTest, ModalLoopEndsWhenTheApplicationTerminates)
{
    make(mainLayout);
    TestForm& dialog = make(dialogLayout);
    // Terminating ends the loop without closing the window, which is why the dialog is still
    // visible afterwards.
    fixture.user.actions = {[&](ui::Application& application, ui::Form&) { application.terminate(); }};

    dialog.showModal();

    EXPECT_TRUE(dialog.visible());
    EXPECT_TRUE(fixture.application->terminated());
}

TEST_F(FormTest, CloseBoxOnlyWhereTheWindowHasOne)
{
    ui::FormLayout noCloseBox = testFormLayout("Fixed");
    noCloseBox.icons = ui::BorderIcons::MinMaxOnly;
    TestForm& form = make(noCloseBox);
    form.show();

    form.closeBox();

    EXPECT_TRUE(form.visible());
}

// A user who leaves from a modal window ends its loop without closing it: the program ends with
// the window as it was, and the caller learns which way the loop ended.
TEST_F(FormTest, ModalLoopTellsAWindowLeftFromOneClosed)
{
    make(mainLayout);
    TestForm& dialog = make(dialogLayout);
    // One action for each showModal below, in that order. The second call starts with the dialog
    // still visible from the first.
    fixture.user.actions = {[&](ui::Application&, ui::Form&) { dialog.leaveModal(); },
                            [&](ui::Application&, ui::Form&) { dialog.closeBox(); }};

    EXPECT_EQ(dialog.showModal(), ui::ModalEnd::Left);
    EXPECT_TRUE(dialog.visible());
    EXPECT_EQ(dialog.showModal(), ui::ModalEnd::Closed);
    EXPECT_FALSE(dialog.visible());
}

}  // namespace
