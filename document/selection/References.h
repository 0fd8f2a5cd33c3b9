#pragma once
// Services on references of any kind, whatever their class: a reference's stored record is exactly
// its indices, so two records tell whether two references designate the same item, and a record
// read back into a new object of the same class makes a full copy.
class CollectionRef;

// The same kind of reference holding the same indices.
bool IsSameReference(const CollectionRef& a, const CollectionRef& b);
// A new reference of the same class with the same indices; the caller owns it.
CollectionRef* CopyReference(const CollectionRef& reference);
