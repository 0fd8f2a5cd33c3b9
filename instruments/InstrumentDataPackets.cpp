// Instrument: clouds, fit reports and vectors that the interface program sends.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "fitting/FitReportItem.h"
#include "instruments/Instrument.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPCloud.h"
#include "olmarek/packets/VXIPFitQueryBlock.h"
#include "olmarek/packets/VXIPVectorContainerEntry.h"
#include "surfacing/Cloud.h"

#include <memory>

void Instrument::OnCloudPacket(const VXIPCloud& packet)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(packet.m_collection));
    if (!collection)
        return;
    CollectionBlobs& objects = collection->GetBlobs();
    // This instrument's cloud of the name; a cloud of the name from elsewhere moves the name on by "*".
    const InstrumentRef self = GetRef();
    CString name = packet.m_name;
    Cloud* cloud = nullptr;
    BlobIndex found;
    while (objects.FindByName(name, found, RUNTIME_CLASS(Cloud))) {
        auto* existing = static_cast<Cloud*>(objects.GetAt(found));
        if (existing->GetInstrumentAssociation() == self) {
            cloud = existing;
            break;
        }
        name += "*";
    }
    if (!cloud) {
        auto made = std::make_unique<Cloud>();
        made->SetInstrumentAssociation(self);
        made->SetName(name);
        made->GetColor() = document->m_pWorkingColor->GetNewObjectColor();
        made->SetVisible(true, false);
        cloud = made.get();
        objects.Add(made.release());
        cloud->UpdateGeometry();
        document->DeferTreeUpdate();
    }
    const double toUnits = document->InchesToUnitsFactor();
    cloud->SetTargetingOffsets(packet.m_planarOffset * toUnits, packet.m_radialOffset * toUnits);
    const double scale = toUnits * m_scaleFactor;
    for (const VXIPCloud::Block& block : packet.m_blocks)
        for (const VXIPCloud::Point& point : block)
            cloud->AddPoint(m_placement * (Vector(point.x, point.y, point.z) * scale));
    document->SetModifiedFlag(TRUE);
    document->DeferViewUpdate();
}

void Instrument::OnFitQueryBlock(const VXIPFitQueryBlock& packet)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    auto item = std::make_unique<FitReportItem>();
    if (packet.m_lines.GetSize() > 0) {
        item->m_strName = packet.m_lines[0];
        for (INT_PTR i = 1; i < packet.m_lines.GetSize(); ++i)
            item->m_lines.Add(packet.m_lines[i]);
    }
    document->m_fitReportItems.Add(item.release());
    document->SetModifiedFlag(TRUE);
}

void Instrument::OnVectorEntryPacket(const VXIPVectorContainerEntry& packet)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    const double scale = document->InchesToUnitsFactor() * m_scaleFactor;
    const Vector point = m_placement * (packet.m_point * scale);
    const Vector direction = m_placement.MultiplyRot(packet.m_direction * scale);
    Collection* collection = document->GetDatabase().GetActiveCollection();
    if (!collection)
        return;
    CollectionBlobs& objects = collection->GetBlobs();
    auto* group = dynamic_cast<VectorContainer*>(objects.GetAt(objects.FindOrCreateVectorGroup(packet.m_group)));
    if (!group)
        return;
    group->AddNamedVector(packet.m_name, point, direction);
    document->SetModifiedFlag(TRUE);
    document->DeferUpdateAll();
}
