#include "instruments/ScaleBarWrapper.h"

#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "instruments/dialogs/DScaleBarResults.h"
#include "objects/Target.h"
#include "olmarek/packets/VXIPScaleBar.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_DYNAMIC(ScaleBarWrapper, CObject)

void ScaleBarWrapper::RemoveAll()
{
    m_bars.DeleteAll();
    m_types.DeleteAll();
}

void ScaleBarWrapper::ScaleLengths(double factor)
{
    for (unsigned long i = 0; i < m_bars.GetSize(); ++i)
        m_bars[i].ScaleLengths(factor);
    for (unsigned long i = 0; i < m_types.GetSize(); ++i)
        m_types[i].ScaleLengths(factor);
}

int ScaleBarWrapper::RecomputeMeasuredLengths()
{
    for (unsigned long i = 0; i < m_bars.GetSize(); ++i) {
        ScaleBar& bar = m_bars[i];
        bar.m_bMeasured = false;
        if (!m_pDocument)
            continue;
        const CollectionArray& database = m_pDocument->GetDatabase();
        const bool begin = database.FindTarget(bar.m_strBeginCollection, bar.m_strBeginGroup, bar.m_strBeginPoint,
                                               bar.m_beginRef);
        const bool end =
            database.FindTarget(bar.m_strEndCollection, bar.m_strEndGroup, bar.m_strEndPoint, bar.m_endRef);
        if (!begin || !end)
            continue;
        const Vector& a = *database.GetTarget(bar.m_beginRef)->GetPosition();
        const Vector& b = *database.GetTarget(bar.m_endRef)->GetPosition();
        bar.m_dMeasuredLength = (b - a).Length();
        bar.m_bMeasured = true;
    }
    return int(m_bars.GetSize());
}

void ScaleBarWrapper::ShowMeasuredScaleBars()
{
    if (!m_pDocument)
        return;
    RecomputeMeasuredLengths();
    DScaleBarResults dialog(*this, *m_pDocument);
    DlgFontCode::PreModalWithFont(&dialog, DScaleBarResults::IDD);
    dialog.DoModal();
}

void ScaleBarWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_bars.SerializeObArray(ar);
    m_types.SerializeObArray(ar);
}

void ScaleBarWrapper::AddFromPacket(const VXIPScaleBar& packet)
{
    const double toUnits = m_pDocument ? m_pDocument->InchesToUnitsFactor() : 1.0;
    if (packet.m_addAsType) {
        auto* type = new ScaleBarType;
        type->SetFromPacket(packet);
        type->ScaleLengths(toUnits);
        m_types.Add(type);
    }
    if (packet.m_addAsBar) {
        auto* bar = new ScaleBar;
        bar->SetFromPacket(packet);
        bar->ScaleLengths(toUnits);
        m_bars.Add(bar);
    }
}
