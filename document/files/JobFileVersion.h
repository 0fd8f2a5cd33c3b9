#pragma once
// The running program's release, as job files record it ("VX yyyy.mm.dd").
#include "platform/core/CString.h"

constexpr int kProgramReleaseYear = 2009;
constexpr int kProgramReleaseMonth = 7;
constexpr int kProgramReleaseDay = 15;

inline CString ProgramVersionText()
{
    CString text;
    text.Format("VX %d.%02d.%02d%s", kProgramReleaseYear, kProgramReleaseMonth, kProgramReleaseDay, "");
    return text;
}

// The program's name and release ("Veltrane VX yyyy.mm.dd"): it heads the program's exported texts and
// the statistics of its charts.
CString ProgramIdentificationText();

// True when the version text names a release later than the running program's; texts that do
// not name a date are not later.
bool IsLaterThanProgramRelease(const CString& versionText);
