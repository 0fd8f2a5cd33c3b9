#include "plans/MPTabPageContainer.h"

IMPLEMENT_DYNAMIC(MPTabPageContainer, CExtTabPageContainerFlatWnd)
