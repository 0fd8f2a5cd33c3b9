#pragma once
// The colours a STEP file's styled items and the levels its layers give to the shapes read from
// it; the CAD reader module only.
#include <NCollection_DataMap.hxx>
#include <Quantity_Color.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>
#include <XSControl_WorkSession.hxx>

#include <vector>

namespace kernel {

class StepColours
{
public:
    // Reads the styles of the session's model after its roots were transferred.
    explicit StepColours(const Handle(XSControl_WorkSession)& session);
    // The shape's own colour, else the first one among its parts (its solids, shells, faces or
    // edges, in order); false when none has one.
    bool Find(const TopoDS_Shape& shape, Quantity_Color& colour) const;
    // The colour the file gives the shape itself; false when it gives none.
    bool FindOwn(const TopoDS_Shape& shape, Quantity_Color& colour) const;

private:
    NCollection_DataMap<TopoDS_Shape, Quantity_Color, TopTools_ShapeMapHasher> m_colours;
};

// The levels of a STEP file's layers: a layer whose name is a level number (a whole number from 0
// to 65535) puts the shapes of its items on that level; layers named otherwise name no level.
class StepLevels
{
public:
    // Reads the layer assignments of the session's model after its roots were transferred.
    explicit StepLevels(const Handle(XSControl_WorkSession)& session);
    // The shape's own levels, else those of the first of its parts that has any; empty when none.
    std::vector<int> Find(const TopoDS_Shape& shape) const;

private:
    void Add(const TopoDS_Shape& shape, int level);

    NCollection_DataMap<TopoDS_Shape, std::vector<int>, TopTools_ShapeMapHasher> m_levels;
};

} // namespace kernel
