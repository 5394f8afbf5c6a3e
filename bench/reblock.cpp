// Rewrites a stored single-file setup (package header version 1, `mkpackage build --single-file
// --store`) as a compressed one whose blocks hold BLOCK_BYTES decoded bytes each: block plans
// that mkpackage never writes, whose memory and time the installer must still bound.
//   reblock PLAIN_SETUP STORED_SINGLE BLOCK_BYTES OUT
// PLAIN_SETUP is the setup.exe that the single file was made from. Built by hand against the
// native build's libraries, in one command line (B=build/native):
//   g++ -O2 -std=c++17 -I$B/layers/setup_compression -I$B/layers/setup_package bench/reblock.cpp
//       $B/src/package/libsetup_package.a $B/src/compression/libsetup_compression.a
//       $B/src/config/libsetup_config.a $B/src/platform/libsetup_platform.a -lpthread -o reblock
#include "compression/LzmaEncoder.h"
#include "package/LzmaBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

static std::string slurp(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

static std::uint64_t le(const std::string& b, std::size_t at, int n)
{
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

static void put(std::string& b, std::uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b += static_cast<char>((v >> (8 * i)) & 0xff);
}

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const std::size_t program = slurp(argv[1]).size();
    const std::string single = slurp(argv[2]);
    const auto blockBytes = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
    if (single.compare(program, 8, "TAVIROPK") != 0 || le(single, program + 8, 4) != 1)
        return 1;
    const auto configLength = le(single, program + 12, 4);
    const auto dataLength = le(single, program + 16, 8);
    const std::string config = single.substr(program + 24, configLength);
    const std::string data = single.substr(program + 24 + configLength, dataLength);

    compression::LzmaEncoder encoder(blockBytes < 4096 ? 4096 : blockBytes);
    package::LzmaBlocks blocks;
    blocks.decodedLength = data.size();
    blocks.blockBytes = blockBytes;
    blocks.properties = encoder.properties();
    std::string compressed = blocks.encodePreamble();
    for (std::uint64_t at = 0; at < data.size(); at += blockBytes) {
        const std::uint32_t length = blocks.blockLength(at);
        const std::string stream = encoder.encode(data.data() + at, length);
        compressed += package::LzmaBlockHeader{static_cast<std::uint32_t>(stream.size()), length}.encode() + stream;
    }
    std::string out = single.substr(0, program) + "TAVIROPK";
    put(out, 2, 4);
    put(out, configLength, 4);
    put(out, compressed.size(), 8);
    out += config + compressed;
    std::ofstream(argv[4], std::ios::binary) << out;
    std::cerr << "reblock: " << data.size() << " bytes in blocks of " << blockBytes << ", " << compressed.size()
              << " compressed\n";
}
