/*
 * Hashes the text's bytes with SHA-256 and returns the 32-byte digest as 64 upper-case hexadecimal
 * characters.
 */
#include "olmarek/HashGen.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Sha256.h"

CString HashGen::Execute(const CString& text)
{
    auto digest = platform::Sha256(text.GetString(), size_t(text.GetLength()));
    std::string hex = platform::ToHex(digest.data(), digest.size());
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return CString(hex.c_str());
}
