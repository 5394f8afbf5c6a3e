/*
 * Builds a window's controls from its layout rows, links the ones that depend on each other, and
 * runs its visibility, focus, modal loop and painting. Setters store the new state before telling
 * the peer, and do nothing when the value is unchanged. Painting is deferred: changes raise flags
 * that repaint() later consumes. Event handlers are bound by control name and run through the
 * application's dispatch.
 */
#include "ui/Form.h"

#include "ui/Application.h"
#include "ui/DirectoryList.h"
#include "ui/DriveCombo.h"
#include "ui/Memo.h"
#include "ui/OtherFormsDisabled.h"
#include "ui/ProgressBar.h"

namespace ui {

Form::Form(Application& application, const FormLayout& layout)
    : application_(application), layout_(layout), caption_(layout.caption)
{
    peer_ = application.backend().createForm(*this);
    for (const ControlLayout& row : layout.controls)
        controls_.push_back(makeControl(row));
    // Linked controls: a directory list and the label that shows its directory, a drive
    // selector and the directory list whose drive it shows.
    for (const auto& control : controls_) {
        // Buddies are resolved in a second pass, so a row may name a control that comes later in
        // the layout. A missing buddy, or one of the wrong kind, makes control<T>() throw and
        // construction fail.
        const std::string& buddy = control->layout().buddy;
        if (buddy.empty())
            continue;
        if (auto* list = dynamic_cast<DirectoryList*>(control.get()))
            list->setLabel(this->control<Label>(buddy));
        else if (auto* drives = dynamic_cast<DriveCombo*>(control.get()))
            this->control<DirectoryList>(buddy).setDriveCombo(*drives);
    }
    // Peers come last, when every control holds its initial state: what the layout carries is
    // the window's design, not a change made by the program.
    for (const auto& control : controls_)
        control->attachPeer(peer_->createControl(*control));
}

Form::~Form() = default;

std::unique_ptr<Control> Form::makeControl(const ControlLayout& row)
{
    switch (row.kind) {
    case ControlKind::Label: return std::make_unique<Label>(*this, row);
    case ControlKind::Button: return std::make_unique<Button>(*this, row);
    case ControlKind::Memo: return std::make_unique<Memo>(*this, row);
    case ControlKind::GroupBox: return std::make_unique<GroupBox>(*this, row);
    case ControlKind::Bevel:
    case ControlKind::Panel: return std::make_unique<Shape>(*this, row);
    case ControlKind::ProgressBar: return std::make_unique<ProgressBar>(*this, row);
    case ControlKind::DriveCombo: return std::make_unique<DriveCombo>(*this, row);
    case ControlKind::DirectoryList: return std::make_unique<DirectoryList>(*this, row);
    }
    // Reached only when kind holds a value outside the enumerators.
    throw platform::ProgramFault(std::string("unknown control kind in ") + row.name);
}

Control* Form::findControl(const std::string& name) const
{
    for (const auto& control : controls_)
        if (control->name() == name)
            return control.get();
    return nullptr;
}

void Form::bindEvent(const std::string& control, Event event, std::function<void()> handler)
{
    // Create belongs to the window, so it is settled before any lookup and the control name is not
    // used. Enter suits every kind of control; Click and Change depend on the kind, so Click on a
    // memo falls through to the throw. Binding an event again replaces its earlier handler.
    if (event == Event::Create) {
        OnCreate = std::move(handler);
        return;
    }
    Control* target = findControl(control);
    if (!target)
        throw platform::ProgramFault("window " + name() + " has no control " + control);
    if (event == Event::Enter) {
        target->OnEnter = std::move(handler);
        return;
    }
    if (auto* button = dynamic_cast<Button*>(target); button && event == Event::Click) {
        button->OnClick = std::move(handler);
        return;
    }
    if (auto* list = dynamic_cast<DirectoryList*>(target); list && event == Event::Change) {
        list->OnChange = std::move(handler);
        return;
    }
    if (auto* drives = dynamic_cast<DriveCombo*>(target); drives && event == Event::Change) {
        drives->OnChange = std::move(handler);
        return;
    }
    throw platform::ProgramFault("control " + control + " of window " + name() + " has no such event");
}

void Form::setCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    paintPending_ = true;
    peer_->captionChanged();
}

void Form::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    peer_->enabledChanged();
}

void Form::show()
{
    if (!visible_) {
        visible_ = true;
        paintPending_ = true;
        peer_->visibilityChanged();
    }
    if (focused_)
        return;
    // Takes the first name in the order whose control accepts input. If none does, focused_ stays
    // null and the next show() tries again.
    for (const char* name : layout_.tabOrder) {
        Control* candidate = findControl(name);
        if (candidate && candidate->acceptsInput()) {
            focus(*candidate);
            return;
        }
    }
}

void Form::hide()
{
    if (!visible_)
        return;
    visible_ = false;
    peer_->visibilityChanged();
}

ModalEnd Form::showModal()
{
    // Lives until this function returns, so the other windows are enabled again even when a
    // handler's exception ends the loop.
    const OtherFormsDisabled others(*this);
    // Cleared on entry; otherwise an earlier leaveModal() would end this loop before it began.
    left_ = false;
    show();
    while (visible_ && !left_ && !application_.terminated())
        application_.backend().waitForInput(application_, *this);
    // left_ takes precedence, even if the window was also hidden. Termination without leaveModal()
    // reports Closed, though the window may still be visible.
    return left_ ? ModalEnd::Left : ModalEnd::Closed;
}

void Form::closeBox()
{
    if (!visible_ || !enabled_)
        return;
    // A handler replaces the default entirely: the window hides only if the handler hides it, and
    // it runs even for a window without a close box.
    if (OnCloseRequest)
        application_.dispatch(OnCloseRequest);
    else if (hasCloseBox())
        close();
}

void Form::repaint()
{
    if (paintPending_) {
        // Cleared before painting, so a change made while painting stays pending for the next
        // repaint.
        paintPending_ = false;
        peer_->paint();
    }
    if (!controlsMayNeedPaint_)
        return;
    controlsMayNeedPaint_ = false;
    for (const auto& control : controls_)
        control->repaint();
}

void Form::focus(Control& control)
{
    if (focused_ == &control)
        return;
    // Set before OnEnter is dispatched, so a handler that focuses the same control again returns
    // at once instead of recursing.
    focused_ = &control;
    if (control.peer())
        control.peer()->focus();
    if (control.OnEnter)
        application_.dispatch(control.OnEnter);
}

}  // namespace ui
