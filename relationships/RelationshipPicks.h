#pragma once
// Re-picking a relationship's references: the pick entries of its context menu and the selection
// in the 3-D view whose picks come back through Relationship::SetFromSelection.
#include "document/selection/SelectionMode.h"

class CMenu;
class Relationship;

// Replaces the "Associate Data" entry of the popup by the pick popup with the title, taken from the
// loaded pick menu. False when the pick menu has no such popup.
bool AttachPickMenu(CMenu& popup, CMenu& picks, const char* title);
// Starts the selection mode with the relationship as the receiver of the picks.
void BeginRelationshipPicks(Relationship& relationship, SelectionMode mode);
// For a relationship of points, point groups and objects: starts the picks of the re-pick command (first
// points, point groups or objects); false for any other command.
bool BeginPointsAndObjectsRepick(Relationship& relationship, int commandId);
