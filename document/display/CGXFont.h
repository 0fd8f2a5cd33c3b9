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
    const CString& GetFaceName() const { return m_strFaceName; }
    double GetSize() const { return m_dSize; }
    bool GetBold() const { return m_bBold; }
    bool GetItalic() const { return m_bItalic; }

    bool operator==(const CGXFont& other) const = default;

    // Version byte 0, face name, size, bold and italic as bytes.
    void Serialize(CArchive& ar);

private:
    CString m_strFaceName = "Arial";
    double m_dSize = 10.0;
    bool m_bBold = false;
    bool m_bItalic = false;
};
