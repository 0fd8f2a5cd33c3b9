/*
 * Registers the print view so the framework can create it dynamically.
 */
#include "reports/charts/WigglePrintView.h"

IMPLEMENT_DYNCREATE(WigglePrintView, CView)
