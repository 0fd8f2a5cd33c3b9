// Construct's "Enter" commands: each makes one object with its defaults in the active collection and
// opens its property dialog, where the operator types its dimensions.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Ball.h"
#include "objects/Box.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/shapes/ArchedBox.h"
#include "objects/shapes/CornerShapes.h"
#include "objects/shapes/Ellipsoid.h"
#include "objects/shapes/ExtrudedShapes.h"
#include "objects/shapes/RevolvedShapes.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <iterator>

namespace
{
struct ShapeEntry {
    UINT command;
    Blob* (*make)();
};

template <class Shape>
Blob* MakeShape()
{
    return new Shape;
}

constexpr ShapeEntry kShapeEntries[] = {
    {ID_LINE_ENTER, &MakeShape<Line>},
    {ID_CIRCLE_ENTER, &MakeShape<Circle>},
    {ID_FRAME_ENTER, &MakeShape<Frame>},
    {ID_CYLINDER_ENTER, &MakeShape<Cylinder>},
    {ID_SPHERE_ENTER, &MakeShape<Ball>},
    {ID_CONE_ENTER, &MakeShape<Cone>},
    {ID_PARABOLOID_ENTER, &MakeShape<Paraboloid>},
    {ID_ELLIPSE_ENTER, &MakeShape<Ellips>},
    {ID_SHAPE_BOX, &MakeShape<Box>},
    {ID_SHAPE_TAPERED_BOX, &MakeShape<TapBox>},
    {ID_SHAPE_ROUNDED_BOX, &MakeShape<RoundBox>},
    {ID_SHAPE_ARCHED_BOX, &MakeShape<ArchedBox>},
    {ID_SHAPE_ROUNDED_PLATE, &MakeShape<RoundPlate>},
    {ID_SHAPE_CYLINDER_SLICE, &MakeShape<CylinderSlice>},
    {ID_SHAPE_PIE_WEDGE, &MakeShape<PieWedge>},
    {ID_SHAPE_PIPE, &MakeShape<Pipe>},
    {ID_SHAPE_TAPERED_PIPE, &MakeShape<TapPipe>},
    {ID_SHAPE_SPHERE_SECTION, &MakeShape<Sphere>},
    {ID_SHAPE_ELLIPSOID, &MakeShape<Ellipsoid>},
    {ID_SHAPE_PYRAMID, &MakeShape<Pyramid>},
};
} // namespace

void CTView::MapShapeEntryCommands()
{
    for (const ShapeEntry& entry : kShapeEntries)
        MapCommand(entry.command, [this, make = entry.make] {
            if (GetDocument())
                AddNewObjectAndEdit(make());
        });
    MapCommand(ID_PLANE_ENTER, &CTView::OnPlaneEnter);
}

// The plane gets a square outline ten inches wide, in the job's units.
void CTView::OnPlaneEnter()
{
    CTDoc* document = GetDocument();
    if (!document || !document->GetDatabase().GetActiveCollection())
        return;
    BlobRef added;
    document->CreateSquarePlane(added, 10 * document->InchesToUnitsFactor());
    Blob* plane = document->GetDatabase().GetBlob(added);
    if (!plane)
        return;
    document->InitNewObject(*plane);
    plane->OpenPropertiesDialog();
    RecordLastCommand(TRUE);
}

void CTView::AddNewObjectAndEdit(Blob* object)
{
    CTDoc* document = GetDocument();
    Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!active) {
        delete object;
        return;
    }
    active->GetBlobs().Add(object);
    document->InitNewObject(*object);
    object->OpenPropertiesDialog();
    RecordLastCommand(TRUE);
}
