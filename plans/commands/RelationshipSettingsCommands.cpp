// Plan commands that read and change the settings of a relationship of the job (weights, statistics,
// reporting frame, sub-sampling, outlier rejection, fit constraints, tolerances), make the scalar
// limit blocks those settings take, and show or close a collection's relationship report windows.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"

#include <cmath>

namespace
{

int FailIncompatible(CTDoc& doc, MPStep& step)
{
    return FailStep(doc, step, BKWLang.Get("Incompatible Relationship Type"));
}

// Writes the value into the output argument; false when the read failed (the step is failed).
template <class Value, class Field> bool WriteOutput(MPStep& step, int argument, int typeCode, Field value)
{
    auto* output = step.GetArgumentAs<Value>(argument, typeCode);
    if (output)
        output->m_value = value;
    return output != nullptr;
}

// A relationship setting copied from a limits block argument, for the kind the body accepts.
// The setting is null for a kind the body does not accept.
template <class Value, class Setting>
int SetLimits(CTDoc& doc, MPStep& step, int typeCode, Setting* (*settingOf)(Relationship&))
{
    Relationship* relationship = RelationshipArgument(doc, step, 0);
    if (!relationship)
        return 0;
    auto* options = step.GetArgumentAs<Value>(1, typeCode);
    if (!options)
        return 0;
    Setting* setting = settingOf(*relationship);
    if (!setting)
        return FailIncompatible(doc, step);
    setting->Copy(options->m_value);
    return StepSucceeded(step);
}

// The relationships of the collection named in argument 0, with the flag of argument 1. Null when
// an argument is missing (result 0) or no collection has that name (the step failed, result set).
RelationshipWrapper* CollectionRelationshipsAndFlag(CTDoc& doc, MPStep& step, bool& flag, int& result)
{
    result = 0;
    auto* collection = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!collection)
        return nullptr;
    CollectionRef found;
    if (!doc.GetDatabase().FindCollection(collection->m_value, found)) {
        result = StepFailedWithoutText(step);
        return nullptr;
    }
    auto* value = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!value)
        return nullptr;
    flag = value->m_value != 0;
    return &doc.GetDatabase().GetCollection(found)->GetRelationships();
}

// Flag 1, value 1, flag 2, value 2 as high and low limits of a new block, written into argument 4.
template <class Value> int MakeLimits(MPStep& step, int typeCode)
{
    MPArgReturnBool* useHigh = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    auto* high = useHigh ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    auto* useLow = high ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    auto* low = useLow ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* result = low ? step.GetArgumentAs<Value>(4, typeCode) : nullptr;
    if (!result)
        return 0;
    decltype(result->m_value) limits;
    limits.m_bHighOn = useHigh->m_value != 0;
    limits.m_dHigh = high->m_value;
    limits.m_bLowOn = useLow->m_value != 0;
    limits.m_dLow = low->m_value;
    result->m_value.Copy(limits);
    return StepSucceeded(step);
}

// +/- |v| with both limits on, written into argument 1.
template <class Value> int MakeSymmetricLimits(MPStep& step, int typeCode)
{
    auto* bound = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* result = bound ? step.GetArgumentAs<Value>(1, typeCode) : nullptr;
    if (!result)
        return 0;
    decltype(result->m_value) limits;
    limits.Set(-std::fabs(bound->m_value), std::fabs(bound->m_value));
    result->m_value.Copy(limits);
    return StepSucceeded(step);
}

} // namespace

// "Get Relationship Weighting"
int CTDoc::MPGetRelationshipWeighting(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    if (!relationship || !WriteOutput<MPArgReturnDouble>(step, 1, 101, relationship->GetFitWeight()))
        return 0;
    return StepSucceeded(step);
}

// "Set Relationship Weighting": any weight is taken.
int CTDoc::MPSetRelationshipWeighting(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    auto* weight = relationship ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    if (!weight)
        return 0;
    relationship->SetFitWeight(weight->m_value);
    relationship->UpdateTreeLabel();
    return StepSucceeded(step);
}

// "Set Relationship Weights Normalized": the weights of the collection's relationships used in fitting.
int CTDoc::MPSetRelationshipWeightsNormalized(MPStep& step)
{
    bool byTolerance = false;
    int result = 0;
    RelationshipWrapper* relationships = CollectionRelationshipsAndFlag(*this, step, byTolerance, result);
    if (!relationships)
        return result;
    relationships->NormalizeFitWeights(byTolerance);
    UpdateTree();
    return StepSucceeded(step);
}

// "Show/Hide Relationship Report": one more report window on the collection's relationships, or
// none left open.
int CTDoc::MPShowRelationshipReport(MPStep& step)
{
    bool show = false;
    int result = 0;
    RelationshipWrapper* relationships = CollectionRelationshipsAndFlag(*this, step, show, result);
    if (!relationships)
        return result;
    if (show)
        relationships->OpenReportWindow();
    else
        relationships->CloseReportWindows();
    return StepSucceeded(step);
}

// "Get General Relationship Statistics": the relationship's two summary values.
int CTDoc::MPGetRelationshipStatistics(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    if (!relationship)
        return 0;
    relationship->EvaluateIfNeeded();
    double first = 0.0, second = 0.0;
    if (!relationship->GetDeviation(first, second))
        return StepFailedWithoutText(step);
    if (!WriteOutput<MPArgReturnDouble>(step, 1, 101, first) || !WriteOutput<MPArgReturnDouble>(step, 2, 101, second))
        return 0;
    return StepSucceeded(step);
}

// "Get Points to Objects Relationship Statistics": deviations, then the point counts.
int CTDoc::MPGetPointsToObjectsStatistics(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    if (!relationship)
        return 0;
    auto* points = dynamic_cast<PointsToObjectsRel*>(relationship);
    if (!points)
        return FailIncompatible(*this, step);
    points->EvaluateIfNeeded();
    double absMax = 0.0, rms = 0.0, high = 0.0, low = 0.0, rangeRms = 0.0;
    if (!points->GetDeviation(absMax, rms) || !points->GetDeviationRange(high, low, rangeRms))
        return StepFailedWithoutText(step);
    const double deviations[] = {absMax, high, low, rms};
    for (int i = 0; i < 4; ++i)
        if (!WriteOutput<MPArgReturnDouble>(step, 1 + i, 101, deviations[i]))
            return 0;
    int candidates = 0, sampled = 0, checked = 0, rejected = 0;
    points->GetSubSampler().GetCounts(candidates, sampled);
    points->GetRejector().GetCounts(checked, rejected);
    const Tolerance& tolerance = points->GetResultTolerance();
    const int counts[] = {candidates, sampled, rejected, sampled - rejected, tolerance.m_nOutOfTolerance};
    for (int i = 0; i < 5; ++i)
        if (!WriteOutput<MPArgReturnInt>(step, 5 + i, 100, counts[i]))
            return 0;
    return StepSucceeded(step);
}

// "Set Relationship Reporting Frame"
int CTDoc::MPSetRelationshipReportingFrame(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    auto* frameName = relationship ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197) : nullptr;
    if (!frameName)
        return 0;
    BlobRef frame;
    if (!FindObject(frameName->m_value.m_collection, frameName->m_value.m_object, RUNTIME_CLASS(Frame), frame)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Frame").GetString(),
                    frameName->m_value.m_collection.GetString(), frameName->m_value.m_object.GetString());
        return FailStep(*this, step, text);
    }
    relationship->GetReportingFrame().SetFrameRef(frame);
    relationship->Update(true);
    relationship->UpdateTreeLabel();
    return StepSucceeded(step);
}

// "Set Relationship Sub Sampling Options": every i-th point, or no more than n points.
int CTDoc::MPSetRelationshipSubSampling(MPStep& step)
{
    Relationship* relationship = RelationshipArgument(*this, step, 0);
    auto* everyIth = relationship ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    auto* i = everyIth ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    auto* atMostN = i ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    auto* n = atMostN ? step.GetArgumentAs<MPArgReturnInt>(4, 100) : nullptr;
    if (!n)
        return 0;
    if (everyIth->m_value && atMostN->m_value)
        return FailStep(*this, step, BKWLang.Get("Incompatible Sampling Options"));
    auto* points = dynamic_cast<PointsToObjectsRel*>(relationship);
    if (!points)
        return FailIncompatible(*this, step);
    SubSampler sampling;
    sampling.Set(atMostN->m_value ? SubSampler::atMostN : SubSampler::everyIth, int(i->m_value), int(n->m_value));
    points->GetSubSampler().CopyFrom(sampling);
    return StepSucceeded(step);
}

// "Set Relationship Outlier Rejection (Scalar Type)"
int CTDoc::MPSetRelationshipOutlierRejection(MPStep& step)
{
    return SetLimits<MPArgReturnRejectionScalarOptions, Rejector>(
        *this, step, 372, [](Relationship& r) -> Rejector* {
            auto* points = dynamic_cast<PointsToObjectsRel*>(&r);
            return points ? &points->GetRejector() : nullptr;
        });
}

// "Set Relationship Fit Constraints (Scalar Type)": the points-to-objects kinds and the point-to-object kind.
int CTDoc::MPSetRelationshipFitConstraints(MPStep& step)
{
    return SetLimits<MPArgReturnFitConstaintScalarOptions, Constraint>(
        *this, step, 373, [](Relationship& r) -> Constraint* {
            if (auto* points = dynamic_cast<PointsToObjectsRel*>(&r))
                return &points->GetConstraint();
            if (auto* point = dynamic_cast<PointToObjectRel*>(&r))
                return &point->GetConstraint();
            return nullptr;
        });
}

// "Set Relationship Tolerance (Scalar Type)": the points-to-objects kind only.
int CTDoc::MPSetRelationshipTolerance(MPStep& step)
{
    return SetLimits<MPArgReturnToleranceScalarOptions, Tolerance>(
        *this, step, 374, [](Relationship& r) -> Tolerance* {
            auto* points = dynamic_cast<PointsToObjectsRel*>(&r);
            return points ? &points->GetResultTolerance() : nullptr;
        });
}

int CTDoc::MPMakeScalarTolerance(MPStep& step)
{
    return MakeLimits<MPArgReturnToleranceScalarOptions>(step, 374);
}

int CTDoc::MPMakeScalarFitConstraint(MPStep& step)
{
    return MakeLimits<MPArgReturnFitConstaintScalarOptions>(step, 373);
}

int CTDoc::MPMakeOutlierRejectionOptions(MPStep& step)
{
    return MakeLimits<MPArgReturnRejectionScalarOptions>(step, 372);
}

int CTDoc::MPMakeSymmetricScalarTolerance(MPStep& step)
{
    return MakeSymmetricLimits<MPArgReturnToleranceScalarOptions>(step, 374);
}

int CTDoc::MPMakeSymmetricOutlierRejectionOptions(MPStep& step)
{
    return MakeSymmetricLimits<MPArgReturnRejectionScalarOptions>(step, 372);
}

namespace
{

const MPCommandRegistration getWeighting(2891, &DocumentMember<&CTDoc::MPGetRelationshipWeighting>);
const MPCommandRegistration setWeighting(2890, &DocumentMember<&CTDoc::MPSetRelationshipWeighting>);
const MPCommandRegistration normalizeWeights(2888, &DocumentMember<&CTDoc::MPSetRelationshipWeightsNormalized>);
const MPCommandRegistration showReport(2914, &DocumentMember<&CTDoc::MPShowRelationshipReport>);
const MPCommandRegistration statistics(2896, &DocumentMember<&CTDoc::MPGetRelationshipStatistics>);
const MPCommandRegistration generalStatistics(2907, &DocumentMember<&CTDoc::MPGetRelationshipStatistics>);
const MPCommandRegistration pointsStatistics(2906, &DocumentMember<&CTDoc::MPGetPointsToObjectsStatistics>);
const MPCommandRegistration reportingFrame(2917, &DocumentMember<&CTDoc::MPSetRelationshipReportingFrame>);
const MPCommandRegistration subSampling(2905, &DocumentMember<&CTDoc::MPSetRelationshipSubSampling>);
const MPCommandRegistration outlierRejection(2897, &DocumentMember<&CTDoc::MPSetRelationshipOutlierRejection>);
const MPCommandRegistration fitConstraints(2898, &DocumentMember<&CTDoc::MPSetRelationshipFitConstraints>);
const MPCommandRegistration tolerance(2899, &DocumentMember<&CTDoc::MPSetRelationshipTolerance>);
const MPCommandRegistration makeTolerance(2901, &DocumentMember<&CTDoc::MPMakeScalarTolerance>);
const MPCommandRegistration makeConstraint(2884, &DocumentMember<&CTDoc::MPMakeScalarFitConstraint>);
const MPCommandRegistration makeSymmetricTolerance(2902, &DocumentMember<&CTDoc::MPMakeSymmetricScalarTolerance>);
const MPCommandRegistration makeRejection(2903, &DocumentMember<&CTDoc::MPMakeOutlierRejectionOptions>);
const MPCommandRegistration makeSymmetricRejection(2904,
                                                   &DocumentMember<&CTDoc::MPMakeSymmetricOutlierRejectionOptions>);

} // namespace
