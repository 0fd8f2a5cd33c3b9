#pragma once
// The boxes that relationship text windows are made of.
#include "reports/TextBoxData.h"

// A box holding the translated label.
TextBoxData RelationshipLabelBox(const char* label);
class Relationship;

// The value as "% 10.*f" with the watch-window decimals of the relationship's job after the display
// rounding; highlighted when out of tolerance.
TextBoxData RelationshipValueBox(const Relationship& owner, double value, bool alarm);
