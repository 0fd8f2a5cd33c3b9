/*
 * Registers the cloud viewer's root category and its five commands, all placed directly under that
 * root. Each command takes the instrument ID as its first argument, and none returns a result.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogCloudViewerOperations(CatalogBuilder& catalog)
{
    const int root = catalog.Category(3000, "Cloud Viewer Operations...", IDI_MP_CLOUD_VIEWER, -1);
    catalog.Command(3010, "Clear Cloud Viewer", root, 0);
    catalog.Argument(130, "Instrument ID");
    catalog.Command(3020, "Send Cloud To VX", root, 0);
    catalog.Argument(130, "Instrument ID");
    catalog.Argument(147, "Cloud Name");
    catalog.Command(3030, "Set Filter", root, 0);
    catalog.Argument(130, "Instrument ID");
    catalog.Argument(100, "Filter Value");
    catalog.Command(3040, "Save Point Cloud File", root, 0);
    catalog.Argument(130, "Instrument ID");
    catalog.Argument(120, "File Path");
    // Saving takes this extra flag; loading has only the instrument and the path, so the two
    // argument lists are not interchangeable.
    catalog.Argument(104, "Save as Ascii");
    catalog.Command(3050, "Load Point Cloud File", root, 0);
    catalog.Argument(130, "Instrument ID");
    catalog.Argument(120, "File Path");
}
