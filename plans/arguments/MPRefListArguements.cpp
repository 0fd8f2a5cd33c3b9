/*
 * Implements arguments whose value is a list of other arguments, held in an MPArgReturnArgList.
 * The base class does the editing, display and cloning, while the element classes mostly supply a
 * type code and the codes they accept. Reading goes through GetListInUse(), which calls the
 * virtual GetValue() once the argument has owners, so a subclass changes what is shown and cloned
 * by overriding GetValue() alone. Two classes can also take their list from a plan variable, and
 * the instrument list can build its entries from referenced integers.
 */
#include "plans/arguments/MPRefListArguements.h"

#include "platform/grid/GridDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgReturnIntList.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/editor/DListEditor.h"

IMPLEMENT_SERIAL(MPBaseList, MPArguement, 0)
IMPLEMENT_SERIAL(MPPointNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPObjectNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPGroupNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPCollectionObjectNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPStringRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPVectorNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPCollectionGroupNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPCollectionVectorGroupNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPCollectionFrameNameRefListArguement, MPBaseList, 0)
IMPLEMENT_SERIAL(MPCollectionInstrumentIDRefListArguement, MPBaseList, 0)

namespace
{
// The element type and the editor caption of each list type.
struct ListKind {
    // Links a list's type code to the type code of its entries; type 371, for example, is edited
    // as entries of type 370. The caption is the key handed to BKWLang, so it is stored
    // untranslated.
    int listType;
    int elementType;
    const char* caption;
};
// Edit() looks its own m_typeCode up here. A new list class needs a row, or its "Enter" mode opens
// no editor. Each list type should appear once, since the search runs to the end and the last
// match wins.
constexpr ListKind listKinds[] = {
    {0, 103, "String List"},
    {510, 103, "String List"},
    {143, 142, "Point Name List"},
    {371, 370, "Vector Name List"},
    {146, 144, "Object Name List"},
    {151, 140, "Group Name List"},
    {198, 197, "Collection Object Name List"},
    {503, 502, "Collection Group Name List"},
    {507, 506, "Collection Vector Group Name List"},
    {505, 504, "Collection Frame Name List"},
    {501, 500, "Collection Instrument List"},
};
} // namespace

// ---- The base ----

MPBaseList::MPBaseList() : MPBaseList(0, "Base List", {}, false) {}

// A subclass that passes true for variableMode offers "Variable" and must also override the mode,
// display, text and value methods, because the base gives that mode no meaning. The value is an
// MPArgReturnArgList either way, which the unchecked cast in Own() relies on.
MPBaseList::MPBaseList(int typeCode, const char* typeName, std::initializer_list<int> acceptedTypes, bool variableMode)
{
    if (variableMode)
        Define(typeCode, typeName, {"Enter", "Reference", "Variable"}, acceptedTypes, new MPArgReturnArgList);
    else
        Define(typeCode, typeName, {"Enter", "Reference"}, acceptedTypes, new MPArgReturnArgList);
    m_mode = "Enter";
}

MPArgReturnArgList& MPBaseList::Own() const
{
    return *static_cast<MPArgReturnArgList*>(m_value);
}

int MPBaseList::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    // The grid is optional: code that sets up an argument outside a grid passes null and only the
    // mode changes.
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

void MPBaseList::Edit()
{
    // "Reference", and "Variable" where it is offered, are left to the general edit; the list
    // editor is for own entries only.
    if (!ModeIs("Enter")) {
        MPArguement::Edit();
        return;
    }
    const ListKind* kind = nullptr;
    for (const ListKind& candidate : listKinds)
        if (candidate.listType == m_typeCode)
            kind = &candidate;
    if (!kind)
        return;
    DListEditor editor;
    // The editor works on its own list, so leaving it without OK keeps the present entries. They
    // must be assigned before DoModal() for the user to see them.
    editor.GetList().Assign(Own());
    editor.SetContext(kind->elementType, BKWLang.Get(kind->caption), GetWrapper(), GetStep());
    DlgFontCode::PreModalWithFont(&editor, DListEditor::IDD);
    if (editor.DoModal() == IDOK)
        Own().Assign(editor.GetList());
}

CString MPBaseList::GetDisplayText()
{
    // A reference is shown by its text without being resolved; the other case shows the entry
    // count.
    return ModeIs("Reference") ? GetReferenceText() : GetValueText();
}

MPArgReturnArgList* MPBaseList::GetListInUse()
{
    // GetValue() is virtual, so this also yields a variable's list or the instrument list built
    // from integers. In the latter case a mere read, such as asking for the value text, rebuilds
    // the own entries. The result is null when the value is missing or is not an argument list,
    // and callers must allow for that.
    return dynamic_cast<MPArgReturnArgList*>(HasOwners() ? GetValue() : m_value);
}

CString MPBaseList::GetValueText()
{
    const MPArgReturnArgList* list = GetListInUse();
    // A missing list counts as zero entries, so an unresolved reference and an empty list both
    // read "Empty".
    const unsigned long count = list ? list->m_entries.GetSize() : 0;
    if (count == 0)
        return BKWLang.Get("Empty");
    CString text;
    // Three entries give " 3 Entries", with the leading space. The casts match the format: %d
    // needs an int and %s a plain character pointer.
    text.Format(" %d %s", int(count), static_cast<const char*>(BKWLang.Get("Entries")));
    return text;
}

void MPBaseList::GetValueTextList(CStringArray& lines)
{
    lines.RemoveAll();
    MPArgReturnArgList* list = GetListInUse();
    // The null test sits in the loop condition, so a missing list leaves the cleared lines empty.
    for (unsigned long i = 0; list && i < list->m_entries.GetSize(); ++i) {
        MPArguement& entry = list->m_entries[i];
        lines.Add(entry.IsReference() ? entry.GetReferenceText() : entry.GetValueText());
    }
}

MPArguement* MPBaseList::Clone()
{
    // NewSame() creates the concrete class, so subclasses need no Clone() of their own but must
    // override NewSame().
    MPBaseList* copy = NewSame();
    copy->CopyDefinition(*this);
    // Takes the entries of the list in use, so cloning a referring or variable list captures what
    // it resolves to at that moment. If nothing resolves, no entries are assigned.
    if (MPArgReturnArgList* list = GetListInUse())
        copy->Own().Assign(*list);
    return copy;
}

// ---- Lists that can name a variable ----

// In "Variable" the value is the plan's list variable of that name itself (none without one), and its
// name is what the cell shows and takes.
#define VELTRANE_VARIABLE_LIST_BODIES(Argument)                                                                        \
    int Argument::SetMode(int row, int column, const CString& mode, GridDialog* grid)                                  \
    {                                                                                                                  \
        m_mode = mode;                                                                                                 \
        if (grid)                                                                                                      \
            grid->OnGridCellToggled(row, column, mode == "Variable" ? 0 : 1);                                          \
        return 0;                                                                                                      \
    }                                                                                                                  \
    CString Argument::GetDisplayText()                                                                                 \
    {                                                                                                                  \
        return ModeIs("Variable") ? GetVariableName() : MPBaseList::GetDisplayText();                                  \
    }                                                                                                                  \
    int Argument::SetValueText(const CString& text)                                                                    \
    {                                                                                                                  \
        if (!ModeIs("Variable"))                                                                                       \
            return 0;                                                                                                  \
        SetVariableName(text);                                                                                         \
        return 1;                                                                                                      \
    }                                                                                                                  \
    MPArgReturn* Argument::GetValue()                                                                                  \
    {                                                                                                                  \
        if (!ModeIs("Variable"))                                                                                       \
            return MPBaseList::GetValue();                                                                             \
        MPArgReturnArgList* list = nullptr;                                                                            \
        return HasOwners() && m_wrapper->GetArgumentListVariable(GetVariableName(), list) ? list : nullptr;            \
    }

// GetValue() returns the variable's own list object, so a change made through it changes the
// variable, whereas Clone() assigns the entries to a new list. HasOwners() is tested first because
// the lookup goes through m_wrapper. An unknown name yields null, which the value text shows as
// "Empty". SetValueText() returns 0 and stores nothing outside "Variable".
VELTRANE_VARIABLE_LIST_BODIES(MPPointNameRefListArguement)
VELTRANE_VARIABLE_LIST_BODIES(MPCollectionObjectNameRefListArguement)

#undef VELTRANE_VARIABLE_LIST_BODIES

// ---- The element classes ----

MPPointNameRefListArguement::MPPointNameRefListArguement() : MPBaseList(143, "Point Name Ref List", {143}, true) {}

MPCollectionObjectNameRefListArguement::MPCollectionObjectNameRefListArguement()
    : MPBaseList(198, "Collection Object Name Ref List", {198}, true)
{
}

MPObjectNameRefListArguement::MPObjectNameRefListArguement()
    : MPBaseList(146, "Object Name Ref List", {146}, false)
{
}

MPGroupNameRefListArguement::MPGroupNameRefListArguement() : MPBaseList(151, "Group Name Ref List", {151}, false) {}

MPStringRefListArguement::MPStringRefListArguement() : MPBaseList(510, "String Ref List", {510}, false) {}

// Also accepts 143, the code of the point name list, so the entries of a referenced list may be of
// that list's element type.
MPVectorNameRefListArguement::MPVectorNameRefListArguement()
    : MPBaseList(371, "Vector Name Ref List", {371, 143}, false)
{
}

// Also accepts 198, the code of the collection object name list.
MPCollectionGroupNameRefListArguement::MPCollectionGroupNameRefListArguement()
    : MPBaseList(503, "Collection Group Name Ref List", {503, 198}, false)
{
}

MPCollectionVectorGroupNameRefListArguement::MPCollectionVectorGroupNameRefListArguement()
    : MPBaseList(507, "Collection Vector Group Name Ref List", {507}, false)
{
}

MPCollectionFrameNameRefListArguement::MPCollectionFrameNameRefListArguement()
    : MPBaseList(505, "Collection Frame Name Ref List", {505}, false)
{
}

MPCollectionInstrumentIDRefListArguement::MPCollectionInstrumentIDRefListArguement()
    : MPBaseList(501, "Collection Instrument ID Ref List", {501, 131}, false)
{
}

MPArgReturn* MPCollectionInstrumentIDRefListArguement::GetValue()
{
    if (!HasOwners())
        return nullptr;
    // Both a set reference flag and a non-negative argument index are needed to count as a
    // reference; otherwise the own list is the value.
    if (m_referenceFlag != 1 || m_referenceArgument < 0)
        return m_value;
    MPArgReturn* referenced = GetReferencedValue();
    auto* integers = ValueAs<MPArgReturnIntList>(referenced);
    // Anything but an integer list is passed on unchanged, including null when the reference
    // resolves to nothing.
    if (!integers)
        return referenced;
    MPArgReturnArgList& entries = Own();
    // The own list serves as the buffer for the converted entries. Clearing it first keeps
    // repeated calls from piling up entries, and it replaces whatever the list held before.
    entries.RemoveAll();
    const IntArray& ids = integers->m_value;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        auto* entry = new MPCollectionInstrumentIDArguement;
        // Each entry gets this list's wrapper and step, so that it has the same owners as the
        // list. Its mode is the first one its class allows, set without a grid.
        entry->SetWrapper(GetWrapper());
        entry->SetStep(GetStep());
        entry->SetMode(0, 0, entry->GetAllowedModes()[0], nullptr);
        MPObjectName& name = entry->Own().m_value;
        name.m_collection.Empty();
        // Order and duplicates are kept: ids 3, 7, 3 become three entries with the object texts
        // "3", "7" and "3", each with an empty collection.
        name.m_object.Format("%d", ids[i]);
        entries.m_entries.Add(entry);
    }
    // This is the object Own() has just refilled, so the caller sees the new entries, and the next
    // call fills the same object again.
    return m_value;
}
