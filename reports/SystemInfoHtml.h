#pragma once
// The job's system information as an HTML table for report pages: program version, job file, date
// and time, units and reference frame.
#include "platform/core/Arrays.h"

class CTDoc;

// Appends the table's lines, each ending with a line break, and two empty paragraphs after it.
void WriteSystemInfoHtml(const CTDoc& doc, CStringArray& lines);
