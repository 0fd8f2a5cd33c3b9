#include "view/WorkingColorControl.h"

IMPLEMENT_DYNAMIC(WorkingColorControl, CStatic)
