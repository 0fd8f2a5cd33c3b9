#pragma once
// The IGES file's numbers, looked at before the file is translated: a real that is not a finite number
// (NaN, an infinity, or one past what a double holds) keeps the translator busy without end.
#include <string>

// Why the file is refused: its first real parameter, in its global section or in an entity's parameters,
// that is not a finite number, with the entity named. Empty when every number is finite.
std::string HwIgesNonFiniteNumber(const std::string& path);
