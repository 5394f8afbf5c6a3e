#pragma once

namespace install {

// The user's reply wherever the run offers a way out: a window answered, or an exit question.
enum class Answer { GoOn, Leave };

}  // namespace install
