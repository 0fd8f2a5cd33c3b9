// The camera network's groups, chosen by picks: its point groups, then its vector groups.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Registers the handler that runs after a selection in two stages. The first stage holds the
// camera instrument followed by its point groups, the second the vector groups;
// SetCameraNetworkGroups replaces the camera's two lists with them.
const bool g_cameraNetworkBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectInstrument", [](SelectionBodyCall& call) { call.doc.SetCameraNetworkGroups(); });
    return true;
}();
} // namespace

void CTDoc::SetCameraNetworkGroups()
{
    SelectionWrapper& selection = *m_pSelection;
    CollectionArray& database = GetDatabase();
    const auto* instrument =
        selection.firstStagePicks.GetSize() ? dynamic_cast<InstrumentRef*>(selection.firstStagePicks.GetAt(0ul)) : nullptr;
    // A missing, invalid or different instrument ends as null here and leads to the message below.
    auto* camera = instrument && database.IsValidInstrumentRef(*instrument)
                       ? dynamic_cast<CameraXYZNetworkDevice*>(database.GetInstrument(*instrument))
                       : nullptr;
    if (!camera) {
        AfxMessageBox(BKWLang.Get("Invalid instrument type."));
        return;
    }
    BKWObArray<BlobRef>& points = camera->GetNetworkPointGroups();
    BKWObArray<BlobRef>& vectors = camera->GetNetworkVectorGroups();
    // The old lists are emptied only once the camera is known, so a wrong pick leaves them as they
    // were.
    points.DeleteAll();
    vectors.DeleteAll();
    // Counting starts at 1 because slot 0 is the instrument. Picks that are no valid point group
    // are passed over silently.
    for (unsigned long i = 1; i < selection.firstStagePicks.GetSize(); ++i)
        if (const auto* group = dynamic_cast<BlobRef*>(selection.firstStagePicks.GetAt(i));
            group && database.IsValidBlobRef(*group) && dynamic_cast<Container*>(database.GetBlob(*group)))
            points.Add(*group);
    for (unsigned long i = 0; i < selection.secondStagePicks.GetSize(); ++i)
        if (const auto* group = dynamic_cast<BlobRef*>(selection.secondStagePicks.GetAt(i)))
            vectors.Add(*group);
    // The camera is notified once, after both lists are complete.
    camera->OnNetworkGroupsChanged();
}
