#pragma once
// Thinning of picked cloud point records to a spacing, shared by the commands that make points of them.
#include <vector>

class BKWProgress;
struct CloudPoint;

// Drops (sets to null) every record closer than the spacing to an earlier kept one, comparing the
// float coordinates; a stop request ends the search for new kept records, and the later records
// near those kept are still dropped. Kept records are looked up by grid cell, so the time grows with
// the count of records. The progress, when given, shows the share of the record pairs compared.
void ThinCloudRecords(std::vector<const CloudPoint*>& records, double spacing, BKWProgress* progress);
