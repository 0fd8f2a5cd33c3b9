/*
 * Supplies the MFC run-time class information that DECLARE_DYNAMIC declares.
 */
#include "gdt/GDTAnnotationControlBar.h"

IMPLEMENT_DYNAMIC(GDTAnnotationControlBar, CExtControlBar)
