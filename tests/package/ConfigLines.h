#pragma once

#include "config/ConfigList.h"

#include <string>
#include <vector>

namespace package_test {

// A configuration list of `lines`, each ended by CR LF as in a config.txt.
inline config::ConfigList configListOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    config::ConfigList list;
    list.setText(text);
    return list;
}

}  // namespace package_test
