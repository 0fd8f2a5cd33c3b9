// Changing the job's unit of length: every length of the job is multiplied by the conversion
// factor, so that the model keeps its physical size.
#include "document/CTDoc.h"
#include "document/CTDocParts.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/PresetView.h"
#include "document/display/ShotGraphicsOptions.h"
#include "document/inspection/ToleranceColorZones.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/settings/UserDefaultParameters.h"
#include "gdt/InspAutoFilterSettings.h"
#include "instruments/HiddenPointBar.h"
#include "instruments/Instrument.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ColorObOpt.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CWinApp.h"
#include "relationships/GeomRelTypeBase.h"
#include "relationships/RelationshipWrapper.h"
#include "surfacing/SurfProjOpts.h"
#include "surfacing/TessOptions.h"
#include "tessagar/GFitProfileWrapper.h"

#include <iterator>

// Returns false, with nothing changed, for a code outside the tables or when the user declines.
// Choosing the present unit is not refused: the question is asked and the model is scaled by 1.
bool CTDoc::ConvertModelUnits(int newUnit)
{
    // Both codes index the unit tables.
    if (newUnit < 0 || newUnit >= int(std::size(m_strUnitNames)) || m_nUnits >= std::size(m_strUnitNames))
        return false;
    // Must be taken before m_nUnits is overwritten. From inches (4) to millimetres (2) it is
    // 0.0254 / 0.001 = 25.4, so a length stored as 2 becomes 50.8 and is physically the same.
    const double factor = UnitConversionFactor(m_nUnits, newUnit);
    CString question;
    question.Format("%s %s %s %s%s", (LPCTSTR)BKWLang.Get("Convert Units of Length for Entire Model\nfrom"),
                    m_strUnitNames[m_nUnits], (LPCTSTR)BKWLang.Get("to"), m_strUnitNames[newUnit],
                    (LPCTSTR)BKWLang.Get("\nAre you sure?"));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return false;
    // From here until ScaleEntireModel returns, the code names the new unit while some lengths are
    // still in the old one.
    m_nUnits = BYTE(newUnit);
    ScaleEntireModel(factor);
    ViewHint::Factor scale(factor);
    // The camera gets the same factor, so the model fills the view as before. The hint is a local
    // object and is valid only during this call.
    UpdateAllViews(nullptr, ViewHint::ScaleCamera, &scale);
    UpdateTreeAndView();
    return true;
}

// Multiplies stored lengths in place and does not touch m_nUnits, so the caller sets the unit. Two
// calls add up: 25.4 twice scales by 645.16. A new setting that holds a length needs its own line
// here, or it keeps its old number and changes physical size. Parts tested for null may be absent;
// the others must exist.
void CTDoc::ScaleEntireModel(double factor)
{
    if (m_pFitProfiles)
        m_pFitProfiles->ScaleProfiles(factor);
    // The product is formed in double and narrowed once, to fit the float member.
    m_pUserDefaults->m_fLinearSpinStep = float(m_pUserDefaults->m_fLinearSpinStep * factor);
    m_dTargetIconRadius *= factor;
    m_dUncertaintyTolerance *= factor;
    m_optimizationParameters.Scale(factor);
    m_frameAxisLengths.Scale(factor);
    m_pShotGraphics->Scale(factor);
    m_pTessOptions->Scale(factor);
    m_pSurfProjOpts->Scale(factor);
    m_pColorObOpt->Scale(factor);
    m_pToleranceColorZones->Scale(factor);
    if (m_pScaleBars)
        m_pScaleBars->ScaleLengths(factor);
    for (unsigned long i = 0; i < m_hiddenPointBars.GetSize(); ++i)
        m_hiddenPointBars[i].ScaleLengths(factor);
    if (m_pRobotWrapper)
        m_pRobotWrapper->ScaleLengths(factor);

    CString text;
    // One text serves as the progress title and, at the end, as the log entry; %f writes six
    // decimals, as in "25.400000".
    text.Format("%s %f", (LPCTSTR)BKWLang.Get("Scaling Entire Model by"), factor);
    CollectionArray& database = GetDatabase();
    BKWProgress progress(text);
    // Only objects and instruments count towards the total. Relationships, annotations, callouts,
    // feature checks and datums are scaled per collection without moving the bar.
    const long total = long(database.CountBlobs()) + long(database.CountInstruments());
    long done = 0;
    // Called after each scaled item. It counts the item, moves the bar and lets waiting window
    // messages through, so the program keeps repainting during a long run.
    auto advance = [&progress, &done, total] {
        progress.Update(++done, total);
        ProcessWaitingMessages();
        return StopNow == 0;
    };
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection& collection = *database.GetAt(c);
        CollectionBlobs& objects = collection.GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            objects.GetAt(BlobIndex(int(i)))->Scale(factor);
            if (!advance())
                break;
        }
        CollectionInstruments& instruments = collection.GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            instruments.GetAt(InstrumentIndex(int(i)))->ScaleLengths(factor);
            if (!advance())
                break;
        }
        collection.GetRelationships().ScaleAll(factor);
        collection.GetAnnotations().ScaleLengths(factor);
        collection.GetCallouts().ScaleLengths(factor);
        collection.GetFeatureChecks().ScaleLengths(factor);
        collection.GetDatums().ScaleLengths(factor);
    }
    // The working frame refers to an object of the database, which the loop has just scaled.
    // Setting it again has to come after the loop, or it would be worked out from the frame's old
    // position.
    SetWorkingFrame(*m_pWorkingFrameRef);
    for (INT_PTR i = 0; i < m_presetViews.GetSize(); ++i)
        m_presetViews.GetAt(i)->ScaleUnits(factor);
    if (m_inspAutoFilterSettings)
        m_inspAutoFilterSettings->ScaleLengths(factor);
    for (unsigned long i = 0; i < m_geomRelTypes.GetSize(); ++i)
        m_geomRelTypes[i].Scale(factor);
    // Written after the scaling, so the entry follows any log entries made during it.
    AddLogEntry(text, LogEntry::eDataChange);
    progress.Kill();
}
