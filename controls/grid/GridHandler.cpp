/*
 * Supplies the MFC run-time class information for GridHandler, based on CObject.
 */
#include "controls/grid/GridHandler.h"

IMPLEMENT_DYNAMIC(GridHandler, CObject)
