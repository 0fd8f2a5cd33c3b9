#pragma once
// One layer conversion of a job merge: the incoming layer and the layer of the open job it became.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class LayerConv : public CObject
{
    DECLARE_DYNCREATE(LayerConv)
public:
    int m_oldLayer = 0;
    CString m_oldName;
    int m_newLayer = 0;
    CString m_newName;
};
