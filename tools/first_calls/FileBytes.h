#pragma once
// A file's bytes; empty when it cannot be read.
#include <fstream>
#include <sstream>
#include <string>

namespace first_calls
{

inline std::string WholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace first_calls
