/*
 * Runs a modal editor for a report template. It works on a private copy of the report, so nothing
 * reaches the caller's object until OK assigns the copy back. The constructor binds control and
 * menu events to handlers, and OnInitDialog then crops the window, attaches the controls and shows
 * the copy's contents. Edits in an instruction panel are packed into a value object and handed to
 * the instruction list, while output settings are written straight into the copy. Both paths
 * ignore changes that arrive while code is filling the controls: the list tells this through
 * IsUpdating, the output part through its own flag.
 */
#include "reports/templates/DVXReportTemplate.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"
#include "reports/ReportFitQueryResults.h"
#include "reports/ReportItem.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/outputs/UserSummaryReportOptions.h"

namespace
{
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

// Each item's id is also a command id mapped in the constructor, and that is how a choice in OnAdd
// reaches its handler. The Cancel id has no handler and is filtered out there. OnInitDialog loads
// the menu by the same resource id, and the entries must stay inside the first popup because OnAdd
// takes submenu 0.
const platform::MenuRegistration addMenu(
    IDR_REPORT_TEMPLATE_ADD_MENU,
    {MenuPopup("Add", {MenuItem(ID_TEMPLATE_ADD_TITLE, "Title"), MenuItem(ID_TEMPLATE_ADD_SUMMARY, "User Summary Files"),
                       MenuItem(ID_TEMPLATE_ADD_VIEW, "View"), MenuItem(ID_TEMPLATE_ADD_ITEM, "Item"),
                       MenuItem(ID_TEMPLATE_ADD_FIT_QUERY, "Fit/Query Results"),
                       MenuItem(ID_TEMPLATE_ADD_MODE, "Set Output Mode"),
                       MenuItem(ID_TEMPLATE_ADD_POSITION, "Set Output Position"), MenuSeparator(),
                       MenuItem(ID_TEMPLATE_ADD_CANCEL, "Cancel")})});

// Left of the marker: what the dialog shows. Right of it: the instruction panels, which the list
// moves under "Properties for Selected Instruction".
const platform::DialogRegistration templateDialog([] {
    // Several controls share one place on purpose. Collection/Item and Output File both use the
    // row at y 266, so OnOutputKind must keep one of the two sets hidden. The instruction panels
    // right of the marker overlap one another too. They lie between y 158 and 208, which fits the
    // gap between the properties label, ending at 156, and the output group, starting at 214.
    return platform::DialogTemplate(DVXReportTemplate::IDD, "VX Report Template", CRect(0, 0, 640, 330))
        .Static(IDC_TEMPLATE_NAME_LABEL, "Template Name", 0, CRect(7, 9, 80, 19))
        .Edit(IDC_TEMPLATE_NAME, 0, CRect(85, 7, 300, 21))
        .Static(IDC_TEMPLATE_INSTRUCTIONS_LABEL, "Report Instructions", 0, CRect(7, 27, 150, 37))
        .ListView(IDC_TEMPLATE_INSTRUCTIONS, 0x1, CRect(7, 39, 255, 140))
        .Button(IDC_TEMPLATE_ADD, "Add", 0, CRect(260, 39, 300, 53))
        .Button(IDC_TEMPLATE_REMOVE, "Remove", 0, CRect(260, 57, 300, 71))
        .Button(IDC_TEMPLATE_UP, "Up", BS_OWNERDRAW, CRect(260, 75, 276, 91))
        .Button(IDC_TEMPLATE_DOWN, "Down", BS_OWNERDRAW, CRect(260, 93, 276, 109))
        .Static(IDC_TEMPLATE_PROPERTIES_LABEL, "Properties for Selected Instruction", 0, CRect(7, 146, 200, 156))
        .Group("Output Selection", IDC_TEMPLATE_OUTPUT_GROUP, CRect(7, 214, 300, 300))
        .Static(IDC_TEMPLATE_OUT_IN_JOB_LABEL, "Send to Current Job", 0, CRect(12, 224, 100, 232))
        .Static(IDC_TEMPLATE_OUT_EXTERNAL_LABEL, "Send to External File", 0, CRect(110, 224, 200, 232))
        .Radio(IDC_TEMPLATE_OUT_REPORT, "VX Report", 0, CRect(12, 234, 100, 242))
        .Radio(IDC_TEMPLATE_OUT_DOC, "VX Doc", 0, CRect(12, 244, 100, 252))
        .Radio(IDC_TEMPLATE_OUT_PDF, "Portable Document Format (PDF)", 0, CRect(110, 234, 230, 242))
        .Radio(IDC_TEMPLATE_OUT_RTF, "Rich Text Format (RTF)", 0, CRect(110, 244, 230, 252))
        .Radio(IDC_TEMPLATE_OUT_EXCEL, "Microsoft Excel Workbook (XLS)", 0, CRect(110, 254, 230, 262))
        .Radio(IDC_TEMPLATE_OUT_EMBEDDED, "Embedded Excel Workbook", 0, CRect(12, 254, 100, 262))
        .Static(IDC_TEMPLATE_OUT_COLLECTION_LABEL, "Collection", 0, CRect(12, 268, 60, 276))
        .Edit(IDC_TEMPLATE_OUT_COLLECTION, 0, CRect(62, 266, 150, 278))
        .Static(IDC_TEMPLATE_OUT_ITEM_LABEL, "Item", 0, CRect(155, 268, 180, 276))
        .Edit(IDC_TEMPLATE_OUT_ITEM, 0, CRect(182, 266, 295, 278))
        .Static(IDC_TEMPLATE_OUT_FILE_LABEL, "Output File", 0, CRect(12, 268, 60, 276))
        .Edit(IDC_TEMPLATE_OUT_FILE, 0, CRect(62, 266, 275, 278))
        .Button(IDC_TEMPLATE_OUT_FILE_BROWSE, "...", 0, CRect(278, 266, 295, 278))
        .Static(IDC_TEMPLATE_OUT_TEMPLATE_LABEL, "Template File (optional)", 0, CRect(12, 284, 60, 292))
        .Edit(IDC_TEMPLATE_OUT_TEMPLATE, 0, CRect(62, 282, 275, 294))
        .Button(IDC_TEMPLATE_OUT_TEMPLATE_BROWSE, "...", 0, CRect(278, 282, 295, 294))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(190, 308, 240, 322))
        .Button(IDCANCEL, "Cancel", 0, CRect(250, 308, 300, 322))
        .Static(IDC_TEMPLATE_MARKER, "MARKER - DO NOT MOVE", 0, CRect(310, 7, 330, 17))
        .Static(IDC_TEMPLATE_TITLE_LABEL, "Text", 0, CRect(340, 160, 380, 170))
        .Edit(IDC_TEMPLATE_TITLE_TEXT, ES_MULTILINE | ES_WANTRETURN, CRect(340, 172, 630, 208))
        .Static(IDC_TEMPLATE_LEFT_LABEL, "Left File", 0, CRect(340, 160, 380, 170))
        .Edit(IDC_TEMPLATE_LEFT_FILE, 0, CRect(385, 158, 600, 170))
        .Button(IDC_TEMPLATE_LEFT_BROWSE, "...", 0, CRect(605, 158, 625, 170))
        .Static(IDC_TEMPLATE_RIGHT_LABEL, "Right File", 0, CRect(340, 176, 380, 186))
        .Edit(IDC_TEMPLATE_RIGHT_FILE, 0, CRect(385, 174, 600, 186))
        .Button(IDC_TEMPLATE_RIGHT_BROWSE, "...", 0, CRect(605, 174, 625, 186))
        .Radio(IDC_TEMPLATE_VIEW_CURRENT, "Current View", 0, CRect(340, 160, 420, 170))
        .Radio(IDC_TEMPLATE_VIEW_CALLOUT, "Callout View", 0, CRect(425, 160, 505, 170))
        .Button(IDC_TEMPLATE_VIEW_SELECT, "Select", 0, CRect(510, 158, 560, 170))
        .Static(IDC_TEMPLATE_VIEW_COLLECTION_LABEL, "Collection", 0, CRect(340, 176, 390, 186))
        .Static(IDC_TEMPLATE_VIEW_NAME_LABEL, "Callout View", 0, CRect(340, 192, 390, 202))
        .Edit(IDC_TEMPLATE_VIEW_COLLECTION, 0, CRect(395, 174, 625, 186))
        .Edit(IDC_TEMPLATE_VIEW_NAME, 0, CRect(395, 190, 625, 202))
        .Radio(IDC_TEMPLATE_ITEM_OBJECT, "Object", 0, CRect(340, 160, 390, 170))
        .Radio(IDC_TEMPLATE_ITEM_RELATIONSHIP, "Relationship", 0, CRect(395, 160, 460, 170))
        .Radio(IDC_TEMPLATE_ITEM_INSTRUMENT, "Instrument", 0, CRect(465, 160, 525, 170))
        .Button(IDC_TEMPLATE_ITEM_SELECT, "Select", 0, CRect(530, 158, 580, 170))
        .Static(IDC_TEMPLATE_ITEM_COLLECTION_LABEL, "Collection", 0, CRect(340, 176, 390, 186))
        .Static(IDC_TEMPLATE_ITEM_NAME_LABEL, "Item", 0, CRect(340, 192, 390, 202))
        .Edit(IDC_TEMPLATE_ITEM_COLLECTION, 0, CRect(395, 174, 625, 186))
        .Edit(IDC_TEMPLATE_ITEM_NAME, 0, CRect(395, 190, 625, 202))
        .Radio(IDC_TEMPLATE_MODE_INSERT, "Insert", 0, CRect(340, 160, 390, 170))
        .Radio(IDC_TEMPLATE_MODE_REPLACE, "Replace", 0, CRect(395, 160, 450, 170))
        .Static(IDC_TEMPLATE_MODE_HELP, "", 0, CRect(340, 174, 625, 208))
        .Edit(IDC_TEMPLATE_POSITION, 0, CRect(340, 158, 625, 170))
        .Static(IDC_TEMPLATE_POSITION_HELP, "", 0, CRect(340, 174, 625, 208));
});

// The output buttons with the kinds they choose.
struct OutputButton {
    UINT id;
    int kind;
};
// Serves both directions: the constructor maps each button to its kind, and OnInitDialog finds the
// button to check for the stored kind. A kind without a row here could neither be chosen nor shown
// as chosen.
const OutputButton OutputButtons[] = {
    {IDC_TEMPLATE_OUT_REPORT, ReportOutput::ReportDocument}, {IDC_TEMPLATE_OUT_DOC, ReportOutput::DocumentItem},
    {IDC_TEMPLATE_OUT_PDF, ReportOutput::PdfFile},           {IDC_TEMPLATE_OUT_RTF, ReportOutput::RtfFile},
    {IDC_TEMPLATE_OUT_EXCEL, ReportOutput::ExcelFile},       {IDC_TEMPLATE_OUT_EMBEDDED, ReportOutput::EmbeddedWorkbook},
};
} // namespace

// The report must outlive the dialog, since OnOK writes through the kept pointer. The handlers
// mapped here capture this and run only once messages arrive, so they may use controls that do not
// exist yet during construction.
DVXReportTemplate::DVXReportTemplate(VXReport* report, CWnd* parent)
    : CDialog(IDD, parent), m_pReport(report), m_copy(std::make_unique<VXReport>(*report)),
      m_strName(report->GetName()), m_list(this)
{
    MapControl(EN_CHANGE, IDC_TEMPLATE_NAME, [this] { OnNameChange(); });
    MapCommand(IDC_TEMPLATE_ADD, [this] { OnAdd(); });
    // The type of the object created is what sets one instruction from another: a plain string
    // array stands for a title, the other kinds have classes of their own. This class keeps no
    // pointer to the new object after handing it on.
    MapCommand(ID_TEMPLATE_ADD_TITLE, [this] { AddInstruction(new CStringArray); });
    MapCommand(ID_TEMPLATE_ADD_SUMMARY, [this] { AddInstruction(new UserSummaryReportOptions); });
    MapCommand(ID_TEMPLATE_ADD_VIEW, [this] { AddInstruction(new ReportView); });
    MapCommand(ID_TEMPLATE_ADD_ITEM, [this] {
        auto* item = new ReportItem;
        // The kind is set before the list sees the item, so a new item instruction starts out as
        // an object reference.
        item->m_nKind = ReportItem::Object;
        AddInstruction(item);
    });
    MapCommand(ID_TEMPLATE_ADD_FIT_QUERY, [this] { AddInstruction(new ReportFitQueryResults); });
    MapCommand(ID_TEMPLATE_ADD_MODE, [this] { AddInstruction(new ReportSetOutputMode); });
    MapCommand(ID_TEMPLATE_ADD_POSITION, [this] { AddInstruction(new ReportSetOutputPosition); });
    // The list gets the working copy with each call, so removing and reordering also stay without
    // effect on the report until OK.
    MapCommand(IDC_TEMPLATE_REMOVE, [this] { m_list.RemoveSelected(*m_copy); });
    MapCommand(IDC_TEMPLATE_UP, [this] { m_list.MoveSelectedUp(*m_copy); });
    MapCommand(IDC_TEMPLATE_DOWN, [this] { m_list.MoveSelectedDown(*m_copy); });

    MapControl(EN_CHANGE, IDC_TEMPLATE_TITLE_TEXT, [this] { OnTitleChange(); });
    MapControl(EN_CHANGE, IDC_TEMPLATE_LEFT_FILE, [this] { OnSummaryFilesChange(); });
    MapControl(EN_CHANGE, IDC_TEMPLATE_RIGHT_FILE, [this] { OnSummaryFilesChange(); });
    MapCommand(IDC_TEMPLATE_LEFT_BROWSE, [this] { OnBrowseSummaryFile(IDC_TEMPLATE_LEFT_FILE); });
    MapCommand(IDC_TEMPLATE_RIGHT_BROWSE, [this] { OnBrowseSummaryFile(IDC_TEMPLATE_RIGHT_FILE); });
    MapCommand(IDC_TEMPLATE_VIEW_CURRENT, [this] { OnCurrentView(); });
    MapCommand(IDC_TEMPLATE_VIEW_CALLOUT, [this] { OnCalloutView(); });
    MapCommand(IDC_TEMPLATE_VIEW_SELECT, [this] { OnSelectCalloutView(); });
    MapControl(EN_CHANGE, IDC_TEMPLATE_VIEW_COLLECTION, [this] { OnCalloutViewChange(); });
    MapControl(EN_CHANGE, IDC_TEMPLATE_VIEW_NAME, [this] { OnCalloutViewChange(); });
    // The kind buttons and both name boxes share one handler, because OnItemChange rebuilds the
    // whole item from the controls whichever of them changed.
    for (UINT id : {IDC_TEMPLATE_ITEM_OBJECT, IDC_TEMPLATE_ITEM_RELATIONSHIP, IDC_TEMPLATE_ITEM_INSTRUMENT})
        MapCommand(id, [this] { OnItemChange(); });
    MapControl(EN_CHANGE, IDC_TEMPLATE_ITEM_COLLECTION, [this] { OnItemChange(); });
    MapControl(EN_CHANGE, IDC_TEMPLATE_ITEM_NAME, [this] { OnItemChange(); });
    MapCommand(IDC_TEMPLATE_ITEM_SELECT, [this] { OnSelectItem(); });
    MapCommand(IDC_TEMPLATE_MODE_INSERT, [this] { OnOutputMode(ReportSetOutputMode::Insert); });
    MapCommand(IDC_TEMPLATE_MODE_REPLACE, [this] { OnOutputMode(ReportSetOutputMode::Replace); });
    MapControl(EN_CHANGE, IDC_TEMPLATE_POSITION, [this] { OnOutputPositionChange(); });

    // The kind is captured by value, so each button's handler carries its own.
    for (const OutputButton& button : OutputButtons)
        MapCommand(button.id, [this, kind = button.kind] { OnOutputKind(kind); });
    // The id is captured by value, as the loop variable is gone when the handler runs;
    // OnOutputFieldChange needs it to tell which box changed.
    for (UINT id : {IDC_TEMPLATE_OUT_COLLECTION, IDC_TEMPLATE_OUT_ITEM, IDC_TEMPLATE_OUT_FILE, IDC_TEMPLATE_OUT_TEMPLATE})
        MapControl(EN_CHANGE, id, [this, id] { OnOutputFieldChange(id); });
    MapCommand(IDC_TEMPLATE_OUT_FILE_BROWSE, [this] { OnBrowseOutputFile(true, IDC_TEMPLATE_OUT_FILE); });
    MapCommand(IDC_TEMPLATE_OUT_TEMPLATE_BROWSE, [this] { OnBrowseOutputFile(false, IDC_TEMPLATE_OUT_TEMPLATE); });
}

// Defined here and not in the header, because destroying the unique_ptr needs the full VXReport
// type, which the header only forward-declares.
DVXReportTemplate::~DVXReportTemplate() = default;

// The order matters: the controls must be attached before they are filled, and the output fields
// are filled through OnOutputKind so that opening the dialog and clicking a button take the same
// path.
BOOL DVXReportTemplate::OnInitDialog()
{
    CDialog::OnInitDialog();

    // Only the part left of the marker shows; the panels sit there once the list has moved them.
    CRect window, marker;
    // Both rectangles are in screen coordinates, so their difference is the new width measured
    // from the window's outer edge: a window at 100 with the marker at 565 becomes 465 wide. The
    // height and position stay as they are.
    GetWindowRect(&window);
    GetDlgItem(IDC_TEMPLATE_MARKER)->GetWindowRect(&marker);
    SetWindowPos(nullptr, 0, 0, marker.left - window.left, window.Height(), SWP_NOMOVE | SWP_NOZORDER);

    if (m_addMenu.LoadMenu(IDR_REPORT_TEMPLATE_ADD_MENU))
        BKWLang.TranslateMenu(&m_addMenu);
    // The bitmap buttons draw themselves, which is why the template gives them BS_OWNERDRAW. Each
    // is attached to its control before its normal and pressed images are loaded.
    m_up.SubclassDlgItem(IDC_TEMPLATE_UP, this);
    m_up.LoadBitmaps(IDB_TEMPLATE_UP, IDB_TEMPLATE_UP_PRESSED);
    m_down.SubclassDlgItem(IDC_TEMPLATE_DOWN, this);
    m_down.LoadBitmaps(IDB_TEMPLATE_DOWN, IDB_TEMPLATE_DOWN_PRESSED);
    BKWLang.Translate(this);

    // The bold font is the dialog's own font with only the weight changed, so face and size still
    // match. It is a member because SetFont does not copy the font: it has to exist as long as the
    // labels use it. If no font can be had, the labels just stay in normal weight.
    if (CFont* font = GetFont()) {
        LOGFONT bold;
        font->GetLogFont(&bold);
        bold.lfWeight = 700;
        if (m_boldFont.CreateFontIndirect(&bold))
            for (UINT id : {IDC_TEMPLATE_NAME_LABEL, IDC_TEMPLATE_PROPERTIES_LABEL, IDC_TEMPLATE_INSTRUCTIONS_LABEL,
                            IDC_TEMPLATE_OUTPUT_GROUP})
                GetDlgItem(int(id))->SetFont(&m_boldFont);
    }

    m_list.SubclassDlgItem(IDC_TEMPLATE_INSTRUCTIONS, this);
    m_list.Setup();

    m_list.FillRows(*m_copy, -1);
    // Checking a button from code sends no click, so the fields for the stored kind are set up by
    // the explicit OnOutputKind call. A kind outside the range leaves all buttons unchecked and
    // skips that call.
    const int kind = m_copy->GetOutput().m_nKind;
    for (const OutputButton& button : OutputButtons)
        CheckDlgButton(int(button.id), button.kind == kind ? BST_CHECKED : BST_UNCHECKED);
    if (kind >= ReportOutput::ReportDocument && kind <= ReportOutput::EmbeddedWorkbook)
        OnOutputKind(kind);
    // Needed for a kind that skipped OnOutputKind; for the others it repeats a refresh already
    // done, with the same result.
    RefreshHelpTexts();
    UpdateData(FALSE);
    return TRUE;
}

// Only the name travels through data exchange. The other fields are taken over by their change
// handlers as the user edits, so OnOK has nothing else to collect.
void DVXReportTemplate::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TEMPLATE_NAME, m_strName);
}

void DVXReportTemplate::OnOK()
{
    // When the exchange fails, the dialog stays open and the report is untouched.
    if (!UpdateData(TRUE))
        return;
    // The name has to be in the copy before AssignFrom, which is the one place where the caller's
    // report is changed.
    m_copy->SetName(m_strName);
    m_pReport->AssignFrom(*m_copy);
    EndDialog(IDOK);
}

// Keeps the copy's name in step with the typing, so whoever reads GetWorkingCopy while the dialog
// is open sees the current name.
void DVXReportTemplate::OnNameChange()
{
    UpdateData(TRUE);
    m_copy->SetName(m_strName);
}

void DVXReportTemplate::OnAdd()
{
    // There is no submenu when the menu could not be loaded; Add then does nothing.
    CMenu* popup = m_addMenu.GetSubMenu(0);
    if (!popup)
        return;
    CRect button;
    GetDlgItem(IDC_TEMPLATE_ADD)->GetWindowRect(&button);
    // TPM_RETURNCMD makes the menu return the chosen id instead of sending a command, and 0 when
    // it was dismissed. The id is therefore sent on below, and since SendMessage waits, the
    // instruction has been added by the time OnAdd returns.
    const UINT chosen =
        UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, button.right + 2, button.top, this));
    // "Cancel" only closes the menu.
    if (chosen != 0 && chosen != ID_TEMPLATE_ADD_CANCEL)
        SendMessage(WM_COMMAND, chosen, 0);
}

void DVXReportTemplate::AddInstruction(CObject* instruction)
{
    m_list.AddInstruction(instruction, *m_copy);
}

// Walks the text once, collecting characters until a carriage return closes the line. Blank lines
// inside the text are kept: "A\r\n\r\nB" gives "A", "" and "B". A line break at the very end adds
// nothing, so "A\r\n" gives just "A", and empty text gives no lines at all.
void DVXReportTemplate::TextToLines(const CString& text, CStringArray& lines)
{
    // The caller's array is replaced, not appended to.
    lines.RemoveAll();
    CString line;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '\r') {
            lines.Add(line);
            line.Empty();
            ++i; // its line feed
        } else if (c != '\n') {
            line += c;
        }
    }
    if (!line.IsEmpty())
        lines.Add(line);
}

// The list fills this box when another instruction is selected; the IsUpdating check keeps such a
// change from being stored as if the user had typed it. The other panel handlers begin with the
// same check for the same reason.
void DVXReportTemplate::OnTitleChange()
{
    if (m_list.IsUpdating())
        return;
    CString text;
    GetDlgItemText(IDC_TEMPLATE_TITLE_TEXT, text);
    CStringArray lines;
    TextToLines(text, lines);
    m_list.SetSelectedText(lines);
}

void DVXReportTemplate::OnSummaryFilesChange()
{
    if (m_list.IsUpdating())
        return;
    // Both names are read whichever box changed, because the list takes the pair as one value;
    // sending one alone would blank the other.
    UserSummaryReportOptions files;
    GetDlgItemText(IDC_TEMPLATE_LEFT_FILE, files.m_leftFile);
    GetDlgItemText(IDC_TEMPLATE_RIGHT_FILE, files.m_rightFile);
    m_list.SetSelectedSummaryFiles(files);
}

void DVXReportTemplate::OnBrowseSummaryFile(UINT editId)
{
    CFileDialog dialog(TRUE, ".txt", nullptr, OFN_HIDEREADONLY, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    // The change of the edit box updates the instruction.
    SetDlgItemText(int(editId), dialog.GetPathName());
}

// Hides the name fields without clearing them. Their texts stay in the boxes, so OnCalloutView can
// read them back when the user returns to a callout view.
void DVXReportTemplate::OnCurrentView()
{
    if (m_list.IsUpdating())
        return;
    ShowControls({IDC_TEMPLATE_VIEW_SELECT, IDC_TEMPLATE_VIEW_COLLECTION_LABEL, IDC_TEMPLATE_VIEW_NAME_LABEL,
                  IDC_TEMPLATE_VIEW_COLLECTION, IDC_TEMPLATE_VIEW_NAME},
                 false);
    ReportView view;
    view.m_nKind = ReportView::CurrentView;
    m_list.SetSelectedView(view);
}

void DVXReportTemplate::OnCalloutView()
{
    if (m_list.IsUpdating())
        return;
    ShowControls({IDC_TEMPLATE_VIEW_SELECT, IDC_TEMPLATE_VIEW_COLLECTION_LABEL, IDC_TEMPLATE_VIEW_NAME_LABEL,
                  IDC_TEMPLATE_VIEW_COLLECTION, IDC_TEMPLATE_VIEW_NAME},
                 true);
    // Stores the view at once from the texts already in the boxes, without waiting for the user to
    // type.
    OnCalloutViewChange();
}

// Only names are kept, not the picked reference, so the template holds no link to a particular
// place in the database. Just the first picked view is used, and a cancelled or empty choice, or a
// reference that cannot be resolved, leaves the boxes as they were.
void DVXReportTemplate::OnSelectCalloutView()
{
    CTDoc* doc = GetCurrentDoc();
    BKWObArray<CalloutViewRef> views;
    if (!doc || !doc->PickCalloutViews(RUNTIME_CLASS(CalloutPageView), views, true) || views.GetSize() == 0)
        return;
    CollectionArray& database = doc->GetDatabase();
    Collection* collection = database.GetCollection(views[0]);
    CalloutPageView* view = database.GetCalloutView(views[0]);
    if (!collection || !view)
        return;
    SetDlgItemText(IDC_TEMPLATE_VIEW_COLLECTION, collection->GetName());
    SetDlgItemText(IDC_TEMPLATE_VIEW_NAME, view->GetName());
    // Setting the first box can already report a change while the second still holds the old name.
    // This last call stores the pair once both are new.
    OnCalloutViewChange();
}

void DVXReportTemplate::OnCalloutViewChange()
{
    if (m_list.IsUpdating())
        return;
    ReportView view;
    view.m_nKind = ReportView::Callout;
    GetDlgItemText(IDC_TEMPLATE_VIEW_COLLECTION, view.m_strCollection);
    GetDlgItemText(IDC_TEMPLATE_VIEW_NAME, view.m_strCalloutView);
    m_list.SetSelectedView(view);
}

void DVXReportTemplate::OnItemChange()
{
    if (m_list.IsUpdating())
        return;
    // If none of the three buttons is checked, the item keeps the kind its constructor gave it.
    ReportItem item;
    if (IsDlgButtonChecked(IDC_TEMPLATE_ITEM_OBJECT))
        item.m_nKind = ReportItem::Object;
    else if (IsDlgButtonChecked(IDC_TEMPLATE_ITEM_RELATIONSHIP))
        item.m_nKind = ReportItem::Relationship;
    else if (IsDlgButtonChecked(IDC_TEMPLATE_ITEM_INSTRUMENT))
        item.m_nKind = ReportItem::Instrument;
    GetDlgItemText(IDC_TEMPLATE_ITEM_COLLECTION, item.m_strCollection);
    GetDlgItemText(IDC_TEMPLATE_ITEM_NAME, item.m_strItem);
    m_list.SetSelectedItem(item);
}

// The chooser of the kind that is on; an instrument is named as its collection's list knows it.
void DVXReportTemplate::OnSelectItem()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    Collection* collection = nullptr;
    CString name;
    if (IsDlgButtonChecked(IDC_TEMPLATE_ITEM_OBJECT)) {
        BKWObArray<BlobRef> objects;
        if (!doc->PickObjects(RUNTIME_CLASS(Blob), objects, true) || objects.GetSize() == 0)
            return;
        Blob* blob = database.GetBlob(objects[0]);
        collection = database.GetCollection(objects[0]);
        if (blob)
            name = blob->GetName();
    } else if (IsDlgButtonChecked(IDC_TEMPLATE_ITEM_RELATIONSHIP)) {
        BKWObArray<RelationshipRef> relationships;
        if (!doc->PickRelationships(RUNTIME_CLASS(Relationship), relationships, true) || relationships.GetSize() == 0)
            return;
        Relationship* relationship = database.GetRelationship(relationships[0]);
        collection = database.GetCollection(relationships[0]);
        if (relationship)
            name = relationship->GetName();
    } else if (IsDlgButtonChecked(IDC_TEMPLATE_ITEM_INSTRUMENT)) {
        BKWObArray<InstrumentRef> instruments;
        if (!doc->PickInstruments(instruments, true) || instruments.GetSize() == 0)
            return;
        Instrument* instrument = database.GetInstrument(instruments[0]);
        collection = database.GetCollection(instruments[0]);
        if (instrument) {
            // "N - Name": the display name without its collection part.
            name = instrument->GetFullName();
            // With "Job A::3 - Plane 1" the separator is found at 5, and the text from 7 on, "3 -
            // Plane 1", is kept. A name without a separator stays whole.
            const int separator = name.Find("::");
            if (separator >= 0)
                name = name.Mid(separator + 2);
        }
    }
    // Covers all three branches: a reference that gave no object or no collection, or an object
    // with an empty name, changes nothing, so the boxes never get half of a pair.
    if (!collection || name.IsEmpty())
        return;
    SetDlgItemText(IDC_TEMPLATE_ITEM_COLLECTION, collection->GetName());
    SetDlgItemText(IDC_TEMPLATE_ITEM_NAME, name);
    OnItemChange();
}

void DVXReportTemplate::OnOutputMode(int mode)
{
    if (m_list.IsUpdating())
        return;
    ReportSetOutputMode value;
    value.m_nMode = mode;
    m_list.SetSelectedOutputMode(value);
}

void DVXReportTemplate::OnOutputPositionChange()
{
    if (m_list.IsUpdating())
        return;
    ReportSetOutputPosition position;
    GetDlgItemText(IDC_TEMPLATE_POSITION, position.m_strPosition);
    m_list.SetSelectedOutputPosition(position);
}

// Each id must belong to a control of this dialog, because the pointer from GetDlgItem is used
// without a check.
void DVXReportTemplate::ShowControls(std::initializer_list<UINT> ids, bool show)
{
    for (UINT id : ids)
        GetDlgItem(int(id))->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Shows the fields that fit the kind, fills them from the copy and then stores the kind. PDF and
// RTF show only the output file, Excel shows the file and the template, an embedded workbook shows
// collection, item and template. Fields the new kind does not use keep their values in the copy,
// so switching from PDF to VX Doc and back brings the file name back.
void DVXReportTemplate::OnOutputKind(int kind)
{
    // Setting the edit boxes below raises their change events. The flag makes OnOutputFieldChange
    // ignore them, so only the user's own edits are written to the output.
    m_outputUpdating = true;
    ReportOutput& output = m_copy->GetOutput();
    const bool inJob = kind == ReportOutput::ReportDocument || kind == ReportOutput::DocumentItem ||
                       kind == ReportOutput::EmbeddedWorkbook;
    const bool usesTemplate = kind == ReportOutput::ExcelFile || kind == ReportOutput::EmbeddedWorkbook;
    ShowControls({IDC_TEMPLATE_OUT_COLLECTION_LABEL, IDC_TEMPLATE_OUT_COLLECTION, IDC_TEMPLATE_OUT_ITEM_LABEL,
                  IDC_TEMPLATE_OUT_ITEM},
                 inJob);
    ShowControls({IDC_TEMPLATE_OUT_FILE_LABEL, IDC_TEMPLATE_OUT_FILE, IDC_TEMPLATE_OUT_FILE_BROWSE}, !inJob);
    ShowControls({IDC_TEMPLATE_OUT_TEMPLATE_LABEL, IDC_TEMPLATE_OUT_TEMPLATE, IDC_TEMPLATE_OUT_TEMPLATE_BROWSE},
                 usesTemplate);
    if (inJob) {
        SetDlgItemText(IDC_TEMPLATE_OUT_COLLECTION, output.m_strCollection);
        SetDlgItemText(IDC_TEMPLATE_OUT_ITEM, output.m_strItem);
    } else {
        SetDlgItemText(IDC_TEMPLATE_OUT_FILE, output.m_strFile);
    }
    if (usesTemplate)
        SetDlgItemText(IDC_TEMPLATE_OUT_TEMPLATE, output.m_strTemplateFile);
    // Has to come before RefreshHelpTexts, which asks the copy's output and would otherwise show
    // the help of the previous kind.
    output.m_nKind = kind;
    RefreshHelpTexts();
    m_outputUpdating = false;
}

// Each edit goes directly into the working copy and touches only the field of the box that
// changed, so the hidden fields keep their values.
void DVXReportTemplate::OnOutputFieldChange(UINT editId)
{
    if (m_outputUpdating)
        return;
    ReportOutput& output = m_copy->GetOutput();
    CString text;
    GetDlgItemText(int(editId), text);
    switch (editId) {
    case IDC_TEMPLATE_OUT_COLLECTION: output.m_strCollection = text; break;
    case IDC_TEMPLATE_OUT_ITEM: output.m_strItem = text; break;
    case IDC_TEMPLATE_OUT_FILE: output.m_strFile = text; break;
    case IDC_TEMPLATE_OUT_TEMPLATE: output.m_strTemplateFile = text; break;
    default: break;
    }
}

// Used for the file to write and for the template to read. Saving asks before an existing file is
// chosen, opening does not. The path is only put into the box; its change event then carries it to
// OnOutputFieldChange. Cancelling leaves the box alone.
void DVXReportTemplate::OnBrowseOutputFile(bool save, UINT editId)
{
    CFileDialog dialog(save ? FALSE : TRUE, nullptr, nullptr,
                       save ? OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT : OFN_HIDEREADONLY, nullptr, this);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(int(editId), dialog.GetPathName());
}

void DVXReportTemplate::RefreshHelpTexts()
{
    CString text;
    // One string serves both calls, so each text must be put into its control before the next
    // call. The returned flags are stored before the texts are set, so that a repaint finds the
    // matching colour in OnCtlColor.
    m_modesSupported = m_copy->GetOutput().GetOutputModeHelp(text);
    SetDlgItemText(IDC_TEMPLATE_MODE_HELP, text);
    m_positionsSupported = m_copy->GetOutput().GetOutputPositionHelp(text);
    SetDlgItemText(IDC_TEMPLATE_POSITION_HELP, text);
    for (UINT id : {IDC_TEMPLATE_MODE_HELP, IDC_TEMPLATE_POSITION_HELP})
        if (CWnd* help = GetDlgItem(int(id)))
            help->Invalidate();
}

// Asked by Windows before a control is painted. The colour is set after the base class has run, so
// its own setup cannot replace it, and the base brush is returned so that the background stays the
// usual one.
CBrush* DVXReportTemplate::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    CBrush* brush = CDialog::OnCtlColor(dc, control, kind);
    // Without a control the id is 0, so the colour is meant to stay as the base class left it.
    const int id = control ? control->GetDlgCtrlID() : 0;
    const bool ignored = (id == int(IDC_TEMPLATE_MODE_HELP) && !m_modesSupported) ||
                         (id == int(IDC_TEMPLATE_POSITION_HELP) && !m_positionsSupported);
    if (ignored)
        dc->SetTextColor(RGB(200, 50, 50));
    return brush;
}
