/*
 * Builds the list of column layouts that a text point file can be read by. Make turns a name and a
 * column list into a format, asking HasColumn for the flags the columns settle and taking the
 * others as arguments. Predefined keeps the results in one shared list.
 */
#include "quillon/TextImportFormat.h"

#include <algorithm>

bool TextImportFormat::HasColumn(TextColumn column) const
{
    return std::find(m_columns.begin(), m_columns.end(), column) != m_columns.end();
}

namespace {
using C = TextColumn;

// The kind flags follow from the columns, but for the planes and frames formats, which say so.
TextImportFormat Make(const char* name, std::vector<TextColumn> columns, bool planes = false, bool uncertainties = false,
                      bool frames = false)
{
    TextImportFormat format;
    format.m_strName = name;
    format.m_columns = std::move(columns);
    format.m_bCollectionNames = format.HasColumn(C::Collection);
    format.m_bGroupNames = format.HasColumn(C::Group);
    format.m_bPointNames = format.HasColumn(C::Name);
    format.m_bOffsets = format.HasColumn(C::Offset1);
    format.m_bWeights = format.HasColumn(C::W1);
    format.m_bUncertainties = uncertainties;
    // I, J and K hold either a direction or uncertainties, so the argument decides: "Name X Y Z Ux
    // Uy Uz" has column I, yet this flag stays false.
    format.m_bDirection = format.HasColumn(C::I) && !uncertainties;
    format.m_bPlanes = planes;
    format.m_bFrames = frames;
    return format;
}
} // namespace

const std::vector<TextImportFormat>& TextImportFormat::Predefined()
{
    // Built on the first call and kept until the program ends, so references to it stay valid. "X
    // Y Z" has index 0; a format inserted in the middle would shift the indices after it.
    static const std::vector<TextImportFormat> formats = {
        Make("X Y Z", {C::X, C::Y, C::Z}),
        Make("Name X Y Z", {C::Name, C::X, C::Y, C::Z}),
        Make("Name X Y Z Offset1 Offset2", {C::Name, C::X, C::Y, C::Z, C::Offset1, C::Offset2}),
        Make("Group Name X Y Z", {C::Group, C::Name, C::X, C::Y, C::Z}),
        Make("Collection Group Name X Y Z", {C::Collection, C::Group, C::Name, C::X, C::Y, C::Z}),
        Make("Name X Y Z TolX TolY TolZ Tol", {C::Name, C::X, C::Y, C::Z, C::TolX, C::TolY, C::TolZ, C::Tol}),
        Make("Name X Y Z I J K", {C::Name, C::X, C::Y, C::Z, C::I, C::J, C::K}),
        Make("Name X Y Z I J K Sign", {C::Name, C::X, C::Y, C::Z, C::I, C::J, C::K, C::Signed}),
        Make("Group Name X Y Z I J K", {C::Group, C::Name, C::X, C::Y, C::Z, C::I, C::J, C::K}),
        Make("Name X Y Z I J K Size (planes)", {C::Name, C::X, C::Y, C::Z, C::I, C::J, C::K, C::Signed}, true),
        Make("Name X Y Z Ux Uy Uz", {C::Name, C::X, C::Y, C::Z, C::I, C::J, C::K}, false, true),
        Make("Group Name X Y Z Ux Uy Uz", {C::Group, C::Name, C::X, C::Y, C::Z, C::I, C::J, C::K}, false, true),
        Make("Name X Y Z Rx Ry Rz (frames)", {C::Name, C::X, C::Y, C::Z, C::Rx, C::Ry, C::Rz}, false, false, true),
        Make("Name X Y Z Wx Wy Wz W", {C::Name, C::X, C::Y, C::Z, C::W1, C::W2, C::W3, C::W4}),
    };
    return formats;
}
