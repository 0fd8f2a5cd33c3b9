#pragma once

namespace GDTAnalysis
{

// The engine's fixed message table.
struct ErrorRecord
{
    int code;
    int kind;
    const char* text;
};

const ErrorRecord* ErrorTable();
int ErrorTableSize();
} // namespace GDTAnalysis
