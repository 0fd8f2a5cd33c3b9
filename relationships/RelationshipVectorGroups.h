#pragma once
// "Make Vector Group (static)" of the relationships that make vector groups.
class Relationship;

// Proposes a vector group name unique in the active collection, from the relationship's name, asks
// for it and makes the group there with its property dialog open. Nothing on Cancel.
void MakeVectorGroupAskingName(Relationship& relationship);
