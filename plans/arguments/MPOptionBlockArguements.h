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

// Every number of the part of a record that its value carries is finite: the limits of a tolerance, a
// constraint or a rejection (switched on or not), the lengths of the projection options, the limits,
// colours and sizes of the colorization options. The report and fit records hold no numbers.
bool RecordHoldsFiniteNumbers(const Tolerance& record);
bool RecordHoldsFiniteNumbers(const SurfProjOpts& record);
bool RecordHoldsFiniteNumbers(const MPColorizationOptions& record);
inline bool RecordHoldsFiniteNumbers(const UserSummaryReportOptions&)
{
    return true;
}
inline bool RecordHoldsFiniteNumbers(const ReportView&)
{
    return true;
}
inline bool RecordHoldsFiniteNumbers(const ReportItem&)
{
    return true;
}
inline bool RecordHoldsFiniteNumbers(const ReportOutput&)
{
    return true;
}
inline bool RecordHoldsFiniteNumbers(const FitDOFOpts&)
{
    return true;
}

// Stores a record after the version byte 0; reading takes any version byte.
template <class Record> void SerializeRecordValue(CArchive& ar, Record& record)
{
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    record.Serialize(ar);
}

// A value holding one record; copies go through the record's own copy.
#define VELTRANE_RECORD_VALUE(Value, Record)                                                                           \
    class Value : public MPArgReturn                                                                                   \
    {                                                                                                                  \
        DECLARE_SERIAL(Value)                                                                                          \
    public:                                                                                                            \
        void Serialize(CArchive& ar) override { SerializeRecordValue(ar, m_value); }                                   \
        virtual void Assign(const Value& other) { AssignRecord(m_value, other.m_value); }                              \
        bool HoldsFiniteNumbers() const override { return RecordHoldsFiniteNumbers(m_value); }                         \
                                                                                                                       \
        Record m_value;                                                                                                \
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

// An argument of the family: the two modes "Set Options" and "Reference", a value cell that is never
// typed into, the record's own dialog in mode "Set Options", and copies that take the record of the
// value in use.
#define VELTRANE_OPTION_BLOCK_ARGUMENT(Argument, Value)                                                                \
    class Argument : public MPArguement                                                                                \
    {                                                                                                                  \
        DECLARE_SERIAL(Argument)                                                                                       \
    public:                                                                                                            \
        Argument();                                                                                                    \
        int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;                              \
        void Edit() override;                                                                                          \
        CString GetDisplayText() override;                                                                             \
        CString GetValueText() override;                                                                               \
        MPArguement* Clone() override;                                                                                 \
                                                                                                                       \
    private:                                                                                                           \
        Value& Own() const { return *static_cast<Value*>(m_value); }                                                   \
        /* The referenced value once the argument is in a step, else the own one. */                                   \
        Value* ValueInUse() { return ValueAs<Value>(HasOwners() ? GetValue() : m_value); }                             \
        CString RecordText(const Value& value) const;                                                                  \
        void EditRecord();                                                                                             \
    };

// The names of the projection options' outputs, in the order of their flags.
inline constexpr const char* kProjectionOutputs[7] = {"Probe To Object Vectors",         "Object To Probe Vectors",
                                                      "Target To Offset Object Vectors", "Offset Object To Target Vectors",
                                                      "Points on Probe Surface",         "Points on Offset Object",
                                                      "Points on Object"};

VELTRANE_OPTION_BLOCK_ARGUMENT(MPProjectionOptionsArguement, MPArgReturnProjectionOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportUserSummaryOptionsArguement, MPArgReturnReportUserSummaryOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportViewOptionsArguement, MPArgReturnReportViewOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportItemOptionsArguement, MPArgReturnReportItemOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPReportOutputOptionsArguement, MPArgReturnReportOutputOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPFitDOFOptionsArguement, MPArgReturnFitDOFOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPRejectionScalarOptionsArguement, MPArgReturnRejectionScalarOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPFitConstraintScalarOptionsArguement, MPArgReturnFitConstaintScalarOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPToleranceScalarOptionsArguement, MPArgReturnToleranceScalarOptions)
VELTRANE_OPTION_BLOCK_ARGUMENT(MPColorizationOptionsArguement, MPArgReturnColorizationOptions)

#undef VELTRANE_OPTION_BLOCK_ARGUMENT
