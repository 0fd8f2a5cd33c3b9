#pragma once
// The look and content of a grid cell, row or column: every attribute is either set or inherited.
// A cell's shown style is composed from the grid's standard style, its column's, its row's and its own,
// later ones overriding attributes they set.
#include "platform/core/CString.h"
#include "platform/grid/CGXAbstractUserAttribute.h"
#include "platform/grid/CGXImage.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

// A border line: pen style (0 solid), width and colour.
struct CGXPen {
    int style = 0;
    int width = 1;
    COLORREF color = 0;
    bool operator==(const CGXPen&) const = default;
};

class CGXStyle
{
public:
    // Value types.
    enum { ValueText = 0, ValueNumber = 1, ValueFormula = 2, ValueError = 3 };
    // Formats of numbers: the kit's general form, or fixed point with the style's places.
    enum { FormatGeneral = 0, FormatFixed = 2 };
    // Horizontal alignments 0 left, 1 centre, 2 right; vertical 0 top, 4 centre, 8 bottom.
    enum { AlignLeft = 0, AlignCenter = 1, AlignRight = 2, AlignTop = 0, AlignVCenter = 4, AlignBottom = 8 };
    // Borders, as the kit numbers them.
    enum Border { BorderLeft = 0, BorderRight = 1, BorderTop = 2, BorderBottom = 3 };
    enum Frame3d { FrameNormal = 0, FrameInset = 1, FrameRaised = 2 };
    // The kit's static (read-only text) cell kind; the default edit kind.
    static constexpr int ControlStatic = 52513;
    static constexpr int ControlEdit = 52512;

    std::optional<CString> value;
    std::optional<int> valueType;
    std::optional<int> format;
    std::optional<int> places;
    std::optional<COLORREF> interior;
    std::optional<COLORREF> textColor;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    std::optional<int> fontSize;
    std::optional<CString> faceName;
    std::optional<int> horizontalAlignment;
    std::optional<int> verticalAlignment;
    std::optional<bool> wrapText;
    // Floating cells (CGXGridCore::SetFloatCellsMode): whether the cell's text may run on over its
    // empty neighbours, and whether the cell, when empty, may be run over; both by default.
    std::optional<bool> floatCell;
    std::optional<bool> floodCell;
    std::optional<bool> readOnly;
    std::optional<int> control;
    std::optional<bool> autoSize;
    std::optional<bool> allowEnter;
    std::optional<CString> choiceList;
    std::optional<int> draw3dFrame; // a Frame3d value: the cell's control drawn in a frame
    std::array<std::optional<CGXPen>, 4> borders;
    // Texts the program keeps with a cell under its own numbers (a tooltip, for one).
    std::map<int, CString> userAttributes;
    // Values of the program's own classes kept under their numbers (an image cell's picture).
    std::map<int, std::shared_ptr<const CGXAbstractUserAttribute>> userAttributeValues;
    // The user attribute whose text a grid with tool tips on shows while the pointer rests on the cell.
    static constexpr int kToolTipAttribute = 51022;

    CGXStyle& SetValue(const CString& text) { return value = text, *this; }
    CGXStyle& SetValueType(int type) { return valueType = type, *this; }
    CGXStyle& SetFormat(int f) { return format = f, *this; }
    CGXStyle& SetPlaces(int p) { return places = p, *this; }
    CGXStyle& SetInterior(COLORREF color) { return interior = color, *this; }
    CGXStyle& SetTextColor(COLORREF color) { return textColor = color, *this; }
    CGXStyle& SetBold(bool on) { return bold = on, *this; }
    CGXStyle& SetItalic(bool on) { return italic = on, *this; }
    CGXStyle& SetUnderline(bool on) { return underline = on, *this; }
    CGXStyle& SetStrikeOut(bool on) { return strikeOut = on, *this; }
    CGXStyle& SetFontSize(int points) { return fontSize = points, *this; }
    CGXStyle& SetFaceName(const CString& face) { return faceName = face, *this; }
    CGXStyle& SetHorizontalAlignment(int a) { return horizontalAlignment = a, *this; }
    CGXStyle& SetVerticalAlignment(int a) { return verticalAlignment = a, *this; }
    CGXStyle& SetWrapText(bool on) { return wrapText = on, *this; }
    CGXStyle& SetFloatCell(bool on) { return floatCell = on, *this; }
    CGXStyle& SetFloodCell(bool on) { return floodCell = on, *this; }
    CGXStyle& SetReadOnly(bool on) { return readOnly = on, *this; }
    CGXStyle& SetControl(int kind) { return control = kind, *this; }
    CGXStyle& SetAutoSize(bool on) { return autoSize = on, *this; }
    CGXStyle& SetAllowEnter(bool on) { return allowEnter = on, *this; }
    CGXStyle& SetChoiceList(const CString& list) { return choiceList = list, *this; }
    CGXStyle& SetDraw3dFrame(Frame3d frame) { return draw3dFrame = frame, *this; }
    CGXStyle& SetBorders(Border which, const CGXPen& pen) { return borders[which] = pen, *this; }
    // The style holds the value (taking it over) under the number; null removes it.
    CGXStyle& SetUserAttributePtr(int id, CGXAbstractUserAttribute* attribute)
    {
        if (attribute)
            userAttributeValues[id] = std::shared_ptr<const CGXAbstractUserAttribute>(attribute);
        else
            userAttributeValues.erase(id);
        return *this;
    }
    // The value held under the number; null when none.
    const CGXAbstractUserAttribute* GetUserAttributePtr(int id) const
    {
        auto found = userAttributeValues.find(id);
        return found == userAttributeValues.end() ? nullptr : found->second.get();
    }
    // The picture one of the values shows (not empty), with its margin; null when none does.
    const CGXImage* GetPicture(int* margin = nullptr) const;
    // Each value becomes a copy of its own (Clone), so that the style no longer shares it.
    void CloneUserAttributeValues();
    CGXStyle& SetUserAttribute(int id, const CString& text) { return userAttributes[id] = text, *this; }
    // Empty when the attribute is not set.
    CString GetUserAttribute(int id) const
    {
        auto found = userAttributes.find(id);
        return found == userAttributes.end() ? CString() : found->second;
    }

    // Every attribute the other style sets replaces this one's.
    void ChangeStyle(const CGXStyle& other);
    // The text a cell of this style shows: numbers in fixed format with their places, other values as
    // they are.
    CString GetFormattedValue() const;
};
