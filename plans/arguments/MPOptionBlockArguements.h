#pragma once
// Arguments whose value is one options record of another part of the program: surface projection
// options, the blocks of a report template, the freedoms of a fit, and the limits of scalar relationships. A step
// sets the record itself (mode "Set Options") or refers to a record made by an earlier step ("Reference").
#include "document/settings/Tolerance.h"
#include "fitting/FitDOFOpts.h"
#include "fitting/Rejector.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/values/MPColorizationOptions.h"
#include "platform/archive/CArchive.h"
#include "relationships/Constraint.h"
#include "reports/ReportItem.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "surfacing/SurfProjOpts.h"

// Copies the part of a record that its value carries from step to step.
inline void AssignRecord(Tolerance& target, const Tolerance& source)
{
    target.Copy(source);
}
inline void AssignRecord(SurfProjOpts& target, const SurfProjOpts& source)
{
    target.Copy(source);
}
inline void AssignRecord(UserSummaryReportOptions& target, const UserSummaryReportOptions& source)
{
    target.CopyFileNames(source);
}
inline void AssignRecord(ReportView& target, const ReportView& source)
{
    target.CopyFrom(source);
}
inline void AssignRecord(ReportItem& target, const ReportItem& source)
{
    target.CopyFrom(source);
}
inline void AssignRecord(ReportOutput& target, const ReportOutput& source)
{
    target.CopyFrom(source);
}
inline void AssignRecord(FitDOFOpts& target, const FitDOFOpts& source)
{
    target.CopyFrom(source);
}
inline void AssignRecord(MPColorizationOptions& target, const MPColorizationOptions& source)
{
    target.CopyFrom(source);
}

// A value holding an options record; copies go through the record's own copy.
class MPArgReturnOptions : public MPArgReturn
{
public:
    // Nothing when the source holds another kind of record.
    virtual void AssignOptions(const MPArgReturn& source) = 0;
};

// A value holding one record, stored after the version byte as the record stores itself.
template <class Record> class MPArgReturnRecord : public MPArgReturnOptions
{
public:
    void Serialize(CArchive& ar) override
    {
        BYTE version = 0;
        if (ar.IsStoring())
            ar << version;
        else
            ar >> version;
        m_value.Serialize(ar);
    }
    virtual void Assign(const MPArgReturnRecord& other) { AssignRecord(m_value, other.m_value); }
    void AssignOptions(const MPArgReturn& source) override
    {
        if (auto* same = dynamic_cast<const MPArgReturnRecord*>(&source); same && same != this)
            Assign(*same);
    }

    Record m_value;
};

#define VELTRANE_RECORD_VALUE(Value, Record)                                                                           \
    class Value : public MPArgReturnRecord<Record>                                                                     \
    {                                                                                                                  \
        DECLARE_SERIAL(Value)                                                                                          \
    };

VELTRANE_RECORD_VALUE(MPArgReturnProjectionOptions, SurfProjOpts)
VELTRANE_RECORD_VALUE(MPArgReturnReportUserSummaryOptions, UserSummaryReportOptions)
VELTRANE_RECORD_VALUE(MPArgReturnReportViewOptions, ReportView)
VELTRANE_RECORD_VALUE(MPArgReturnReportItemOptions, ReportItem)
VELTRANE_RECORD_VALUE(MPArgReturnReportOutputOptions, ReportOutput)
VELTRANE_RECORD_VALUE(MPArgReturnFitDOFOptions, FitDOFOpts)
VELTRANE_RECORD_VALUE(MPArgReturnRejectionScalarOptions, Rejector)
VELTRANE_RECORD_VALUE(MPArgReturnFitConstaintScalarOptions, Constraint)
VELTRANE_RECORD_VALUE(MPArgReturnToleranceScalarOptions, Tolerance)
VELTRANE_RECORD_VALUE(MPArgReturnColorizationOptions, MPColorizationOptions)

#undef VELTRANE_RECORD_VALUE

// What the family shares: the two modes, a value cell that is never typed into, the display, and
// copies that take the record of the value in use.
class MPOptionBlockArguement : public MPArguement
{
public:
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // In mode "Set Options" the record's own dialog on the own record.
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    MPArguement* Clone() override;

protected:
    void DefineBlock(int typeCode, const char* typeName, MPArgReturn* value);
    // The value in use: the referenced one, else the own one (also before the argument has owners).
    MPArgReturn* GetValueInUse();
    virtual MPOptionBlockArguement* NewSame() const = 0;
    virtual CString GetRecordText(MPArgReturn& value) const = 0;
    virtual void EditRecord() = 0;
};

#define VELTRANE_OPTION_BLOCK_ARGUMENT(Argument)                                                                       \
    class Argument : public MPOptionBlockArguement                                                                     \
    {                                                                                                                  \
        DECLARE_SERIAL(Argument)                                                                                       \
    public:                                                                                                            \
        Argument();                                                                                                    \
                                                                                                                       \
    protected:                                                                                                         \
        MPOptionBlockArguement* NewSame() const override { return new Argument; }                                      \
        CString GetRecordText(MPArgReturn& value) const override;                                                      \
        void EditRecord() override;                                                                                    \
    };

// The names of the projection options' outputs, in the order of their flags.
inline constexpr const char* kProjectionOutputs[7] = {"Probe To Object Vectors",         "Object To Probe Vectors",
                                                      "Target To Offset Object Vectors", "Offset Object To Target Vectors",
                                                      "Points on Probe Surface",         "Points on Offset Object",
                                                      "Points on Object"};

VELTRANE_OPTION_BLOCK_ARGUMENT(MPProjectionOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportUserSummaryOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportViewOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportItemOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportOutputOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPFitDOFOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPRejectionScalarOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPFitConstraintScalarOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPToleranceScalarOptionsArguement)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPColorizationOptionsArguement)

#undef VELTRANE_OPTION_BLOCK_ARGUMENT
