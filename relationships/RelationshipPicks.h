#pragma once
// Re-picking a relationship's references: the pick entries of its context menu and the selection
// in the 3-D view whose picks come back through Relationship::SetFromSelection.
#include "document/selection/SelectionMode.h"

class CMenu;
class Relationship;

// Replaces the entry of the command in the menu by the popup with the title of the pick menu
// (resource 940), keeping the entry's text. False when there is no such popup or entry.
bool AttachPickMenu(CMenu* menu, unsigned commandId, const char* title);
// Starts the selection mode with the relationship as the receiver of the picks.
void BeginRelationshipPicks(Relationship& relationship, SelectionMode mode);
// For a relationship of points, point groups and objects: starts the picks of the re-pick command (first
// points, point groups or objects); false for any other command.
bool BeginPointsAndObjectsRepick(Relationship& relationship, int commandId);
