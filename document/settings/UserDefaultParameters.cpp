#include "document/settings/UserDefaultParameters.h"

#include "olmarek/Vector.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(UserDefaultParameters, CObject, 0)

void UserDefaultParameters::SetDefaults()
{
    m_pBackground->SetDefaults();
    m_bAutoscaleWhenRotating = 0;
    m_fWindowUsageFactor = 0.9f;
    m_fLinearSpinStep = 3.0f;
    m_fAngularSpinStep = 10.0f;
    m_nCountSpinStep = 2;
}

void UserDefaultParameters::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(5) << m_bAutoscaleWhenRotating << m_fWindowUsageFactor << m_fLinearSpinStep << m_fAngularSpinStep
           << m_nCountSpinStep;
        m_pBackground->Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_bAutoscaleWhenRotating >> m_fWindowUsageFactor;
    if (version < 4) {
        BYTE retired;
        ar >> retired;
    }
    ar >> m_fLinearSpinStep >> m_fAngularSpinStep >> m_nCountSpinStep;
    if (version < 2) {
        Vector retired;
        for (int i = 0; i < 4; ++i)
            retired.Serialize(ar);
    }
    if (version == 3 || version == 4) {
        LONG retired;
        ar >> retired;
    }
    if (version >= 4)
        m_pBackground->Serialize(ar);
}
