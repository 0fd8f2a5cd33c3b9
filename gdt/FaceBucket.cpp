#include "gdt/FaceBucket.h"

IMPLEMENT_DYNCREATE(FaceBucket, CObject)
