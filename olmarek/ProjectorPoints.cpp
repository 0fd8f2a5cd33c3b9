#include "olmarek/ProjectorPoints.h"

IMPLEMENT_DYNAMIC(ProjectorPointAndNormal, CObject)
IMPLEMENT_DYNAMIC(ProjectorPoints, ProjectorCommandItem)
IMPLEMENT_DYNAMIC(ProjectorCommandItem, CObject)
IMPLEMENT_DYNAMIC(ProjectorTextIdentifier, ProjectorCommandItem)
