#pragma once

#include <cctype>
#include <string>

// A parameterised test's name from its case's `what`, with everything but letters and digits
// made "_", as GoogleTest allows in names.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};
