#pragma once
// The program's sample count of the target sensitivity analysis, the value the "Analysis" page of the
// user options edits: the sheet hands it the job's count before it opens and takes it back after OK.
// Resetting a job's defaults sets it to 1000.
extern int g_nSensitivitySamples;

// The most samples a count may ask for: each is a point computation and a stored sample of the
// point's field. The page takes no more, and a job file with more is damaged.
constexpr int kMaxSensitivitySamples = 1000000;
