// Instruments > "Bundle Adjust...": the placements of several theodolites and total stations adjusted
// together from their observations of common points.
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "fitting/BundleAdjustment.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/theo/Theodolite.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

// Checks the right and the number of instruments, lets the operator choose, and hands the choice
// to BundleInstruments. That method saves the placements, runs the adjustment, restores the
// placements if it is not accepted, and then brings points and instruments up to date.
void CTDoc::OnBundleAdjust()
{
    if (!CheckRight(SecurityRight::BundleAdjust))
        return;
    CollectionArray& database = GetDatabase();
    if (database.CountInstruments() <= 1) {
        AfxMessageBox(BKWLang.Get("Sorry.  Cannot bundle without at least 2 instruments!"), MB_OK);
        return;
    }
    BKWObArray<InstrumentRef> chosen;
    if (!PickInstruments(chosen, false))
        return;
    // Theodolites are counted over all collections, as the choice is not tied to the active one.
    unsigned long theodolites = 0;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (DYNAMIC_DOWNCAST(Theodolite, instruments.GetAt(i)))
                ++theodolites;
    }
    // The question depends on the counts alone: with five theodolites in the job, choosing five
    // instruments asks and choosing four does not.
    if (chosen.GetSize() == theodolites &&
        AfxMessageBox(BKWLang.Get("Are you sure you want to bundle ALL instruments?"), MB_YESNO) != IDYES)
        return;
    BundleInstruments(chosen);
}

void CTDoc::BundleInstruments(const BKWObArray<InstrumentRef>& instruments)
{
    AddLogEntry(BKWLang.Get("Entering Bundle Adjustment Screen"), LogEntry::eOperation);
    CollectionArray& database = GetDatabase();
    BundleAdjustment bundle(*this);
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        if (!database.IsValidInstrumentRef(instruments[i]))
            continue;
        Instrument* instrument = database.GetInstrument(instruments[i]);
        // BeginMove comes before the adjustment, so that CancelMove below has a placement to
        // return to. It is called for the valid instruments of any type, while just the
        // theodolites enter the bundle.
        instrument->BeginMove();
        if (DYNAMIC_DOWNCAST(Theodolite, instrument))
            bundle.m_instruments.Add(instruments[i]);
    }
    if (bundle.m_instruments.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("Bundle Error:  None of the specified instruments were valid!"), MB_OK);
        return;
    }
    AutoSaveBeforeAction();
    if (bundle.RunWithProgress()) {
        AddLogEntry(BKWLang.Get("Bundle Results Applied!"), LogEntry::eOperation);
    } else {
        // The loop covers the list passed in rather than the bundle's own, matching the
        // instruments that received BeginMove. The model pose is updated after the placement is
        // back.
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (database.IsValidInstrumentRef(instruments[i])) {
                Instrument* instrument = database.GetInstrument(instruments[i]);
                instrument->CancelMove();
                instrument->UpdateModelPose();
            }
        AddLogEntry(BKWLang.Get("Bundle Ignored. Original Values Restored!"), LogEntry::eOperation);
    }
    // The recomputation runs after either outcome, so points and instruments agree with the
    // placements now in force.
    RecomputeHiddenPoints();
    RecomputeAllTargets();
    SendBaseAndWorkingToAllInstruments();
    UpdateTreeAndView();
}

// Has the instruments of all collections send their base and working data, not just those that
// were bundled.
void CTDoc::SendBaseAndWorkingToAllInstruments()
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionInstruments& instruments = database.GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            instruments.GetAt(i)->SendBaseAndWorking();
    }
}
