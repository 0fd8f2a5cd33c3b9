/*
 * Defines the runtime class record that CObject type checks look up.
 */
#include "platform/grid/CGXAbstractUserAttribute.h"

IMPLEMENT_DYNAMIC(CGXAbstractUserAttribute, CObject)
