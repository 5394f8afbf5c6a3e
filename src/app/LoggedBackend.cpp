/*
 * Puts each message box in the log, first the box and then its answer, and gives the default
 * answer without calling the system when boxes are suppressed.
 */
#include "app/LoggedBackend.h"

namespace setup {

namespace {

const char* kindName(ui::BoxKind kind)
{
    switch (kind) {
    case ui::BoxKind::Information: return "information";
    case ui::BoxKind::Confirmation: return "question";
    case ui::BoxKind::Error: return "error";
    }
    // Reached only by a value outside the named kinds; with no default case, a compiler can warn
    // of a kind added without a name here.
    return "?";
}

const char* answerName(ui::BoxAnswer answer)
{
    switch (answer) {
    case ui::BoxAnswer::Ok: return "OK";
    case ui::BoxAnswer::Yes: return "Yes";
    case ui::BoxAnswer::No: return "No";
    }
    return "?";
}

// The button that the system's box has as its default: the first one, "Yes" of a question.
ui::BoxAnswer defaultAnswer(ui::BoxKind kind)
{
    return kind == ui::BoxKind::Confirmation ? ui::BoxAnswer::Yes : ui::BoxAnswer::Ok;
}

}  // namespace

ui::BoxAnswer LoggedBackend::messageBox(ui::BoxKind kind, const std::string& caption, const std::string& text)
{
    // Written before the box is shown, so the log holds the question even while its answer is
    // awaited.
    log_.write(std::string("Box (") + kindName(kind) + ") " + caption + ": " + text);
    if (suppressBoxes_) {
        const ui::BoxAnswer answer = defaultAnswer(kind);
        log_.write(std::string("Answer: ") + answerName(answer) + ", the default, as /SUPPRESSMSGBOXES asks");
        return answer;
    }
    const ui::BoxAnswer answer = system_.messageBox(kind, caption, text);
    log_.write(std::string("Answer: ") + answerName(answer));
    return answer;
}

}  // namespace setup
