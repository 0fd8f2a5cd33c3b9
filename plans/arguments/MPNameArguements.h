#pragma once
// Arguments naming job items: a point or a vector (collection, group, item) and a collection object
// (collection, object, type) with its kinds for point groups, vector groups, frames, instruments and
// callout views.
#include "plans/arguments/MPArguement.h"

class MPArgReturnCollectionObjectName;
class MPArgReturnPointName;
class MPArgReturnVectorName;

class MPPointNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPPointNameArguement)
public:
    MPPointNameArguement();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    // The variable name in mode "Variable", else "C::G::P" or "G::P".
    int SetValueText(const CString& text) override;
    int AcceptEditedText(const CString& text) override;
    MPArgReturn* GetValue() override;
    MPArguement* Clone() override;
    MPArgReturnPointName& Own() const;
    // "Dialog Entry": the name in its dialog, typed or picked from the job.
    void Edit() override;
};

class MPVectorNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPVectorNameArguement)
public:
    MPVectorNameArguement();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    int AcceptEditedText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnVectorName& Own() const;
    // "Dialog Entry": the name in its dialog, typed or picked from the job.
    void Edit() override;
};

class MPCollectionObjectNameArguement : public MPArguement
{
    DECLARE_SERIAL(MPCollectionObjectNameArguement)
public:
    MPCollectionObjectNameArguement();
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    // Parses the text; the type changes only while it is editable. Whether an object name results.
    int SetValueText(const CString& text) override;
    int AcceptEditedText(const CString& text) override;
    // A referenced text or integer becomes the own object name.
    MPArgReturn* GetValue() override;
    MPArguement* Clone() override;
    MPArgReturnCollectionObjectName& Own() const;
    // "Dialog Entry": the name in its dialog, typed or picked from the job.
    void Edit() override;

protected:
    // The subclasses' own type, name and accepted reference types.
    void Redefine(int typeCode, const CString& typeName, std::initializer_list<int> acceptedTypes, bool keepBaseTypes);
    void CopyNameInto(MPCollectionObjectNameArguement& copy);
};

class MPCollectionGroupNameArguement : public MPCollectionObjectNameArguement
{
    DECLARE_SERIAL(MPCollectionGroupNameArguement)
public:
    MPCollectionGroupNameArguement();
    MPArguement* Clone() override;
};

class MPCollectionVectorGroupNameArguement : public MPCollectionObjectNameArguement
{
    DECLARE_SERIAL(MPCollectionVectorGroupNameArguement)
public:
    MPCollectionVectorGroupNameArguement();
    MPArguement* Clone() override;
};

class MPCollectionFrameNameArguement : public MPCollectionObjectNameArguement
{
    DECLARE_SERIAL(MPCollectionFrameNameArguement)
public:
    MPCollectionFrameNameArguement();
    MPArguement* Clone() override;
};

class MPCollectionInstrumentIDArguement : public MPCollectionObjectNameArguement
{
    DECLARE_SERIAL(MPCollectionInstrumentIDArguement)
public:
    MPCollectionInstrumentIDArguement();
    MPArguement* Clone() override;
};

class MPCollectionCalloutViewNameArguement : public MPCollectionObjectNameArguement
{
    DECLARE_SERIAL(MPCollectionCalloutViewNameArguement)
public:
    MPCollectionCalloutViewNameArguement();
    MPArguement* Clone() override;
};
