#pragma once
// The boxes that relationship text windows are made of.
#include "reports/TextBoxData.h"

// A box holding the translated label.
TextBoxData RelationshipLabelBox(const char* label);
// The value as "% 10.*f" with the job's watch-window decimals after the display rounding; highlighted
// when out of tolerance.
TextBoxData RelationshipValueBox(double value, bool alarm);
