#pragma once
// A colour picked in the colour chooser or referred to another colour argument. The catalogue's type
// 148 makes it; the argument itself and the values it refers to are of type 149.
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "objects/ObjectColor.h"

// A colour of the job (red when new).
class MPArgReturnColor : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnColor)
public:
    // Version byte 0, the colour's own record.
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnColor& other) { m_value = other.m_value; }

    ObjectColor m_value;
};

class MPColorArguement : public MPArguement
{
    DECLARE_SERIAL(MPColorArguement)
public:
    MPColorArguement();
    // Never typed.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // In "Pick": the colour chooser on the value, fully opened.
    void Edit() override;
    // "R-%d G-%d B-%d"; the reference text in "Reference".
    CString GetDisplayText() override;
    CString GetValueText() override;
    MPArguement* Clone() override;
    MPArgReturnColor& Own() const;
};
