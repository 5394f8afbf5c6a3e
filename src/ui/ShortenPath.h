#pragma once

#include <functional>
#include <string>

namespace ui {

// Shortens a Windows path to fit `maxWidth` pixels by putting "..." in place of its leading
// folders ("C:\...\Demo\bin"), then of all but the last name, and finally by cutting the last
// name itself. `width` measures a text in pixels.
std::string shortenPath(const std::string& path, int maxWidth, const std::function<int(const std::string&)>& width);

}  // namespace ui
