#pragma once
// Whether this build runs under AddressSanitizer, which reserves shadow memory as large as the
// program at start.

namespace kernel
{
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
inline constexpr bool AddressSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool AddressSanitized = false;
#endif
} // namespace kernel
