#pragma once
// Reference lists: an argument whose value is an ordered list of entries, each a complete argument of
// one element class with its own mode, value and reference. The whole list may also refer to a list
// argument of another step.
#include "plans/arguments/MPArguement.h"

class MPArgReturnArgList;

class MPBaseList : public MPArguement
{
    DECLARE_SERIAL(MPBaseList)
public:
    MPBaseList();
    // The value cell is never typed into.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    // Mode "Enter": the list editor on a copy of the entries, taken back on OK; mode "Reference":
    // the reference browser.
    void Edit() override;
    // "Empty", or " <n> Entries".
    CString GetValueText() override;
    // One row per entry: its reference text, or its value text.
    void GetValueTextList(CStringArray& lines) override;
    // A copy holding copies of the entries of the list in use, without a reference of its own.
    MPArguement* Clone() override;
    MPArgReturnArgList& Own() const;

protected:
    MPBaseList(int typeCode, const char* typeName, std::initializer_list<int> acceptedTypes, bool variableMode);
    // The list in use: the referenced one, else the own one (also before the argument has owners).
    MPArgReturnArgList* GetListInUse();
    virtual MPBaseList* NewSame() const { return new MPBaseList; }
};

// The operations of the two lists that can also name a plan variable that holds a list (mode
// "Variable", whose name is typed into the cell); each declares them in its own class.
#define VELTRANE_VARIABLE_LIST_OPERATIONS                                                                              \
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;                                 \
    CString GetDisplayText() override;                                                                                 \
    int SetValueText(const CString& text) override;                                                                    \
    MPArgReturn* GetValue() override;

#define VELTRANE_REF_LIST(Argument, Base)                                                                              \
    class Argument : public Base                                                                                       \
    {                                                                                                                  \
        DECLARE_SERIAL(Argument)                                                                                       \
    public:                                                                                                            \
        Argument();                                                                                                    \
                                                                                                                       \
    protected:                                                                                                         \
        MPBaseList* NewSame() const override { return new Argument; }                                                  \
    };

#define VELTRANE_VARIABLE_REF_LIST(Argument)                                                                           \
    class Argument : public MPBaseList                                                                                 \
    {                                                                                                                  \
        DECLARE_SERIAL(Argument)                                                                                       \
    public:                                                                                                            \
        Argument();                                                                                                    \
        VELTRANE_VARIABLE_LIST_OPERATIONS                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        MPBaseList* NewSame() const override { return new Argument; }                                                  \
    };

VELTRANE_VARIABLE_REF_LIST(MPPointNameRefListArguement)
VELTRANE_VARIABLE_REF_LIST(MPCollectionObjectNameRefListArguement)
VELTRANE_REF_LIST(MPObjectNameRefListArguement, MPBaseList)
VELTRANE_REF_LIST(MPGroupNameRefListArguement, MPBaseList)
VELTRANE_REF_LIST(MPStringRefListArguement, MPBaseList)
VELTRANE_REF_LIST(MPVectorNameRefListArguement, MPBaseList)
VELTRANE_REF_LIST(MPCollectionGroupNameRefListArguement, MPBaseList)
VELTRANE_REF_LIST(MPCollectionVectorGroupNameRefListArguement, MPBaseList)
VELTRANE_REF_LIST(MPCollectionFrameNameRefListArguement, MPBaseList)

#undef VELTRANE_REF_LIST
#undef VELTRANE_VARIABLE_REF_LIST
#undef VELTRANE_VARIABLE_LIST_OPERATIONS

// Instruments by collection and id (the object part holds the id). The list may also refer to an
// instrument id list, whose integers become its entries.
class MPCollectionInstrumentIDRefListArguement : public MPBaseList
{
    DECLARE_SERIAL(MPCollectionInstrumentIDRefListArguement)
public:
    MPCollectionInstrumentIDRefListArguement();
    // With a reference to an integer list, the own list made anew with one entry per integer (the
    // active collection, the integer as the id); with one to another argument, that argument's
    // value; else the own list. None without owners.
    MPArgReturn* GetValue() override;

protected:
    MPBaseList* NewSame() const override { return new MPCollectionInstrumentIDRefListArguement; }
};

