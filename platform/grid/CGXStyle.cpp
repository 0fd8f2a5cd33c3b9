/*
 * Lays partly set styles over one another and reads the result back. ChangeStyle merges a more
 * specific style into a more general one, so the order of calls decides which value wins;
 * GetPicture and GetFormattedValue read whatever the merge left. Merging shares the user attribute
 * objects between styles, and CloneUserAttributeValues ends that sharing.
 */
#include "platform/grid/CGXStyle.h"

#include <cstdlib>

namespace
{
template <class T>
void Take(std::optional<T>& into, const std::optional<T>& from)
{
    // Set means present, not true: bold = false laid over bold = true gives false, while an unset
    // bold leaves true.
    if (from)
        into = from;
}
} // namespace

// A new attribute in the class needs its own line here, or it is lost when styles are composed.
void CGXStyle::ChangeStyle(const CGXStyle& other)
{
    Take(value, other.value);
    Take(valueType, other.valueType);
    Take(format, other.format);
    Take(places, other.places);
    Take(interior, other.interior);
    Take(textColor, other.textColor);
    Take(bold, other.bold);
    Take(italic, other.italic);
    Take(underline, other.underline);
    Take(strikeOut, other.strikeOut);
    Take(fontSize, other.fontSize);
    Take(faceName, other.faceName);
    Take(horizontalAlignment, other.horizontalAlignment);
    Take(verticalAlignment, other.verticalAlignment);
    Take(wrapText, other.wrapText);
    Take(floatCell, other.floatCell);
    Take(floodCell, other.floodCell);
    Take(readOnly, other.readOnly);
    Take(control, other.control);
    Take(autoSize, other.autoSize);
    Take(allowEnter, other.allowEnter);
    Take(choiceList, other.choiceList);
    Take(draw3dFrame, other.draw3dFrame);
    // Sides merge singly, so a style that sets just the top border keeps the other three.
    for (std::size_t i = 0; i < borders.size(); ++i)
        Take(borders[i], other.borders[i]);
    for (const auto& [id, text] : other.userAttributes)
        userAttributes[id] = text;
    for (const auto& [id, attribute] : other.userAttributeValues)
        userAttributeValues[id] = attribute;
}

const CGXImage* CGXStyle::GetPicture(int* margin) const
{
    // The map runs in ascending id order, so the lowest id with a picture wins.
    for (const auto& [id, attribute] : userAttributeValues)
        if (const CGXImage* picture = attribute ? attribute->GetPicture() : nullptr; picture && !picture->IsEmpty()) {
            // Without a picture the caller's margin stays as it was.
            if (margin)
                *margin = attribute->GetPictureMargin();
            return picture;
        }
    return nullptr;
}

void CGXStyle::CloneUserAttributeValues()
{
    for (auto& [id, attribute] : userAttributeValues)
        if (attribute)
            attribute = std::shared_ptr<const CGXAbstractUserAttribute>(attribute->Clone());
}

CString CGXStyle::GetFormattedValue() const
{
    const CString text = value.value_or(CString());
    if (valueType.value_or(ValueText) != ValueNumber || format.value_or(FormatGeneral) != FormatFixed || text.IsEmpty())
        return text;
    CString shown;
    // Unset places count as 0: "2.718" shows as "3", and with places 2 as "2.72".
    shown.Format("%.*f", places.value_or(0), std::strtod(text.GetString(), nullptr));
    return shown;
}
