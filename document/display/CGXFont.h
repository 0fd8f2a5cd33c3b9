#pragma once
// The grid kit's cell font: face, point size, bold and italic.
#include "platform/core/CString.h"

class CArchive;

class CGXFont
{
public:
    CGXFont& SetFaceName(const CString& face)
    {
        m_strFaceName = face;
        return *this;
    }
    CGXFont& SetSize(double points)
    {
        m_dSize = points;
        return *this;
    }
    CGXFont& SetBold(bool bold)
    {
        m_bBold = bold;
        return *this;
    }
    CGXFont& SetItalic(bool italic)
    {
        m_bItalic = italic;
        return *this;
    }
    CGXFont& SetUnderline(bool underline)
    {
        m_bUnderline = underline;
        return *this;
    }
    CGXFont& SetStrikeOut(bool strikeOut)
    {
        m_bStrikeOut = strikeOut;
        return *this;
    }
    const CString& GetFaceName() const { return m_strFaceName; }
    double GetSize() const { return m_dSize; }
    bool GetBold() const { return m_bBold; }
    bool GetItalic() const { return m_bItalic; }
    bool GetUnderline() const { return m_bUnderline; }
    bool GetStrikeOut() const { return m_bStrikeOut; }

    bool operator==(const CGXFont& other) const = default;

    // Version byte 1, face name, size, bold, italic, underline and strike-out as bytes; a record of
    // version 0 ends after italic.
    void Serialize(CArchive& ar);

private:
    CString m_strFaceName = "Arial";
    double m_dSize = 10.0;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bStrikeOut = false;
};
