/*
 * Edits a list of plan arguments in a grid, one row per element, working directly on the list that
 * GetList returns. SetContext must come before the dialog opens, because the element type picks
 * the caption, the chooser and what Add creates. Adding, moving, deleting and picking change the
 * list first and then rebuild the rows from it, while grid messages change a single element and
 * rewrite its cells. Grid row 0 holds the headers, so element i is shown in row i + 1, and the
 * handlers convert between the two.
 */
#include "plans/editor/DListEditor.h"

#include "controls/grid/GridCellControls.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{

const platform::DialogRegistration listEditorDialog([] {
    return platform::DialogTemplate(IDD_LIST_EDITOR, "List Editor", CRect(0, 0, 400, 220))
        .DefButton(IDOK, "OK")
        .Button(IDC_LIST_ADD, "Add")
        .Button(IDC_LIST_MOVE_UP, "Move Up")
        .Button(IDC_LIST_MOVE_DOWN, "Move Down")
        .Button(IDC_LIST_DELETE, "Delete")
        .Button(IDC_LIST_PICK, "F2 Select")
        .Custom(int(IDC_LIST_GRID), "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 7, 330, 212));
});

// Columns below kIndexColumn are given zero width in OnInitDialog, so the index is the first one
// visible.
constexpr ROWCOL kIndexColumn = 3, kModeColumn = 4, kValueColumn = 5;

// The job's chooser that "F2 Select" opens for an element type.
enum class Chooser { None, Objects, Points, Vectors, Instruments };

// What the editor needs to know about one element type. pickFilter is set exactly for the kinds
// whose chooser is Objects, the one case in which OnPickFromJob calls it.
struct ElementKind {
    int typeCode;
    const char* caption;
    Chooser chooser;
    // The class of the objects offered by the object chooser.
    const CRuntimeClass* (*pickFilter)();
};

const CRuntimeClass* AnyObject() { return RUNTIME_CLASS(Blob); }
const CRuntimeClass* PointGroups() { return RUNTIME_CLASS(Container); }
const CRuntimeClass* VectorGroups() { return RUNTIME_CLASS(VectorContainer); }
const CRuntimeClass* Frames() { return RUNTIME_CLASS(Frame); }

// A type code absent from this table still opens the editor with the caption given to SetContext,
// but the pick button is hidden and Add refuses to create an element.
constexpr ElementKind kinds[] = {
    {103, "String List Editor", Chooser::None, nullptr},
    {101, "Double List Editor", Chooser::None, nullptr},
    {100, "Integer List Editor", Chooser::None, nullptr},
    {142, "Point Name List Editor", Chooser::Points, nullptr},
    {370, "Vector Name List Editor", Chooser::Vectors, nullptr},
    {144, "Object Name List Editor", Chooser::Objects, AnyObject},
    {140, "Group Name List Editor", Chooser::Objects, PointGroups},
    {197, "Collection Object Name List Editor", Chooser::Objects, AnyObject},
    {502, "Collection Group Name List Editor", Chooser::Objects, PointGroups},
    {506, "Collection Vector Group Name List Editor", Chooser::Objects, VectorGroups},
    {504, "Collection Frame Name List Editor", Chooser::Objects, Frames},
    {500, "Collection Instrument List Editor", Chooser::Instruments, nullptr},
};

// The result points into the constant table and stays valid; null means the type is not listed.
const ElementKind* KindOf(int typeCode)
{
    for (const ElementKind& kind : kinds)
        if (kind.typeCode == typeCode)
            return &kind;
    return nullptr;
}

} // namespace

DListEditor::DListEditor() : GridDialog(IDD_LIST_EDITOR)
{
    MapCommand(IDC_LIST_ADD, [this] { OnAdd(); });
    MapCommand(IDC_LIST_MOVE_UP, [this] { OnMoveUp(); });
    MapCommand(IDC_LIST_MOVE_DOWN, [this] { OnMoveDown(); });
    MapCommand(IDC_LIST_DELETE, [this] { OnDelete(); });
    MapCommand(IDC_LIST_PICK, [this] { OnPickFromJob(); });
    MapMessage(CGridControl::kMethodChosen, &DListEditor::OnMethodChosen);
    MapMessage(CGridControl::kEditEnded, &DListEditor::OnValueEdited);
    MapMessage(CGridControl::kHotSpotPressed, &DListEditor::OnValueButton);
}

// Stores the pointers as given; Adopt later hands the plan and the step to each new element.
void DListEditor::SetContext(int elementType, const CString& caption, MPWrapper* plan, MPStep* step)
{
    m_elementType = elementType;
    m_caption = caption;
    m_plan = plan;
    m_step = step;
}

void DListEditor::DoDataExchange(CDataExchange* dx)
{
    GridDialog::DoDataExchange(dx);
    DDX_Control(dx, int(IDC_LIST_PICK), m_pickButton);
}

BOOL DListEditor::OnInitDialog()
{
    GridDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The grid window has to be attached before the calls below that set its rows, columns and
    // styles.
    m_grid.SubclassDlgItem(IDC_LIST_GRID, this);
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.RegisterCellControls();
    m_grid.SetRowCount(0);
    m_grid.SetColCount(kValueColumn);
    m_grid.SetAllReadOnly(true);
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    m_grid.StandardStyle().SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    for (ROWCOL col = 0; col < kIndexColumn; ++col)
        m_grid.SetColWidth(col, 0);
    m_grid.SetColWidth(kIndexColumn, 40);
    m_grid.SetColWidth(kModeColumn, 85);
    m_grid.SetColWidth(kValueColumn, 180);
    bool pick = false;
    // For a listed type the table's translated caption replaces the one passed to SetContext.
    if (const ElementKind* kind = KindOf(m_elementType)) {
        m_caption = BKWLang.Get(kind->caption);
        pick = kind->chooser != Chooser::None;
    }
    if (m_pickButton.GetSafeHwnd())
        m_pickButton.ShowWindow(pick ? SW_SHOW : SW_HIDE);
    SetWindowText(m_caption);
    const char* headers[] = {"index", "method", "value"};
    // Column 3 takes headers[0], column 4 headers[1] and column 5 headers[2].
    for (ROWCOL col = kIndexColumn; col <= kValueColumn; ++col)
        m_grid.SetCellText(0, col, BKWLang.Get(headers[col - kIndexColumn]));
    RefreshGrid();
    return TRUE;
}

// Row 1 gives entry 0. The header row and rows past the end give null, and testing row >= 1 first
// keeps row - 1 from being used as an index for the header.
MPArguement* DListEditor::ElementOfRow(ROWCOL row)
{
    BKWObArray<MPArguement>& entries = GetList().m_entries;
    return row >= 1 && entries.IsValidIndex(row - 1) ? entries.GetAt(row - 1) : nullptr;
}

// Chooses how the value is entered. With no modes, the first allowed mode or the translated
// "Variable" mode, the text is typed into the cell; any other mode gets a hot spot, whose press
// reaches OnValueButton and opens the element's own editor.
void DListEditor::SetValueCell(ROWCOL row, MPArguement& element)
{
    const CString mode = element.GetMode();
    const bool plain = element.GetAllowedModes().GetSize() == 0 || mode == element.GetAllowedModes()[0] ||
                       mode == BKWLang.Get("Variable");
    if (plain)
        m_grid.SetEditCell(row, kValueColumn, true);
    else
        m_grid.SetHotSpotCell(row, kValueColumn, true);
    m_grid.SetCellWrap(row, kValueColumn, false);
    m_grid.SetCellText(row, kValueColumn, element.GetDisplayText());
}

void DListEditor::RefreshGrid()
{
    CWaitCursor wait;
    // The previous lock state is kept and put back at the end, so a caller that had already locked
    // the grid finds it still locked.
    const bool locked = m_grid.LockUpdate();
    // Starting from no rows lets the appended rows follow the order of the list, which the
    // conversion between row and element relies on.
    m_grid.SetRowCount(0);
    BKWObArray<MPArguement>& entries = GetList().m_entries;
    for (unsigned long i = 0; i < entries.GetSize(); ++i) {
        MPArguement& element = entries[i];
        const ROWCOL row = m_grid.AppendRows(1);
        m_grid.SetCellInt(row, kIndexColumn, int(i));
        m_grid.SetComboCell(row, kModeColumn, element.GetAllowedModes(), 0);
        m_grid.SetCellText(row, kModeColumn, element.GetMode());
        SetValueCell(row, element);
    }
    m_grid.LockUpdate(locked);
    m_grid.RedrawCells();
}

// While the row is written, a plain edit cell's control reports no end of editing to the editor.
void DListEditor::RefreshRow(int element)
{
    const ROWCOL row = ROWCOL(element + 1);
    MPArguement* shown = ElementOfRow(row);
    if (!shown)
        return;
    GridEditBox* edit = nullptr;
    // The control is looked up only when the value cell is a plain edit cell; for a hot spot edit
    // stays null and there is no notification to suspend.
    if (m_grid.GetStyleRowCol(row, kValueColumn).control.value_or(0) == CGridControl::kEditCell)
        edit = dynamic_cast<GridEditBox*>(m_grid.GetRegisteredControl(CGridControl::kEditCell));
    // Without this, writing the text could come back through OnValueEdited and ApplyValueText into
    // this method again.
    if (edit)
        edit->SetNotifyFlag(0);
    m_grid.SetCellText(row, kValueColumn, shown->GetDisplayText());
    m_grid.SetCellText(row, kModeColumn, shown->GetMode());
    // Notification must be on again afterwards, or the user's next edit would not reach the
    // element.
    if (edit)
        edit->SetNotifyFlag(1);
    m_grid.RedrawCells();
}

// Offers typed text to the element and returns whether it was taken.
bool DListEditor::ApplyValueText(int element, const CString& text)
{
    MPArguement* edited = ElementOfRow(ROWCOL(element + 1));
    if (!edited)
        return false;
    const bool taken = edited->SetValueText(text) != 0;
    // The row is rewritten even when the text was refused, so the cell shows what the element
    // holds and not the rejected entry. This happens before the message box appears.
    RefreshRow(element);
    if (!taken)
        AfxMessageBox(BKWLang.Get("Invalid Entry"));
    return taken;
}

LRESULT DListEditor::OnMethodChosen(WPARAM row, LPARAM)
{
    MPArguement* element = ElementOfRow(ROWCOL(row));
    CString mode;
    if (!element || !m_grid.GetCellText(ROWCOL(row), kModeColumn, mode))
        return FALSE;
    // The element takes the mode before SetValueCell runs, because that call reads the mode back
    // to decide between an edit cell and a hot spot.
    element->SetMode(int(row), int(kValueColumn), mode, nullptr);
    SetValueCell(ROWCOL(row), *element);
    return TRUE;
}

LRESULT DListEditor::OnValueEdited(WPARAM row, LPARAM column)
{
    CString text;
    m_grid.GetCellText(ROWCOL(row), ROWCOL(column), text);
    // Row 3 becomes element 2 here, and ApplyValueText turns it back into row 3.
    return ApplyValueText(int(row) - 1, text);
}

LRESULT DListEditor::OnValueButton(WPARAM row, LPARAM)
{
    MPArguement* element = ElementOfRow(ROWCOL(row));
    if (!element)
        return FALSE;
    element->Edit();
    // The text is read again whatever the outcome of Edit, so the cell matches the element in
    // either case.
    m_grid.SetCellText(ROWCOL(row), kValueColumn, element->GetDisplayText());
    return TRUE;
}

// Ties a new element to the plan and step and starts it in its first allowed mode, the one
// SetValueCell shows as a plain edit cell. An element without modes is left as it is.
void DListEditor::Adopt(MPArguement& element)
{
    element.SetWrapper(m_plan);
    element.SetStep(m_step);
    // The element has no row yet, so -1 is passed where OnMethodChosen gives a real row and
    // column.
    if (element.GetAllowedModes().GetSize() > 0)
        element.SetMode(-1, -1, element.GetAllowedModes()[0], nullptr);
}

void DListEditor::OnAdd()
{
    MPArguement* element = KindOf(m_elementType) ? MakeArgument(m_elementType) : nullptr;
    // An element of another type must not enter the list. It is deleted here because no list holds
    // it yet.
    if (element && element->GetTypeCode() != m_elementType) {
        delete element;
        element = nullptr;
    }
    if (!element) {
        AfxMessageBox(BKWLang.Get("Please Report this error 525"));
        return;
    }
    MPArgReturnArgList& list = GetList();
    auto* name = dynamic_cast<MPArgReturnCollectionObjectName*>(element->GetOwnValue());
    // With a preset, a new collection object name takes the list's type and its type is closed to
    // editing. Other values make the cast null and skip this.
    if (list.m_presetFlag && name) {
        name->m_value.m_type = list.m_presetType;
        name->m_typeEditable = 0;
    }
    Adopt(*element);
    list.m_entries.Add(element);
    RefreshGrid();
}

// Uses the top row of the last selected range. No selection gives -1, and so does the header row,
// which lets callers reject both with one bounds test.
int DListEditor::CurrentElement() const
{
    const std::vector<CGXRange>& selection = m_grid.GetSelection();
    return selection.empty() ? -1 : int(selection.back().top) - 1;
}

// The inverse of CurrentElement: element 2 selects row 3. Call it after RefreshGrid, which removes
// and recreates the rows.
void DListEditor::MakeCurrent(int element)
{
    m_grid.ClearSelection();
    m_grid.SelectRange(CGXRange(ROWCOL(element + 1), kIndexColumn));
}

void DListEditor::OnMoveUp()
{
    BKWObArray<MPArguement>& entries = GetList().m_entries;
    const int i = CurrentElement();
    // The size is converted to int before subtracting, so an empty list gives -1 and not a huge
    // unsigned number. The first element and a missing selection also stop here.
    if (i < 1 || i > int(entries.GetSize()) - 1)
        return;
    MPArguement* moved = entries.GetAt(static_cast<unsigned long>(i));
    // RemoveAt detaches the element without destroying it, so the pointer can be inserted again.
    // With A, B, C and i = 2, removal leaves A, B and insertion at 1 gives A, C, B.
    entries.RemoveAt(static_cast<unsigned long>(i));
    entries.InsertAt(i - 1, moved);
    RefreshGrid();
    MakeCurrent(i - 1);
}

void DListEditor::OnMoveDown()
{
    BKWObArray<MPArguement>& entries = GetList().m_entries;
    const int i = CurrentElement();
    // The last element has nowhere to go, so the highest index accepted is size - 2.
    if (i < 0 || i > int(entries.GetSize()) - 2)
        return;
    MPArguement* moved = entries.GetAt(static_cast<unsigned long>(i));
    entries.RemoveAt(static_cast<unsigned long>(i));
    // After the removal the old successor sits at i, so i + 1 is the place just behind it: A, B, C
    // with i = 0 becomes B, C and then B, A, C.
    entries.InsertAt(i + 1, moved);
    RefreshGrid();
    MakeCurrent(i + 1);
}

void DListEditor::OnDelete()
{
    BKWObArray<MPArguement>& entries = GetList().m_entries;
    const int i = CurrentElement();
    if (i < 0 || i > int(entries.GetSize()) - 1)
        return;
    // Unlike RemoveAt in the move handlers, DeleteAt also destroys the element.
    entries.DeleteAt(static_cast<unsigned long>(i));
    RefreshGrid();
    // The element before the deleted one becomes current. After deleting element 0 this selects
    // the header row, which CurrentElement reports as -1.
    MakeCurrent(i - 1);
}

// Lets the user choose items in the job and appends one element for each. A chooser that reports
// failure returns before anything is appended, leaving the list and grid unchanged.
void DListEditor::OnPickFromJob()
{
    CTDoc* doc = GetCurrentDoc();
    const ElementKind* kind = KindOf(m_elementType);
    if (!doc || !IsPickShown() || !kind)
        return;
    CollectionArray& database = doc->GetDatabase();
    MPArgReturnArgList& list = GetList();
    // One new element per chosen item: the collection, the name and, for the collection kinds, the type.
    auto append = [&](const CString& collection, const CString& name, const CString& type) {
        MPArguement* element = MakeArgument(m_elementType);
        // Adopt sets the initial mode, so it runs before the chosen names are written into the
        // value.
        Adopt(*element);
        if (auto* value = dynamic_cast<MPArgReturnCollectionObjectName*>(element->GetOwnValue())) {
            value->m_value.m_collection = collection;
            value->m_value.m_object = name;
            value->m_value.m_type = type;
            if (list.m_presetFlag && (m_elementType == 197 || m_elementType == 502))
                value->m_typeEditable = 0;
        } else {
            // An element whose value is not a collection object name receives just the item's
            // name, as if it had been typed.
            element->SetValueText(name);
        }
        list.m_entries.Add(element);
    };
    // A point or vector element: collection, group and member name.
    auto appendMember = [&](const BlobRef& group, const CString& member) {
        MPArguement* element = MakeArgument(m_elementType);
        Adopt(*element);
        // The point or vector reference arrives as a BlobRef, so these lookups yield the
        // collection and the group that contain the member, and the member's own name is passed
        // separately.
        const CString collection = database.GetCollection(group)->GetName();
        const CString groupName = database.GetBlob(group)->GetName();
        if (auto* point = dynamic_cast<MPArgReturnPointName*>(element->GetOwnValue())) {
            point->m_value.m_collection = collection;
            point->m_value.m_group = groupName;
            point->m_value.m_target = member;
        } else if (auto* vector = dynamic_cast<MPArgReturnVectorName*>(element->GetOwnValue())) {
            vector->m_value.m_collection = collection;
            vector->m_value.m_group = groupName;
            vector->m_value.m_vector = member;
        }
        list.m_entries.Add(element);
    };
    switch (kind->chooser) {
    case Chooser::Instruments: {
        BKWObArray<InstrumentRef> instruments;
        if (!doc->PickInstruments(instruments, false))
            return;
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            CString id;
            // An instrument is identified by its index, written as decimal text in the object name
            // field; the type stays empty.
            id.Format("%d", instruments[i].GetInstrumentIndex().GetIndex());
            append(database.GetCollection(instruments[i])->GetName(), id, "");
        }
        break;
    }
    case Chooser::Points: {
        BKWObArray<TargetRef> points;
        if (!doc->PickTargets(points, false))
            return;
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            appendMember(points[i], database.GetTarget(points[i])->GetName());
        break;
    }
    case Chooser::Vectors: {
        BKWObArray<VectorRef> vectors;
        if (!doc->PickVectors(vectors, false))
            return;
        for (unsigned long i = 0; i < vectors.GetSize(); ++i)
            appendMember(vectors[i], database.GetVector(vectors[i])->m_name);
        break;
    }
    case Chooser::Objects: {
        BKWObArray<BlobRef> objects;
        // The filter is a function because RUNTIME_CLASS is evaluated when called, which keeps the
        // table constant. Each Objects entry in it supplies one.
        if (!doc->PickObjects(kind->pickFilter(), objects, false))
            return;
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* blob = database.GetBlob(objects[i]);
            append(database.GetCollection(objects[i])->GetName(), blob->GetName(), blob->GetTypeNameTranslated());
        }
        break;
    }
    case Chooser::None:
        return;
    }
    // One rebuild after the loop covers all the appended elements.
    RefreshGrid();
}
