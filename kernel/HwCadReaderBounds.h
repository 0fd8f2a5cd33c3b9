#pragma once
// What bounds a run of the CAD reader program (HwCadReaderProgram.h): its time, its address space and
// the size of its answer, and what the program is asked while it waits for the reader. The program
// sets both; a bound reached ends the reader with its children and fails the read, the bound named.
#include <functional>
#include <string>

struct HwCadReaderBounds
{
    long long seconds = 300;           // "CAD Reader Seconds"
    long long memoryMegabytes = 4096;  // "CAD Reader Memory MB", the reader's address space
    long long answerMegabytes = 1024;  // "CAD Reader Answer MB"
};

// Asked about ten times a second while the reader runs, and every few hundred entities while what it
// read is handed to the receptacle: a reason (not empty) ends the reader, or the handing, and fails the
// read with that reason.
using HwCadReaderWatch = std::function<std::string()>;

void HwSetCadReaderBounds(const HwCadReaderBounds& bounds);
const HwCadReaderBounds& HwGetCadReaderBounds();
void HwSetCadReaderWatch(HwCadReaderWatch watch);
const HwCadReaderWatch& HwGetCadReaderWatch();
