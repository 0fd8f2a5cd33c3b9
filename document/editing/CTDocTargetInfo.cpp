// A point's information dialog and the offsets it hands on to the point's measurements.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Measurement.h"
#include "instruments/dialogs/DTargetInfo.h"
#include "objects/Target.h"
#include "olmarek/ui/DlgFontCode.h"

void CTDoc::ShowPointInfo(const TargetRef& point)
{
    DTargetInfo dialog(*this);
    dialog.SetTarget(point);
    if (DlgFontCode::PreModalWithFont(&dialog, DTargetInfo::IDD))
        dialog.DoModal();
}

int CTDoc::ApplyTargetOffsetsToMeasurements(const TargetRef& point)
{
    const Target* target = GetDatabase().IsValidTargetRef(point) ? GetDatabase().GetTarget(point) : nullptr;
    if (!target)
        return 0;
    const TargetShotList& measurements = target->GetMeasurementList();
    for (unsigned long i = 0; i < measurements.GetSize(); ++i)
        if (Measurement* measurement = GetDatabase().GetMeasurement(*measurements.GetAt(i)))
            measurement->SetOffsets(target->GetOffset1(), target->GetOffset2());
    return int(measurements.GetSize());
}
