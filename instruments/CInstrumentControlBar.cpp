#include "instruments/CInstrumentControlBar.h"

IMPLEMENT_DYNAMIC(CInstrumentControlBar, CExtControlBar)
