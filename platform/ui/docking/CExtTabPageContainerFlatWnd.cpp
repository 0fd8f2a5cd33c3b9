#include "platform/ui/docking/CExtTabPageContainerFlatWnd.h"

IMPLEMENT_DYNAMIC(CExtTabPageContainerFlatWnd, CExtTabPageContainerWnd)
