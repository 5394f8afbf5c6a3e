#include "CommandLine.h"

namespace mkpackage {

namespace {

bool isOption(const std::string& word)
{
    return word.size() > 1 && word[0] == '-';
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& words, const KnownOptions& known)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || !isOption(word)) {
            positionals_.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            help_ = true;
            continue;
        }
        const auto equals = word.find('=');
        const std::string option = word.substr(0, equals);
        if (known.switches.count(option) != 0) {
            if (equals != std::string::npos)
                throw UsageError(option + " takes no value");
            values_[option];
            continue;
        }
        if (known.single.count(option) == 0 && known.repeatable.count(option) == 0)
            throw UsageError("unknown option " + option);
        if (equals == std::string::npos && i + 1 == words.size())
            throw UsageError(option + " needs a value");
        const std::string value = equals == std::string::npos ? words[++i] : word.substr(equals + 1);
        auto& given = values_[option];
        if (!given.empty() && known.single.count(option) != 0)
            throw UsageError(option + " given twice");
        given.push_back(value);
    }
}

const std::vector<std::string>& Arguments::positionals(const std::vector<std::string>& names) const
{
    if (positionals_.size() < names.size())
        throw UsageError(names[positionals_.size()] + " not given");
    if (positionals_.size() > names.size())
        throw UsageError("unexpected argument '" + positionals_[names.size()] + "'");
    return positionals_;
}

std::optional<std::string> Arguments::value(const std::string& option) const
{
    const auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return found->second.front();
}

std::string Arguments::required(const std::string& option) const
{
    const auto found = value(option);
    if (!found)
        throw UsageError(option + " is required");
    return *found;
}

std::vector<std::string> Arguments::values(const std::string& option) const
{
    const auto found = values_.find(option);
    return found == values_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace mkpackage
