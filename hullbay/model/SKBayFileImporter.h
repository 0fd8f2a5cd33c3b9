#pragma once
// Reads a bay configuration file into a bay: twenty header lines of label and value, two further lines,
// then one row per layer. Also makes the one-layer bay of the mode without a configuration file.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class SKBay;

class SKBayFileImporter : public CObject
{
public:
    // Fills the bay (the caller resets it first); values go in as they are read, so a read that fails
    // part-way leaves what came before. False when the file cannot be opened, ends within its first 22
    // lines, a layer designator is no number (a format message is shown) or a stop was asked for.
    bool ReadConfiguration(const CString& path, SKBay& bay);
    // One layer of no thickness, hull "@Single Cut Layers", the bay named by the local time; true.
    bool MakeSingleCutBay(SKBay& bay);
};
