#include "gdt/GDTAnnotationTabPageContainer.h"

IMPLEMENT_DYNAMIC(GDTAnnotationTabPageContainer, CExtTabPageContainerFlatWnd)
