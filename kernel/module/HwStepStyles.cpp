/*
 * Builds two maps keyed by shape, one of colours and one of level numbers, and answers lookups
 * from them. Each constructor walks the session's styles or the model's entities once, turns the
 * STEP items into shapes through the session's transfer process and fills its map; a lookup then
 * needs only the map and the shape's topology. The keys compare by underlying shape and location,
 * not orientation, so a reversed face finds the same entry. A failure raised while reading ends
 * the walk and keeps what was stored before it.
 */
#include "kernel/module/HwStepStyles.h"

#include <STEPConstruct_Styles.hxx>
#include <Standard_Failure.hxx>
#include <Interface_InterfaceModel.hxx>
#include <StepRepr_Representation.hxx>
#include <StepRepr_RepresentationItem.hxx>
#include <StepVisual_Colour.hxx>
#include <StepVisual_LayeredItem.hxx>
#include <StepVisual_PresentationLayerAssignment.hxx>
#include <StepVisual_StyledItem.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The level a layer's name gives: a whole number from 0 to 65535, blanks around it allowed.
bool StepLevelFromName(const Handle(TCollection_HAsciiString)& name, int& level)
{
    if (name.IsNull())
        return false;
    std::string text = name->ToCString();
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return false;
    text = text.substr(first, last - first + 1);
    // Five digits are enough for the largest level and keep stoi within int. A sign or an inner
    // blank is refused, leading zeros are not: "007" gives 7, but "000007" is too long.
    if (text.size() > 5 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    level = std::stoi(text);
    // The level is already written when this refuses, as with the name "70000", so a caller may
    // use it only on true.
    return level <= 65535;
}

} // namespace

namespace kernel {

StepColours::StepColours(const Handle(XSControl_WorkSession)& session)
{
    try {
        STEPConstruct_Styles styles(session);
        if (!styles.LoadStyles())
            return;
        const Handle(Transfer_TransientProcess)& process = session->TransferReader()->TransientProcess();
        for (int i = 1; i <= styles.NbStyles(); ++i) {
            Handle(StepVisual_StyledItem) style = styles.Style(i);
            Handle(StepVisual_Colour) surface, boundary, curve, render;
            double transparency = 0.0;
            bool component = false;
            if (style.IsNull() ||
                !styles.GetColors(style, surface, boundary, curve, render, transparency, component))
                continue;
            // A surface colour wins over a curve colour; a boundary colour counts only when both
            // are absent.
            Handle(StepVisual_Colour) chosen = !surface.IsNull() ? surface : !curve.IsNull() ? curve : boundary;
            Quantity_Color colour;
            if (chosen.IsNull() || !STEPConstruct_Styles::DecodeColor(chosen, colour))
                continue;
            TopoDS_Shape shape = TransferBRep::ShapeResult(process, style->Item());
            // The first style with a usable colour keeps the shape; later styles for the same
            // shape are passed over.
            if (!shape.IsNull() && !m_colours.IsBound(shape))
                m_colours.Bind(shape, colour);
        }
    } catch (const Standard_Failure&) {
        // Styles that cannot be read leave the shapes without colours.
    }
}

bool StepColours::FindOwn(const TopoDS_Shape& shape, Quantity_Color& colour) const
{
    const Quantity_Color* own = m_colours.Seek(shape);
    if (own)
        colour = *own;
    return own != nullptr;
}

bool StepColours::Find(const TopoDS_Shape& shape, Quantity_Color& colour) const
{
    if (const Quantity_Color* own = m_colours.Seek(shape)) {
        colour = *own;
        return true;
    }
    // Depth first: a part's own parts are searched before its next sibling. The iterator hands out
    // parts with the parent's location applied, so they match entries stored under that placement.
    for (TopoDS_Iterator it(shape); it.More(); it.Next())
        if (Find(it.Value(), colour))
            return true;
    return false;
}

StepLevels::StepLevels(const Handle(XSControl_WorkSession)& session)
{
    try {
        Handle(Interface_InterfaceModel) model = session->Model();
        const Handle(Transfer_TransientProcess)& process = session->TransferReader()->TransientProcess();
        if (model.IsNull() || process.IsNull())
            return;
        for (int i = 1; i <= model->NbEntities(); ++i) {
            Handle(StepVisual_PresentationLayerAssignment) layer =
                Handle(StepVisual_PresentationLayerAssignment)::DownCast(model->Value(i));
            int level = 0;
            // The null test must come first, since the cast gives null for each entity that is not
            // a layer.
            if (layer.IsNull() || !StepLevelFromName(layer->Name(), level))
                continue;
            for (int j = 1; j <= layer->NbAssignedItems(); ++j) {
                Handle(Standard_Transient) item = layer->AssignedItemsValue(j).Value();
                TopoDS_Shape shape = TransferBRep::ShapeResult(process, item);
                if (!shape.IsNull()) {
                    Add(shape, level);
                    continue;
                }
                // A whole representation: the shapes of its items.
                Handle(StepRepr_Representation) representation = Handle(StepRepr_Representation)::DownCast(item);
                // The null test sits in the loop condition, so an item that is neither a shape nor
                // a representation adds nothing.
                for (int k = 1; !representation.IsNull() && k <= representation->NbItems(); ++k) {
                    TopoDS_Shape part = TransferBRep::ShapeResult(process, representation->ItemsValue(k));
                    if (!part.IsNull())
                        Add(part, level);
                }
            }
        }
    } catch (const Standard_Failure&) {
        // Layers that cannot be read leave the shapes on no level.
    }
}

void StepLevels::Add(const TopoDS_Shape& shape, int level)
{
    // A shape in layers "3" and "7" gets {3, 7}, in the order met; a further layer named "03" adds
    // nothing, since 3 is there already.
    if (std::vector<int>* levels = m_levels.ChangeSeek(shape)) {
        if (std::find(levels->begin(), levels->end(), level) == levels->end())
            levels->push_back(level);
        return;
    }
    m_levels.Bind(shape, std::vector<int>{level});
}

std::vector<int> StepLevels::Find(const TopoDS_Shape& shape) const
{
    if (const std::vector<int>* own = m_levels.Seek(shape))
        return *own;
    // Levels are not merged across parts: with {2} on the first face and {4} on the second, the
    // answer is {2}.
    for (TopoDS_Iterator it(shape); it.More(); it.Next()) {
        std::vector<int> levels = Find(it.Value());
        if (!levels.empty())
            return levels;
    }
    return {};
}

} // namespace kernel
