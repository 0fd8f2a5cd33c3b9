// File > Import > Custom Formats > "VSTARS Cameras (outstar.txt)": a camera network placed at the
// report's first station, its further stations as cameras, and the report's points.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/NetworkElement.h"
#include "instruments/devices/photogrammetry/ImportVSTARSOutStarWorker.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "instruments/InstrumentRef.h"

namespace
{
constexpr WORD kPhotogrammetryTypeCode = 2;
constexpr WORD kPhotogrammetryModelCode = 39;
} // namespace

void CTDoc::ImportVSTARSCameras(const CString& path)
{
    BKWProgress progress(BKWLang.Get("Importing Camera Location and Point Data..."));
    progress.Start(BKWLang.Get("Reading File"));
    progress.SetMsg(BKWLang.Get("Reading File..."));
    BKWObArray<VSCamera> cameras;
    NamedVectorArray points;
    ImportVSTARSOutStarWorker worker(path, cameras, points);
    if (!worker.Read() || cameras.GetSize() == 0)
        return;
    progress.Update(1, 10);
    AddInstrumentOptions options;
    options.m_typeCode = kPhotogrammetryTypeCode;
    options.m_modelCode = kPhotogrammetryModelCode;
    InstrumentRef added;
    Instrument* instrument = AddInstrument(options, added, nullptr, nullptr, false) ? GetDatabase().GetInstrument(added) : nullptr;
    if (!instrument) {
        AfxMessageBox(BKWLang.Get("Unable to add instrument."), MB_OK);
        return;
    }
    auto* network = DYNAMIC_DOWNCAST(XYZNetworkDevice, instrument);
    if (!network) {
        AfxMessageBox(BKWLang.Get("Invalid instrument."), MB_OK);
        return;
    }
    network->SetPlacement(GetWorkingTransform() * cameras[0ul]);
    const Transform inverse = network->GetPlacement().GetInverse();
    progress.SetMsg(BKWLang.Get("Cameras..."));
    for (unsigned long i = 1; i < cameras.GetSize() && !StopNow; ++i) {
        progress.Update(long(i), long(cameras.GetSize()));
        auto* element = new NetworkElement;
        element->SetTransform(inverse * (GetWorkingTransform() * cameras[i]));
        element->SetName(cameras[i].m_name);
        network->GetNetworkElements().Add(element);
    }
    network->UpdateModelPose();
    if (points.GetSize() != 0) {
        CollectionArray& database = GetDatabase();
        database.SetActiveCollection(database.FindOrCreateCollection("V-Stars"));
        const BlobRef groupRef = GetOrCreateGroup("Imported Pts", true);
        auto* group = database.IsValidBlobRef(groupRef) ? dynamic_cast<Container*>(database.GetBlob(groupRef)) : nullptr;
        progress.SetMsg(BKWLang.Get("Points..."));
        for (INT_PTR i = 0; group && i < points.GetSize(); ++i) {
            group->AddTargetWithUniqueName(*points[i], points[i]->m_name);
            progress.Update(long(i + 1), long(points.GetSize()));
        }
    }
    UpdateTreeAndView();
}
