/*
 * Supplies the run-time class record through which Item can be created dynamically.
 */
#include "view/selection/Item.h"

IMPLEMENT_DYNCREATE(Item, CObject)
