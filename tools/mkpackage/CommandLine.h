#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace mkpackage {

// A command line that cannot be understood: exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options a subcommand takes: those with a value, as "--name VALUE" or "--name=VALUE", and
// switches that take none.
struct KnownOptions {
    std::set<std::string> single;
    std::set<std::string> repeatable;
    std::set<std::string> switches;
};

// A subcommand's words, sorted out. "--" ends the options, so that a folder may start with "-".
class Arguments {
public:
    // Throws UsageError for an unknown option, a missing value or a single option given twice.
    Arguments(const std::vector<std::string>& words, const KnownOptions& known);

    bool helpWanted() const { return help_; }

    // The words that are not options; throws UsageError unless there are exactly `names.size()`,
    // naming the missing or extra ones.
    const std::vector<std::string>& positionals(const std::vector<std::string>& names) const;

    std::optional<std::string> value(const std::string& option) const;
    std::string required(const std::string& option) const;
    std::vector<std::string> values(const std::string& option) const;
    bool flag(const std::string& option) const { return values_.count(option) != 0; }

private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::vector<std::string>> values_;
    bool help_ = false;
};

}  // namespace mkpackage
