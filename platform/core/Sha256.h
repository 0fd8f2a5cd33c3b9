#pragma once
// The SHA-256 digest, and random bytes from the system's cryptographic source.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

std::array<uint8_t, 32> Sha256(const void* data, size_t size);
// Lower-case hexadecimal digits of the bytes.
std::string ToHex(const uint8_t* bytes, size_t size);
// Fills the buffer; throws CException when the source fails.
void CryptoRandomBytes(void* buffer, size_t size);

} // namespace platform
