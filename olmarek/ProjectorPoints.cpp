#include "olmarek/ProjectorPoints.h"

IMPLEMENT_DYNAMIC(ProjectorPointAndNormal, CObject)
IMPLEMENT_DYNAMIC(ProjectorPoints, CObject)
