#include "relationships/Criteria.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "relationships/DCriteriaProps.h"

IMPLEMENT_SERIAL(Criteria, CObject, 0)

void Criteria::CopySettings(const Criteria& other)
{
    m_strName = other.m_strName;
    m_bReport = other.m_bReport;
    m_bOptimizeDelta = other.m_bOptimizeDelta;
    m_bOptimizeAmountOut = other.m_bOptimizeAmountOut;
    m_dDeltaWeight = other.m_dDeltaWeight;
    m_dAmountWeight = other.m_dAmountWeight;
    m_bNominalSet = other.m_bNominalSet;
    m_bMeasuredSet = other.m_bMeasuredSet;
    m_bDeltaSet = other.m_bDeltaSet;
    m_bReserved = other.m_bReserved;
    m_tolerance.Copy(other.m_tolerance);
}

void Criteria::SerializeKindVersion(CArchive& ar, BYTE written)
{
    if (ar.IsStoring()) {
        ar << written;
    } else {
        BYTE version;
        ar >> version;
    }
}

void Criteria::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_strName << LONG(m_bReport) << LONG(m_bNominalSet) << LONG(m_bMeasuredSet)
           << LONG(m_bDeltaSet) << LONG(m_bReserved) << LONG(m_bOptimizeDelta) << LONG(m_bOptimizeAmountOut)
           << m_dDeltaWeight << m_dAmountWeight;
        m_tolerance.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_strName >> m_bReport >> m_bNominalSet >> m_bMeasuredSet >> m_bDeltaSet >> m_bReserved;
    if (version != 0) {
        ar >> m_bOptimizeDelta >> m_bOptimizeAmountOut >> m_dDeltaWeight >> m_dAmountWeight;
        m_tolerance.Serialize(ar);
    }
}

bool Criteria::EvaluateTolerance(CString& text, int& side, double& amount, int) const
{
    text.Empty();
    side = 0;
    amount = 0.0;
    return false;
}

CString Criteria::GetOptimizeText() const
{
    if (m_bOptimizeDelta && m_bOptimizeAmountOut)
        return BKWLang.Get("Delta + Amt Out");
    if (m_bOptimizeDelta)
        return BKWLang.Get("Delta");
    if (m_bOptimizeAmountOut)
        return BKWLang.Get("Amt Out");
    return CString();
}

bool Criteria::EditProperties()
{
    DCriteriaProps dialog;
    dialog.m_strName = BKWLang.Get(m_strName);
    dialog.m_limits.Load(m_tolerance);
    dialog.m_bOptimizeDelta = m_bOptimizeDelta;
    dialog.m_bOptimizeAmountOut = m_bOptimizeAmountOut;
    dialog.m_dDeltaWeight = m_dDeltaWeight;
    dialog.m_dAmountWeight = m_dAmountWeight;
    DlgFontCode::PreModalWithFont(&dialog, DCriteriaProps::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.m_limits.Store(m_tolerance);
    m_bOptimizeDelta = dialog.m_bOptimizeDelta;
    m_bOptimizeAmountOut = dialog.m_bOptimizeAmountOut;
    m_dDeltaWeight = dialog.m_dDeltaWeight;
    m_dAmountWeight = dialog.m_dAmountWeight;
    return true;
}
