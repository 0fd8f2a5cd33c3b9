#pragma once
// Thinning of picked cloud point records to a spacing, shared by the commands that make points of them.
#include <vector>

class BKWProgress;
struct CloudPoint;

// Drops (sets to null) every record closer than the spacing to an earlier kept one, comparing the
// float coordinates; ends early on a stop request. Kept records are looked up by grid cell, so the
// time grows with the count of records. The progress, when given, shows the share of records dealt with.
void ThinCloudRecords(std::vector<const CloudPoint*>& records, double spacing, BKWProgress* progress);
