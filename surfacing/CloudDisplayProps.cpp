/*
 * Holds the point size and draw stride for clouds, lets the operator change both in a modal
 * dialog, and reads and writes them through an archive.
 */
#include "surfacing/CloudDisplayProps.h"

#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "surfacing/DCloudDisplayProp.h"

IMPLEMENT_SERIAL(CloudDisplayProps, CObject, 0)

void CloudDisplayProps::SetDefaults()
{
    m_nPointSize = 1;
    m_nStride = 8;
}

void CloudDisplayProps::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_nPointSize << m_nStride;
    } else {
        BYTE version;
        ar >> version >> m_nPointSize >> m_nStride;
    }
}

bool CloudDisplayProps::Edit()
{
    DCloudDisplayProp dialog;
    dialog.m_nStride = m_nStride;
    dialog.m_nPointSize = m_nPointSize;
    if (!DlgFontCode::PreModalWithFont(&dialog, DCloudDisplayProp::IDD) || dialog.DoModal() != IDOK)
        return false;
    // Goes through the setter so that a stride of 0 from the dialog becomes 1.
    SetStride(dialog.m_nStride);
    SetPointSize(dialog.m_nPointSize);
    return true;
}
