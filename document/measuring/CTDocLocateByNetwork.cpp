// CTDoc: instruments placed by solving their measurement network, unattended (plan use).
#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "uncertainty/network/Tarvo.h"

// Solves the network of the given instruments, moves them to the result and builds a composite
// group from it. It returns false if setup, the dialog or the solution fails; rms and largest are
// written only once there is a solution.
bool CTDoc::LocateInstrumentsByNetwork(bool autoReject, bool showDialog, const CString& outputGroup,
                                       const BKWObArray<InstrumentRef>& instruments, double& rms, double& largest,
                                       const BlobRef* nominals, Collection* output)
{
    TarvoCoupler network(this);
    network.valuePrecision = m_nDecimalPlaces;
    network.errorPrecision = m_nDecimalPlaces + 1;
    BKWObArray<BlobRef> groups;
    // Nominals are optional; without them the network is set up with an empty list of groups.
    if (nominals)
        groups.Add(*nominals);
    if (!network.Setup(instruments, groups))
        return false;
    // With the dialog, RunDialog takes the place of the preparing and solving done in the other
    // branch.
    if (showDialog) {
        if (!network.RunDialog(autoReject))
            return false;
    } else {
        if (!network.PrepareSystem())
            return false;
        bool solved = false;
        if (autoReject) {
            CStringArray rejected;
            solved = network.AutoSolve(rejected, 1);
        } else {
            // Without automatic rejection, a best fit of the instruments comes before the
            // solution.
            network.BestFitInstruments();
            solved = network.Solve(1);
        }
        if (!solved) {
            // Puts the network's instruments back to their initial state before giving up.
            network.instruments.RestoreInitialAll();
            return false;
        }
    }
    double meanAbsolute = 0.0;
    int largestAt = -1;
    rms = 0.0;
    largest = 0.0;
    network.points.GetResidualStatistics(rms, meanAbsolute, largest, largestAt);
    // Nothing is applied to the instruments until this point, so the failures above leave without
    // having reached it.
    network.ApplyInstrumentTransforms();
    network.MakeCompositeGroup(outputGroup, true, output);
    UpdateTreeAndView();
    return true;
}
