// The job's clouds written one after another into one text file, from File > Export > Point Clouds.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudTextFile.h"

namespace
{
const bool g_cloudExportBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportCloudsToTextFile",
                              [](SelectionBodyCall& call) { call.doc.ExportCloudsToText(); });
    return true;
}();
} // namespace

void CTDoc::ExportCloudsToText()
{
    const BKWObArray<BlobRef> clouds = TakePickedObjects(*this);
    if (clouds.GetSize() == 0)
        return;
    CFileDialog dialog(FALSE, "txt", "*.txt", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "Cloud File (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    const bool labels = AfxMessageBox(BKWLang.Get("Include Cloud Point Labeling?"), MB_YESNO) == IDYES;
    WriteCloudsToText(dialog.GetPathName(), clouds, 0, true, labels);
}

bool CTDoc::WriteCloudsToText(const CString& path, const BKWObArray<BlobRef>& clouds, int separator,
                              bool showProgress, bool labels)
{
    const Transform toWorking = m_workingTransform.GetInverse();
    return WriteCloudTextFile(path, [&](FILE* file) {
        StopNow = 0;
        for (unsigned long i = 0; i < clouds.GetSize() && !StopNow; ++i)
            if (auto* cloud = m_pCollections->IsValidBlobRef(*clouds.GetAt(i))
                                  ? DYNAMIC_DOWNCAST(Cloud, m_pCollections->GetBlob(*clouds.GetAt(i)))
                                  : nullptr)
                cloud->ExportToText(file, toWorking, separator, showProgress, labels);
    });
}
