// A modeless property dialog of the usual pattern, on an object of the test's own: opened through
// the object's tracker, edited by control ids, "Update" and "Close", its rectangle kept.
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

using platform::UserActions;

namespace {

constexpr UINT IDD_SHAPE = 9235;
constexpr int IDC_COLLECTION = 5103;
constexpr int IDC_NAME = 4315;
constexpr int IDC_RADIUS = 4309;
constexpr int IDC_DRAW = 4136;
constexpr int IDC_NOTES = 4308;
constexpr int IDC_REVERSE = 4087;

// A namespace-scope object, so the registration is made during static initialization, before a
// test opens IDD_SHAPE. The ids must match those in DoDataExchange and the constructor of DShape;
// IDOK and IDCANCEL end up in OnOK and OnCancel.
const platform::DialogRegistration shapeDialog([] {
    return platform::DialogTemplate(IDD_SHAPE, "Shape", CRect(0, 0, 300, 320))
        .Static(IDC_COLLECTION, "")
        .Edit(IDC_NAME)
        .Edit(IDC_RADIUS)
        .Group("Plane Normal Vector")
        .Check(IDC_DRAW, "Draw")
        .EndGroup()
        .Group("Notes:")
        .Edit(IDC_NOTES, ES_MULTILINE)
        .EndGroup()
        .Button(IDC_REVERSE, "Reverse")
        .DefButton(IDOK, "Update")
        .Button(IDCANCEL, "Close");
});

// The object edited, with its property dialog tracker.
struct Shape {
    class Tracker : public ModelessDialogTracker {
    public:
        explicit Tracker(Shape& shape) : m_shape(shape) {}
        void OnDialogClosed() override { ++m_shape.dialogClosedCalls; }

    private:
        Shape& m_shape;
    };

    CString name = "C1";
    double radius = 2.5;
    int arrow = 0;
    bool reversed = false;
    CStringArray notes;
    int applied = 0;
    int dialogClosedCalls = 0;
    int dialogsDeleted = 0;
    // Declared last so that it is destroyed first. A tracker that goes takes its open dialog with
    // it, and the destructor of DShape still writes to dialogsDeleted, so the other members must
    // be alive then.
    Tracker tracker{*this};

    bool OpenPropertiesDialog();
};

// Edits working copies of the Shape's values and writes them back in ApplyEdits. It must be
// created with new, because it deletes itself once its window is gone, and the Shape must outlive
// it.
class DShape : public CDialog, public ModelessDialogHelper {
public:
    DShape(ModelessDialogTracker* tracker, Shape* shape) : ModelessDialogHelper(tracker, this), m_shape(shape)
    {
        MapControl(BN_CLICKED, IDC_DRAW, &DShape::OnDrawArrow);
        MapCommand(IDC_REVERSE, &DShape::OnReverse);
        m_name = shape->name;
        m_radius = shape->radius;
        m_arrow = shape->arrow;
    }
    ~DShape() override { ++m_shape->dialogsDeleted; }

    BOOL OnInitDialog() override
    {
        // The base call comes first: its data exchange attaches m_notes and m_collection to their
        // controls, and the lines below need those windows.
        CDialog::OnInitDialog();
        BKWLang.Translate(this);
        // The notes have no working copy. They go straight from the Shape into the control here
        // and come back in ApplyEdits.
        m_notes.SetTextAndStyles(m_shape->notes);
        m_collection.SetWindowText("A");
        return TRUE;
    }
    // "Update": read the controls; when that succeeds, apply. The dialog stays open.
    void OnOK() override
    {
        // CDialog::OnOK is not called, since it would end the dialog.
        if (UpdateData(TRUE))
            ApplyEdits();
    }
    // "Close", the close box and Escape: read, apply and close; a field that does not convert keeps
    // the dialog open.
    void OnCancel() override
    {
        if (!UpdateData(TRUE))
            return;
        ApplyEdits();
        // Destroying the window runs OnDestroy and then PostNcDestroy, which deletes this object,
        // so no member may be touched after this call.
        DestroyWindow();
    }
    void OnShowWindow(BOOL show, UINT) override
    {
        // The message also comes when the window is hidden, and then there is nothing to restore.
        if (show)
            PersistentWnd::RestoreWndRect("windows", "DShape", this, 9);
    }
    // Saved here because the window still exists and has a rectangle; in PostNcDestroy it would be
    // too late. Section and entry must match those in OnShowWindow.
    void OnDestroy() override { PersistentWnd::SaveWndRect("windows", "DShape", this, 9); }
    void PostNcDestroy() override { delete this; }

protected:
    // Runs in both directions. Reading fills the members, not the Shape, so a radius that does not
    // convert leaves the Shape as it was.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_COLLECTION, m_collection);
        DDX_Control(dx, IDC_NOTES, m_notes);
        DDX_Text(dx, IDC_NAME, m_name);
        DDX_Text(dx, IDC_RADIUS, m_radius);
        DDX_Check(dx, IDC_DRAW, m_arrow);
    }

private:
    // Clicking the check box applies at once, and with it whatever has been typed in the other
    // fields.
    void OnDrawArrow()
    {
        if (UpdateData(TRUE))
            ApplyEdits();
    }
    void OnReverse() { m_shape->reversed = !m_shape->reversed; }
    void ApplyEdits()
    {
        // Call this after a successful UpdateData(TRUE); otherwise the members below still hold
        // older values than the controls show.
        m_notes.GetText(m_shape->notes);
        m_shape->name = m_name;
        m_shape->radius = m_radius;
        m_shape->arrow = m_arrow;
        ++m_shape->applied;
    }

    Shape* m_shape;
    CString m_name;
    double m_radius = 0;
    int m_arrow = 0;
    CForceFitStatic m_collection;
    MultiLineEdit m_notes;
};

// Returns true just for a newly opened dialog: both an already open one and a failed creation give
// false.
bool Shape::OpenPropertiesDialog()
{
    if (tracker.IsAlreadyPopped(true))
        return false;
    auto* dialog = new DShape(&tracker, this);
    // Without a window PostNcDestroy cannot do the cleanup, so a failed dialog is deleted by hand.
    // After success the dialog owns itself.
    if (!DlgFontCode::PreModelessWithFont(dialog, IDD_SHAPE)) {
        delete dialog;
        return false;
    }
    // Showing the window triggers OnShowWindow, which restores the saved rectangle.
    dialog->ShowWindow(SW_SHOW);
    return true;
}

// Members are destroyed in reverse order, so shape, with a dialog a test may have left open, goes
// while app and home still exist; OnDestroy needs the settings to save its rectangle.
class UiPropertyDialog : public ::testing::Test {
protected:
    UiPropertyDialog() { app.SetRegistryKey("Brackwater"); }
    // Valid only while a dialog is open, as GetDlg returns null after closing. Fetch it anew
    // instead of keeping the reference over a close.
    CDialog& Dialog() { return *shape.tracker.GetDlg(); }

    ScratchFolder home{true};
    platform::testing::ScriptedUi ui;
    CWinApp app{"Veltrane"};
    Shape shape;
};

TEST_F(UiPropertyDialog, OpensOnceThroughItsTrackerInTheLanguagesFont)
{
    shape.notes.Add("first line");
    shape.notes.Add("second line");
    ASSERT_TRUE(shape.OpenPropertiesDialog());
    EXPECT_TRUE(shape.tracker.IsPopped());
    CDialog* first = shape.tracker.GetDlg();
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_EQ(first->GetTemplateFontFace(), BKWLang.GetFontName());

    EXPECT_FALSE(shape.OpenPropertiesDialog()); // the open one is brought forward, no second
    EXPECT_EQ(shape.tracker.GetDlg(), first);
    EXPECT_EQ(CWnd::GetActiveWindow(), first);

    CString text;
    first->GetDlgItemText(IDC_RADIUS, text);
    EXPECT_EQ(text, "2.5");
    first->GetDlgItemText(IDC_NOTES, text);
    EXPECT_EQ(text, "first line\r\nsecond line");
    shape.tracker.CloseDialog();
}

TEST_F(UiPropertyDialog, UpdateAppliesAndStaysOpenCloseAppliesAndEnds)
{
    ASSERT_TRUE(shape.OpenPropertiesDialog());
    UserActions::Type(Dialog(), IDC_NAME, "C2");
    UserActions::Type(Dialog(), IDC_RADIUS, "4.75");
    UserActions::Focus(Dialog(), IDC_NOTES);
    UserActions::Type(Dialog(), IDC_NOTES, "measured twice");
    UserActions::PressKey(Dialog(), VK_RETURN); // a new line in the notes, not "Update"
    UserActions::Click(Dialog(), IDOK);
    EXPECT_EQ(shape.name, "C2");
    EXPECT_DOUBLE_EQ(shape.radius, 4.75);
    // Return added a line break after the typed text, so the notes split into two entries.
    ASSERT_EQ(shape.notes.GetSize(), 2);
    EXPECT_EQ(shape.notes[0], "measured twice");
    EXPECT_EQ(shape.applied, 1);
    EXPECT_TRUE(shape.tracker.IsPopped());

    UserActions::Type(Dialog(), IDC_RADIUS, "5");
    UserActions::Click(Dialog(), IDCANCEL);
    EXPECT_DOUBLE_EQ(shape.radius, 5.0);
    EXPECT_EQ(shape.applied, 2);
    EXPECT_FALSE(shape.tracker.IsPopped());
    EXPECT_EQ(shape.tracker.GetDlg(), nullptr);
    EXPECT_EQ(shape.dialogClosedCalls, 1);
    EXPECT_EQ(shape.dialogsDeleted, 1);
    EXPECT_TRUE(shape.OpenPropertiesDialog()); // a new one may open now
    shape.tracker.CloseDialog();
}

TEST_F(UiPropertyDialog, ANumberThatDoesNotConvertKeepsItOpenWithNothingApplied)
{
    ASSERT_TRUE(shape.OpenPropertiesDialog());
    UserActions::Type(Dialog(), IDC_RADIUS, "2,5");
    // Two answers are queued because two attempts fail, first "Update" and then the close box,
    // each with its own message.
    ui.AnswerMessageBox(IDOK, "Please enter a number.").AnswerMessageBox(IDOK, "Please enter a number.");
    UserActions::Click(Dialog(), IDOK);
    UserActions::Close(Dialog()); // the close box reads the fields too
    EXPECT_EQ(shape.applied, 0);
    EXPECT_DOUBLE_EQ(shape.radius, 2.5);
    EXPECT_TRUE(shape.tracker.IsPopped());
    // The failed exchange puts the focus back on the field at fault.
    EXPECT_EQ(CWnd::GetFocus(), Dialog().GetDlgItem(IDC_RADIUS));

    UserActions::Type(Dialog(), IDC_RADIUS, "3");
    UserActions::Close(Dialog());
    EXPECT_DOUBLE_EQ(shape.radius, 3.0);
    EXPECT_FALSE(shape.tracker.IsPopped());
}

TEST_F(UiPropertyDialog, TheDrawCheckBoxAppliesEveryTypedValueAndReverseNone)
{
    ASSERT_TRUE(shape.OpenPropertiesDialog());
    UserActions::Type(Dialog(), IDC_RADIUS, "7");
    UserActions::Click(Dialog(), IDC_REVERSE);
    EXPECT_TRUE(shape.reversed);
    // Reverse changes the Shape without reading the controls, so the typed 7 is still only in the
    // edit field.
    EXPECT_DOUBLE_EQ(shape.radius, 2.5);
    UserActions::Click(Dialog(), IDC_DRAW);
    EXPECT_EQ(shape.arrow, 1);
    EXPECT_DOUBLE_EQ(shape.radius, 7.0);
    shape.tracker.CloseDialog();
}

TEST_F(UiPropertyDialog, ItsRectangleComesBackFromTheSettings)
{
    ASSERT_TRUE(shape.OpenPropertiesDialog());
    Dialog().MoveWindow(300, 200, 300, 320);
    UserActions::Click(Dialog(), IDCANCEL);
    // MoveWindow takes a width and height, but the entry stores edges: 300 + 300 = 600 and 200 +
    // 320 = 520.
    EXPECT_EQ(app.GetProfileString("windows", "DShape", ""), "300,200,600,520,0");

    ASSERT_TRUE(shape.OpenPropertiesDialog());
    CRect rect;
    Dialog().GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(300, 200, 600, 520));
    // Closing saves the rectangle again, so it has to happen before the entry is overwritten
    // below.
    shape.tracker.CloseDialog();

    // A rectangle that would lie off the screen is not restored.
    app.WriteProfileString("windows", "DShape", "5000,200,5300,520,0");
    ASSERT_TRUE(shape.OpenPropertiesDialog());
    Dialog().GetWindowRect(&rect);
    // The position is the template's own origin instead of the stored 5000,200.
    EXPECT_EQ(rect.TopLeft(), CPoint(0, 0));
    shape.tracker.CloseDialog();
}

TEST_F(UiPropertyDialog, ATrackerThatGoesClosesItsDialogWithoutCallingBack)
{
    // The count lives outside the tracker, so it can still be read after the tracker is destroyed.
    struct CountingTracker : ModelessDialogTracker {
        explicit CountingTracker(int& count) : closed(count) {}
        void OnDialogClosed() override { ++closed; }
        int& closed;
    };
    int closed = 0;
    auto tracker = std::make_unique<CountingTracker>(closed);
    auto* dialog = new DShape(tracker.get(), &shape);
    ASSERT_TRUE(DlgFontCode::PreModelessWithFont(dialog, IDD_SHAPE));
    // The dialog is deleted along with the tracker, yet closed stays 0: once the base destructor
    // runs, the derived OnDialogClosed can no longer be reached.
    tracker.reset();
    EXPECT_EQ(shape.dialogsDeleted, 1);
    EXPECT_EQ(closed, 0);

    // A dialog object that never got its window leaves its tracker quietly when deleted.
    CountingTracker unused(closed);
    delete new DShape(&unused, &shape);
    EXPECT_EQ(unused.GetDlg(), nullptr);
    EXPECT_EQ(closed, 0);
}

} // namespace
