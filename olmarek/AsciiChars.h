#pragma once
// Character classes of ASCII text, the same in every locale.

namespace olmarek
{
inline bool IsBlankChar(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace olmarek
