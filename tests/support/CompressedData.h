#pragma once

#include "DataCompressor.h"

#include <cstdint>
#include <string>

namespace synthetic {

// `data` in the compressed form that a single-file setup carries, in blocks of `blockBytes`.
inline std::string compressedData(const std::string& data, std::uint32_t blockBytes)
{
    std::string out;
    mkpackage::DataCompressor compressor(
        data.size(), [&](const char* bytes, std::size_t size) { out.append(bytes, size); }, blockBytes);
    compressor.add(data.data(), data.size());
    compressor.finish();
    return out;
}

}  // namespace synthetic
