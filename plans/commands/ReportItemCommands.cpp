// Plan commands that make quick reports, define report templates and build the option blocks that
// templates take, and that join texts.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "relationships/RelationshipWrapper.h"

namespace
{

// The quick report of one item; the step succeeds whatever it shows (an item without a report
// table shows nothing).
int ReportItemQuickly(CTDoc& doc, MPStep& step, DatabaseItem* item)
{
    doc.QuickReportItem(item, 0, 0);
    return StepSucceeded(step);
}

// What an item of a template names: an object (1), else a relationship (2), else nothing (0).
int ReportItemKind(CTDoc& doc, const MPObjectName& name)
{
    if (!name.IsValid())
        return ReportItem::None;
    BlobRef object;
    if (doc.FindObject(name.m_collection, name.m_object, RUNTIME_CLASS(Blob), object))
        return ReportItem::Object;
    int relationship = -1;
    if (doc.GetDatabase().FindRelationship(name.m_collection, name.m_object, relationship))
        return ReportItem::Relationship;
    return ReportItem::None;
}

} // namespace

// "Quick Report": one object or relationship, by type, collection and name.
int CTDoc::MPQuickReport(MPStep& step)
{
    auto* type = step.GetArgumentAs<MPArgReturnString>(0, 103); // the selection, read as its text
    auto* collection = type ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* name = collection ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!name)
        return 0;
    CollectionArray& database = GetDatabase();
    if (StringHelper::NameCompare(type->m_value, "Objects")) {
        BlobRef found;
        if (!FindObject(collection->m_value, name->m_value, RUNTIME_CLASS(Blob), found))
            return FailStep(*this, step, NotFoundText("Unable to locate object", name->m_value));
        return ReportItemQuickly(*this, step, database.GetBlob(found));
    }
    if (!StringHelper::NameCompare(type->m_value, "Relationships"))
        return StepFailedWithoutText(step);
    CollectionRef owner;
    if (!database.FindCollection(collection->m_value, owner))
        return StepFailedWithoutText(step);
    RelationshipWrapper& relationships = database.GetCollection(owner)->GetRelationships();
    int index = -1;
    if (!relationships.FindByName(name->m_value, index))
        return FailStep(*this, step, NotFoundText("Unable to locate relationship", name->m_value));
    return ReportItemQuickly(*this, step, relationships.GetAt(index));
}

// "Define Report Template": the named template (made when missing, in a collection made when missing)
// gets title, user summary, view and one item per entry appended, and the output; generated on request.
int CTDoc::MPDefineReportTemplate(MPStep& step)
{
    auto* templateName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!templateName)
        return 0;
    const MPObjectName name = templateName->m_value;
    const CString listError = BKWLang.Get("Error reading List Argument");
    CStringArray title, left, right;
    if (!step.GetStringList(1, 510, title))
        return FailStep(*this, step, listError);
    auto* summary = step.GetArgumentAs<MPArgReturnReportUserSummaryOptions>(2, 181);
    if (!summary)
        return 0;
    if (!step.GetStringList(3, 510, left) || !step.GetStringList(4, 510, right))
        return FailStep(*this, step, listError);
    auto* view = step.GetArgumentAs<MPArgReturnReportViewOptions>(5, 182);
    if (!view)
        return 0;
    auto* items = step.GetArgumentAs<MPArgReturnArgList>(6, 198, true);
    if (!items)
        return FailStep(*this, step, listError);
    auto* output = step.GetArgumentAs<MPArgReturnReportOutputOptions>(7, 184);
    auto* generate = output ? step.GetArgumentAs<MPArgReturnBool>(8, 104) : nullptr;
    if (!generate)
        return 0;

    CollectionArray& database = GetDatabase();
    CollectionReportTemplates& templates =
        database.GetCollection(database.FindOrCreateCollection(name.m_collection))->GetReportTemplates();
    ReportIndex found;
    if (!templates.FindByName(name.m_object, found))
        found = templates.Add(new VXReport);
    VXReport& report = *templates.GetAt(found);
    report.SetName(name.m_object);
    BKWObArray<CObject>& content = report.GetInstructions();
    auto* titleLines = new CStringArray;
    titleLines->Copy(title);
    content.Add(titleLines);
    auto* userSummary = new UserSummaryReportOptions;
    userSummary->CopyFileNames(summary->m_value);
    userSummary->SetLeftLines(left);
    userSummary->SetRightLines(right);
    content.Add(userSummary);
    auto* picture = new ReportView;
    picture->CopyFrom(view->m_value);
    content.Add(picture);
    for (unsigned long i = 0; i < items->m_entries.GetSize(); ++i) {
        auto* item = new ReportItem;
        if (auto* named = ValueAs<MPArgReturnCollectionObjectName>(items->m_entries[i].GetValue())) {
            item->m_strCollection = named->m_value.m_collection;
            item->m_strItem = named->m_value.m_object;
            item->m_nKind = ReportItemKind(*this, named->m_value);
        }
        content.Add(item);
    }
    report.GetOutput().CopyFrom(output->m_value);
    UpdateTree();
    if (generate->m_value && !report.Generate(0, 0))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Make Report Graphical View Options": the first true flag picks the view; none keeps the current view.
int CTDoc::MPMakeReportViewOptions(MPStep& step)
{
    auto* none = step.GetArgumentAs<MPArgReturnBool>(0, 104);
    auto* current = none ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    auto* callout = current ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    auto* collection = callout ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    auto* viewName = collection ? step.GetArgumentAs<MPArgReturnString>(4, 103) : nullptr;
    auto* result = viewName ? step.GetArgumentAs<MPArgReturnReportViewOptions>(5, 182) : nullptr;
    if (!result)
        return 0;
    ReportView view;
    if (none->m_value) {
        view.m_nKind = ReportView::None;
    } else if (current->m_value) {
        view.m_nKind = ReportView::CurrentView;
    } else if (callout->m_value) {
        view.m_nKind = ReportView::Callout;
        view.m_strCollection = collection->m_value;
        view.m_strCalloutView = viewName->m_value;
    }
    result->m_value.CopyFrom(view);
    return StepSucceeded(step);
}

// "Make Report Output Options": the first true flag picks the output; none keeps the defaults.
int CTDoc::MPMakeReportOutputOptions(MPStep& step)
{
    MPArgReturnBool* flags[3] = {};
    for (int i = 0; i < 3; ++i)
        if (!(flags[i] = step.GetArgumentAs<MPArgReturnBool>(i, 104)))
            return 0;
    auto* collection = step.GetArgumentAs<MPArgReturnString>(3, 103);
    auto* item = collection ? step.GetArgumentAs<MPArgReturnString>(4, 103) : nullptr;
    auto* pdf = item ? step.GetArgumentAs<MPArgReturnBool>(5, 104) : nullptr;
    auto* rtf = pdf ? step.GetArgumentAs<MPArgReturnBool>(6, 104) : nullptr;
    auto* file = rtf ? step.GetArgumentAs<MPArgReturnString>(7, 120) : nullptr;
    if (!file)
        return 0;
    CString path = file->m_value;
    MPWrapper& plan = *step.GetWrapper();
    if (!plan.IsEmbeddedFileValue(path, step.GetArgumentAt(7)->GetMode(), true))
        plan.ResolveRelativePath(path);
    auto* result = step.GetArgumentAs<MPArgReturnReportOutputOptions>(8, 184);
    if (!result)
        return 0;
    ReportOutput output;
    if (flags[0]->m_value) {
        output.m_nKind = ReportOutput::None;
    } else if (flags[1]->m_value || flags[2]->m_value) {
        output.m_nKind = flags[1]->m_value ? ReportOutput::ReportDocument : ReportOutput::DocumentItem;
        output.m_strCollection = collection->m_value;
        output.m_strItem = item->m_value;
    } else if (pdf->m_value || rtf->m_value) {
        output.m_nKind = pdf->m_value ? ReportOutput::PdfFile : ReportOutput::RtfFile;
        output.m_strFile = path;
    }
    result->m_value.CopyFrom(output);
    return StepSucceeded(step);
}

// "Concatenate Strings": the texts joined in order, without a separator.
int CTDoc::MPConcatenateStrings(MPStep& step)
{
    CStringArray texts;
    if (!step.GetStringList(0, 510, texts))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    auto* result = step.GetArgumentAs<MPArgReturnString>(1, 103);
    if (!result)
        return 0;
    CString joined;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        joined += texts[i];
    result->m_value = joined;
    return StepSucceeded(step);
}

namespace
{

const MPCommandRegistration quickReport(4014, &DocumentMember<&CTDoc::MPQuickReport>);
const MPCommandRegistration defineReportTemplate(4017, &DocumentMember<&CTDoc::MPDefineReportTemplate>);
const MPCommandRegistration makeReportViewOptions(4018, &DocumentMember<&CTDoc::MPMakeReportViewOptions>);
const MPCommandRegistration makeReportOutputOptions(4019, &DocumentMember<&CTDoc::MPMakeReportOutputOptions>);
const MPCommandRegistration concatenateStrings(2749, &DocumentMember<&CTDoc::MPConcatenateStrings>);

} // namespace
