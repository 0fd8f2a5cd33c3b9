// CTDoc: View > "Layer Manager".
#include "document/CTDoc.h"
#include "document/settings/VXLayerManager.h"

void CTDoc::ShowLayerManager()
{
    GetLayerManager().ShowLayerManager();
    RepaintTreeAndUpdateView();
}
