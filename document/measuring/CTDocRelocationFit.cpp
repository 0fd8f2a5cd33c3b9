// The point-to-point fit that relocates an instrument onto measured anchor points.
#include "document/CTDoc.h"
#include "document/database/ArrayIndex.h"
#include "fitting/DBestFitPoints.h"
#include "objects/Container.h"
#include "objects/Target.h"

bool CTDoc::PrepareBestFitPoints(DBestFitPoints& dialog, Container* nominals, Container* measured,
                                 bool announceRecalledWeights)
{
    if (!BuildBestFitPairs(dialog, nominals, measured, announceRecalledWeights))
        return false;
    for (unsigned long i = dialog.m_pairs.GetSize(); i-- > 0;) {
        TargetIndex nominal;
        if (!nominals->GetTargets().FindTarget(dialog.m_pairs[i].m_name, nominal) ||
            !nominals->GetTargets().GetAt(static_cast<unsigned long>(nominal.GetIndex()))->IsAnchorMarked())
            dialog.m_pairs.DeleteAt(i);
    }
    return dialog.m_pairs.GetSize() > 2;
}

void CTDoc::ComputeBestFitPoints(DBestFitPoints& dialog, Container* nominals, Container* measured)
{
    dialog.UpdateDeviations();
    dialog.ComputeStatistics();
    StoreBestFitNominalsAndWeights(dialog, nominals, measured);
}
