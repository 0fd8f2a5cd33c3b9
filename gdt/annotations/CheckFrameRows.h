#pragma once
// The rows of the feature control frame that shows a GD&T characteristic check, one per tier, or a
// hole position check, one per tolerance in use.
#include <cstddef>
#include <memory>
#include <vector>

class Annotation;
class CString;
class FeatureCheckBase;

// The compartment annotation of the check's characteristic; null when the check is not shown in a
// frame (dimensions and the program's other own checks). `tier` counts from the upper row.
std::unique_ptr<Annotation> NewFrameRow(const FeatureCheckBase& check, size_t tier = 0);
// The compartment annotation of the program's own points-to-objects and thickness checks; null for
// another check.
std::unique_ptr<Annotation> NewOwnCheckRow(const FeatureCheckBase& check);
// The tolerance value of each tier, upper tier first; empty when the check is not shown in a frame.
std::vector<double> FrameToleranceValues(const FeatureCheckBase& check);
// Puts a tier's tolerance into its row: the value, and the compartment text as label and value text.
void SetFrameRowTolerance(Annotation& row, double value, const CString& text);
