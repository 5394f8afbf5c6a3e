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

}  // namespace

ui::BoxAnswer LoggedBackend::messageBox(ui::BoxKind kind, const std::string& caption, const std::string& text)
{
    log_.write(std::string("Box (") + kindName(kind) + ") " + caption + ": " + text);
    const ui::BoxAnswer answer = system_.messageBox(kind, caption, text);
    log_.write(std::string("Answer: ") + answerName(answer));
    return answer;
}

}  // namespace setup
