#pragma once
// Thinning of picked cloud point records to a spacing, shared by the commands that make points of them.
#include <vector>

class BKWProgress;
struct CloudPoint;

// Drops (sets to null) every record closer than the spacing to an earlier kept one, comparing the
// float coordinates; ends early on a stop request. The progress, when given, shows the share of the
// pairs dealt with.
void ThinCloudRecords(std::vector<const CloudPoint*>& records, double spacing, BKWProgress* progress);
