#pragma once
// The point-group field of an interface program: a drop-down whose list, each time it opens, holds
// the point groups of the main program's active collection. The typed name is kept.
#include "platform/ui/CComboBox.h"

class VXInstBase;

class GroupNamePicker : public CComboBox
{
public:
    // The instrument object through which the names are asked for.
    void SetInstrument(VXInstBase& instrument) { m_instrument = &instrument; }
    // Refills the list from the main program; the list stays as it was when it does not answer.
    void RefreshNames();

private:
    VXInstBase* m_instrument = nullptr;
};
