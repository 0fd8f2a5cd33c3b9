#include "document/settings/LimitValues.h"

#include "document/TextExchange.h"
#include "document/settings/Tolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"

void LimitValues::Load(const Tolerance& tolerance)
{
    highOn = tolerance.m_bHighOn ? 1 : 0;
    high = tolerance.m_dHigh;
    lowOn = tolerance.m_bLowOn ? 1 : 0;
    low = tolerance.m_dLow;
}

void LimitValues::Store(Tolerance& tolerance) const
{
    tolerance.m_bHighOn = highOn;
    tolerance.m_dHigh = high;
    tolerance.m_bLowOn = lowOn;
    tolerance.m_dLow = low;
}

void LimitValues::Exchange(CDataExchange* dx, int highOnId, int highId, int lowOnId, int lowId)
{
    DDX_Check(dx, highOnId, highOn);
    DDX_TextDouble(dx, highId, high);
    DDX_Check(dx, lowOnId, lowOn);
    DDX_TextDouble(dx, lowId, low);
}

void LimitValues::ExchangePlain(CDataExchange* dx, int highOnId, int highId, int lowOnId, int lowId)
{
    DDX_Check(dx, highOnId, highOn);
    DDX_Text(dx, highId, high);
    DDX_Check(dx, lowOnId, lowOn);
    DDX_Text(dx, lowId, low);
}

bool LimitValues::ConfirmOrder() const
{
    if (!IsInverted())
        return true;
    AfxMessageBox(BKWLang.Get("Low Limit exceeds High Limit.  Please Fix!"), MB_OK);
    return false;
}
