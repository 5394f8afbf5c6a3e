/*
 * Converts registry values to and from lines of four tab-separated fields. Reading splits a line
 * at its tabs first and unescapes each field afterwards, so an escaped tab cannot be taken for a
 * separator; writing escapes each field before joining them. The hive has no field of its own: it
 * travels as a prefix of the key, added on writing and stripped on reading.
 */
#include "platform/sim/HiveFile.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace platform::sim {

namespace {

constexpr const char* Escaped = "%\t\r\n";

// The prefix of a key of the machine's hive; every other key is the user's.
const std::string MachinePrefix = "HKLM\\";

std::string escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (std::string(Escaped).find(c) == std::string::npos) {
            out += c;
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        }
    }
    return out;
}

// The character that the escape `code` ("%25", ...) stands for; nothing for other text.
std::optional<char> unescaped(const std::string& code)
{
    // Tries each escapable character through escape() itself, so the two directions cannot drift
    // apart. Only the exact spelling written is accepted: "%0A" gives LF, while "%0a" and "%41"
    // give nothing.
    for (const char c : std::string(Escaped))
        if (escape(std::string(1, c)) == code)
            return c;
    return std::nullopt;
}

std::string unescape(const std::string& text, const std::string& where)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Near the end of the text substr returns fewer than three characters; a cut-off "%2"
        // matches no escape and throws below.
        const std::string code = text.substr(i, 3);
        const auto c = unescaped(code);
        if (!c)
            throw std::runtime_error(where + ": '" + code + "' is no escape of %, tab, CR or LF");
        out += *c;
        // The loop's own increment steps over the third character of the escape.
        i += 2;
    }
    return out;
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty fields are kept, because a value's name or text may be empty: "K", two tabs and "sz"
    // give "K", "" and "sz".
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        parts.push_back(line.substr(start, tab - start));
    parts.push_back(line.substr(start));
    return parts;
}

RegistryData dataOf(const std::string& type, const std::string& text, const std::string& where)
{
    if (type == "sz")
        return unescape(text, where);
    // The order of these tests matters: std::stoull only sees one to ten digits, so it can neither
    // fail nor overflow 64 bits. "4294967296" has ten digits and is then refused by the range
    // test.
    if (type == "dword" && !text.empty() && text.size() <= 10 &&
        text.find_first_not_of("0123456789") == std::string::npos && std::stoull(text) <= 0xFFFFFFFFull)
        return static_cast<std::uint32_t>(std::stoull(text));
    throw std::runtime_error(where + ": the type is sz or dword with a number up to 4294967295");
}

}  // namespace

std::vector<SimRegistryValue> readHiveFile(const std::string& hostPath)
{
    std::ifstream in(hostPath, std::ios::binary);
    std::vector<SimRegistryValue> values;
    if (!in)
        return values;
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string where = hostPath + " line " + std::to_string(++number);
        const auto parts = fields(line);
        if (parts.size() != 4 || parts[0].empty())
            throw std::runtime_error(where + ": not KEY<TAB>NAME<TAB>TYPE<TAB>DATA");
        std::string key = unescape(parts[0], where);
        const bool machine = key.compare(0, MachinePrefix.size(), MachinePrefix) == 0;
        if (machine)
            key.erase(0, MachinePrefix.size());
        // The whole path goes into the key and the subkey stays empty, so a value written with key
        // "A" and subkey "B" comes back with key "A\B".
        values.push_back({key, "", unescape(parts[1], where), dataOf(parts[2], parts[3], where),
                          machine ? RegistryHive::LocalMachine : RegistryHive::CurrentUser});
    }
    return values;
}

void writeHiveFile(const std::string& hostPath, const std::vector<SimRegistryValue>& values)
{
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    for (const SimRegistryValue& value : values) {
        const std::string key = (value.hive == RegistryHive::LocalMachine ? MachinePrefix : std::string()) +
                                (value.subkey.empty() ? value.key : value.key + "\\" + value.subkey);
        out << escape(key) << '\t' << escape(value.name) << '\t';
        if (const auto* text = std::get_if<std::string>(&value.data))
            out << "sz\t" << escape(*text) << '\n';
        else
            out << "dword\t" << std::get<std::uint32_t>(value.data) << '\n';
    }
    // Flushing here brings out buffered write errors, which the stream's destructor would swallow.
    // A failed open also ends up here, since the stream stays failed.
    if (!out.flush())
        throw std::runtime_error("cannot write the registry file " + hostPath);
}

}  // namespace platform::sim
