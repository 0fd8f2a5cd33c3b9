// The GD&T datum and check annotation editors and the document's editor manager: opening and
// closing, the annotation they create or replace, and the saved view made for an edited annotation.
#include "SampleModels.h"
#include "cad/catia/TTFTools.h"
#include "controls/HelpButton.h"
#include "controls/properties/BKWPropertyGridCtrl.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/files/CADFlags.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/annotations/DimensionAnnotations.h"
#include "gdt/editors/CommonTextHeight.h"
#include "gdt/editors/DEditGDTCheck.h"
#include "gdt/editors/DEditGDTDatum.h"
#include "gdt/editors/EditorLists.h"
#include "gdt/editors/GDTEditorMgr.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/gdi/CDC.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"
#include "res/resource.h"
#include "testsupport/app/PropertyRows.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"

#include <fstream>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <memory>
#include <string>

namespace
{
// The operator enters the text, or picks the option, in the editor's grid row; the grid tells the
// editor.
void Enter(GDTEditorDialog& editor, const char* row, const char* text)
{
    // The row is found by its name in the grid's property store. The assertions here end only this
    // helper, because a fatal gtest failure in a void function returns from that function alone.
    // The calling test therefore records the failure and runs on with the row unchanged.
    CBKWPropertyValue* value = FindPropertyRow(*editor.GetGrid().PropertyStoreGet(), row);
    ASSERT_NE(value, nullptr) << row;
    // The active cell decides how the text goes in. A combo box cell is set by position, so its
    // options are searched for the exact text, and an option equal to the count means the text
    // isn't offered. Any other cell takes the text as typed.
    if (auto* combo = dynamic_cast<CExtGridCellComboBox*>(value->ValueActiveGet())) {
        int option = 0;
        while (option < combo->GetCount() && combo->GetString(option) != text)
            ++option;
        ASSERT_LT(option, combo->GetCount()) << text;
        combo->SetCurSel(option);
    } else {
        value->ValueActiveGet()->TextSet(text);
    }
    // The value is applied before the editor is told, so the editor finds the new value when it
    // handles the message. Pumping afterwards lets posted work finish, which is why tests can read
    // the check, the title or the preview straight after Enter.
    value->Apply();
    editor.SendMessage(GDTEditorDialog::PropertyInputMessage);
    platform::EventLoop::Get().PumpWaiting();
}

// Gives each test a new document, a view attached to it and a scripted host that answers message
// boxes. The members are destroyed in reverse order of declaration, host first and document last,
// and only after TearDown has run, so TearDown must already have undone each link between document
// and view.
class GDTEditors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // The preset list must start empty because view choices are positions in it counted from
        // 1. With nothing left over from the new document, the first AddSavedView of a test is
        // choice 1, the second is choice 2, and 0 stays the value for no view chosen.
        doc.m_presetViews.RemoveAll();
        SetCurrentDoc(&doc);
        doc.AddView(&view);
        SetCurrentView(&view);
    }
    void TearDown() override
    {
        // The editors go first, while the document and view they work on are still current and
        // joined. The remaining steps undo SetUp in reverse order. Tests that fail halfway rely on
        // this to leave no editor open for the next one.
        Editors().CloseAllEditors();
        SetCurrentView(nullptr);
        doc.RemoveView(&view);
        SetCurrentDoc(nullptr);
    }

    // The manager belongs to the document, so the trackers counted through this accessor are those
    // of the test's own document and start at none for each test.
    GDTEditorMgr& Editors() { return *doc.m_pGDTEditorMgr; }
    CollectionAnnotations& Annotations() { return doc.GetDatabase().GetActiveCollection()->GetAnnotations(); }
    // Runs the events that are waiting. The tests call it after closing or saving an editor and
    // before they look at the trackers, since part of that work may still be queued when the
    // triggering call returns.
    static void Pump() { platform::EventLoop::Get().PumpWaiting(); }

    // Puts a symbol with a fixed placement into the active collection, which holds it from then
    // on. The returned pointer is good only until an editor saves over the symbol, because saving
    // replaces the object instead of changing it.
    AnnotateDatum* AddDatumSymbol(const CString& letter, const CString& name)
    {
        auto* symbol = new AnnotateDatum;
        symbol->m_upperText = letter;
        symbol->SetAnnotationName(name);
        // Several tests depend on this rotation. Saved views at (30, 0, 0) and (30.5, 0, 0) count
        // as having the symbol's orientation, while (0, 90, 0) and (0, 0, 0) do not.
        symbol->m_placement.SetRotation(30.0, 0.0, 0.0);
        symbol->m_placement.SetTranslation(1.0, 2.0, 3.0);
        Annotations().Add(symbol);
        return symbol;
    }
    // Appends a view, so its choice number is the list's size after the call. The list takes a
    // copy, which lets the local object go at the end of the function.
    void AddSavedView(const CString& name, const Vector& rotation)
    {
        PresetView saved;
        saved.m_strName = name;
        saved.m_rotation = rotation;
        doc.m_presetViews.AddCopy(saved);
    }
    DEditGDTDatum& OpenEmptyDatumEditor()
    {
        // Three null arguments mean no datum, no start position and no annotation to replace. The
        // editor then makes its own datum, which callers fill in through GetDatum. EXPECT is used
        // because gtest's ASSERT macros can't stand in a function that returns a value.
        GDTEditorMgr::Tracker* tracker = Editors().OpenDatumEditor(nullptr, nullptr, nullptr, 0);
        EXPECT_NE(tracker, nullptr);
        return *dynamic_cast<DEditGDTDatum*>(tracker->GetDlg());
    }
    std::vector<CString> Messages() const { return host.MessageTexts(); }
    // The text of the message box the editor answers "Create Annotation" with.
    CString RefusalOf(GDTEditorDialog& editor)
    {
        // The answer is queued before the call because the box is answered from the script while
        // OnCreateAnnotation runs. The result is the latest text of the whole test, so this is for
        // calls expected to be refused. Where success is expected, tests call OnCreateAnnotation
        // themselves and compare the number of messages.
        host.AnswerMessageBox(IDOK);
        editor.OnCreateAnnotation();
        return Messages().empty() ? CString() : Messages().back();
    }

    CTDoc doc;
    CTView view;
    platform::ScriptedUiHost host;
};
} // namespace

TEST_F(GDTEditors, EveryOpenGivesItsOwnEditorAndClosingForgetsIt)
{
    AnnotateDatum* symbol = AddDatumSymbol("A", "Datum A");
    // The same symbol is opened twice on purpose: the manager doesn't bring an existing editor
    // forward but adds a second tracker. With the check editor that makes three.
    Editors().OpenDatumEditor(std::make_unique<DatumBase>(), nullptr, symbol, 0);
    Editors().OpenDatumEditor(std::make_unique<DatumBase>(), nullptr, symbol, 0);
    Editors().OpenCheckEditor(1, nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(Editors().GetTrackers().size(), 3u);

    // The operator closes the first: only its tracker goes.
    CDialog* first = Editors().GetTrackers()[0]->GetDlg();
    // After the pump the closed dialog must no longer be used. The pointer serves only as an
    // address to compare with, showing that the tracker now in front belongs to another dialog.
    first->SendMessage(WM_CLOSE);
    Pump();
    ASSERT_EQ(Editors().GetTrackers().size(), 2u);
    EXPECT_NE(Editors().GetTrackers()[0]->GetDlg(), first);

    Editors().CloseAllEditors();
    EXPECT_TRUE(Editors().GetTrackers().empty());
}

TEST_F(GDTEditors, EmptyingTheJobClosesTheEditors)
{
    AnnotateDatum* symbol = AddDatumSymbol("A", "Datum A");
    symbol->ShowProperties();
    ASSERT_EQ(Editors().GetTrackers().size(), 1u);
    // Emptying the document closes its editors without a pump in between, so no editor is left
    // pointing at a symbol that went with the contents.
    doc.DeleteContents();
    EXPECT_TRUE(Editors().GetTrackers().empty());
}

TEST_F(GDTEditors, TheViewCommandsOpenEmptyEditorsOfTheirKind)
{
    // The commands carry no item, so each editor starts with a default of its own: a new datum in
    // one, and in the other a true position check of kind 1, the GD&T family.
    view.OnCommand(ID_GDT_DATUM_ANNOTATION, 0);
    view.OnCommand(ID_GDT_FEATURE_CHECK_ANNOTATION, 0);
    ASSERT_EQ(Editors().GetTrackers().size(), 2u);
    auto* datumEditor = dynamic_cast<DEditGDTDatum*>(Editors().GetTrackers()[0]->GetDlg());
    auto* checkEditor = dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[1]->GetDlg());
    ASSERT_NE(datumEditor, nullptr);
    ASSERT_NE(checkEditor, nullptr);
    EXPECT_NE(datumEditor->GetDatum(), nullptr);
    EXPECT_NE(dynamic_cast<GDTCheckTruePosition*>(checkEditor->GetCheck()), nullptr);
    EXPECT_EQ(checkEditor->GetKind(), 1);
}

TEST_F(GDTEditors, DatumPropertiesAddAViewThatTheNextSymbolOfThatOrientationChooses)
{
    AnnotateDatum* symbol = AddDatumSymbol("A", "Datum A");
    AddSavedView("AnnotView-1", Vector(0.0, 90.0, 0.0));

    // No saved view has the symbol's orientation: one is added under the next free name.
    symbol->ShowProperties();
    ASSERT_EQ(Editors().GetTrackers().size(), 1u);
    ASSERT_EQ(doc.m_presetViews.GetSize(), 2);
    // AnnotView-1 is taken by the view turned (0, 90, 0), which doesn't fit the symbol's (30, 0,
    // 0). The added view therefore gets number 2, and being second in the list it is also choice
    // 2.
    EXPECT_EQ(doc.m_presetViews.GetAt(1)->m_strName, "AnnotView-2");
    auto& editor = *dynamic_cast<DEditGDTDatum*>(Editors().GetTrackers()[0]->GetDlg());
    EXPECT_EQ(editor.GetDatum()->GetName(), "A");
    EXPECT_EQ(editor.GetDatum()->m_viewChoice, 2);
    // While this flag is set the symbol itself isn't drawn, as the editor's preview stands in for
    // it. Each way out of the editor has to clear it, or the symbol would stay invisible in the
    // job.
    EXPECT_EQ(symbol->m_inPropertyEditor, 1);

    // Closed without saving: the symbol is drawn again and the added view stays in the job.
    editor.SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(doc.m_presetViews.GetSize(), 2);
    EXPECT_EQ(symbol->m_inPropertyEditor, 0);
    EXPECT_TRUE(Editors().GetTrackers().empty());

    // The same orientation again chooses that view instead of adding another; saved, the new symbol
    // takes the old one's place and name.
    symbol->ShowProperties();
    auto& again = *dynamic_cast<DEditGDTDatum*>(Editors().GetTrackers()[0]->GetDlg());
    EXPECT_EQ(again.GetDatum()->m_viewChoice, 2);
    EXPECT_EQ(doc.m_presetViews.GetSize(), 2);
    // The click takes the whole path of the button: the checks on view and letter, the making of
    // the new symbol, the replacement of the old one and the closing of the editor. The pump lets
    // the closing finish before the trackers are counted.
    platform::UserActions::Click(again, IDC_GDT_EDITOR_CREATE);
    Pump();
    EXPECT_TRUE(Editors().GetTrackers().empty());
    EXPECT_EQ(doc.m_presetViews.GetSize(), 2);
    ASSERT_EQ(Annotations().GetSize(), 1u);
    Annotation* saved = Annotations().GetAt(AnnotationIndex(0));
    // The annotation is a new object, so pointers to the old symbol are useless from here on. Here
    // the old pointer is only compared and never followed.
    EXPECT_NE(saved, symbol);
    EXPECT_EQ(saved->GetAnnotationName(), "Datum A");
    EXPECT_EQ(dynamic_cast<AnnotateDatum*>(saved)->m_upperText, "A");
    EXPECT_EQ(dynamic_cast<AnnotateDatum*>(saved)->m_isTarget, 0);
    EXPECT_EQ(dynamic_cast<AnnotateDatum*>(saved)->m_symbolFlag1, 0);
    EXPECT_EQ(dynamic_cast<AnnotateDatum*>(saved)->m_symbolFlag2, 1);
    // The replacement must be fully entered in the collection: index 0 is the slot of the old
    // symbol, and the link back to the collection is set as it is for an added annotation.
    EXPECT_EQ(saved->GetIndex().GetIndex(), 0);
    EXPECT_EQ(saved->GetCollectionAnnotations(), &Annotations());
}

TEST_F(GDTEditors, DatumPropertiesChooseTheLastSavedViewOfTheSameOrientation)
{
    AnnotateDatum* symbol = AddDatumSymbol("B", "Datum B");
    AddSavedView("Front", Vector(30.0, 0.0, 0.0));
    AddSavedView("Top", Vector(0.0, 0.0, 0.0));
    AddSavedView("Front again", Vector(30.5, 0.0, 0.0));
    symbol->ShowProperties();
    auto& editor = *dynamic_cast<DEditGDTDatum*>(Editors().GetTrackers()[0]->GetDlg());
    // Choices 1 and 3 both fit the symbol's (30, 0, 0), the third although it is half a degree
    // off. The last fit wins over the exact one, so the result is 3, and as a fit was found no
    // view is added.
    EXPECT_EQ(editor.GetDatum()->m_viewChoice, 3);
    EXPECT_EQ(doc.m_presetViews.GetSize(), 3);
}

TEST_F(GDTEditors, CreatingADatumAnnotationRefusesWithoutAViewOrASingleCapitalLetter)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    DEditGDTDatum& editor = OpenEmptyDatumEditor();
    DatumBase& datum = *editor.GetDatum();
    const char* viewMessage = "Unable to proceed.  You must select a pre-set view to orient the annotation.";
    const char* letterMessage =
        "Unable to proceed.  You must specify a single upper-case alphabetic character for the datum name.";

    // The view is tested before the letter.
    datum.SetName("a");
    // The test changes the datum directly and not through the grid, so it refreshes the editor
    // before asking it to create anything. With no view and a bad letter at once, the message
    // shows which test comes first.
    editor.Refresh();
    EXPECT_EQ(RefusalOf(editor), viewMessage);

    datum.m_viewChoice = 1;
    // The names cover the ways to miss a single capital: lower case, two letters, a digit, nothing
    // at all and punctuation. A refusal keeps the editor open, so the same one serves for the
    // whole loop.
    for (const char* name : {"a", "AB", "1", "", "-"}) {
        datum.SetName(name);
        editor.Refresh();
        EXPECT_EQ(RefusalOf(editor), letterMessage) << '"' << name << '"';
    }
    EXPECT_EQ(Annotations().GetSize(), 0u);

    // A letter is one wide character as the C library classifies it, not one byte.
    const std::string oldCtype = std::setlocale(LC_CTYPE, nullptr);
    // setlocale returns null for a locale the system doesn't have, so two common UTF-8 names are
    // tried, and with neither the test falls back to a plain C. The old locale was copied into a
    // string first because a later setlocale call may overwrite the text its result points to.
    const bool wideLetters = std::setlocale(LC_CTYPE, "C.UTF-8") || std::setlocale(LC_CTYPE, "en_US.UTF-8");
    // The UTF-8 form of a capital A-umlaut. It is one letter in two bytes, so a length test on
    // bytes would refuse it.
    const char* upperUmlaut = "\xC3\x84";
    if (wideLetters) {
        // A lower-case a-umlaut; two letters.
        for (const std::string& name : {std::string("\xC3\xA4"), std::string(upperUmlaut) + "B"}) {
            datum.SetName(name.c_str());
            editor.Refresh();
            EXPECT_EQ(RefusalOf(editor), letterMessage) << '"' << name << '"';
        }
    }
    datum.SetName(wideLetters ? upperUmlaut : "C");
    editor.Refresh();
    // The count is taken just before the call that should succeed. An unchanged count afterwards
    // proves that no box appeared, which the last message text alone couldn't show.
    const size_t refusals = Messages().size();
    editor.OnCreateAnnotation();
    Pump();
    // The locale belongs to the whole process. It is put back before the assertions, since a
    // failing ASSERT returns at once and would leave later tests running under the changed one.
    std::setlocale(LC_CTYPE, oldCtype.c_str());
    EXPECT_EQ(Messages().size(), refusals);
    ASSERT_EQ(Annotations().GetSize(), 1u);
    // There was no earlier annotation to take a name from, so the new one is named after its datum
    // in angle brackets.
    EXPECT_EQ(Annotations().GetAt(AnnotationIndex(0))->GetAnnotationName(),
              CString("<Datum ") + (wideLetters ? upperUmlaut : "C") + ">");
    EXPECT_TRUE(Editors().GetTrackers().empty());
}

TEST_F(GDTEditors, TheDatumPreviewFacesTheChosenViewTurnedAndMirrored)
{
    AddSavedView("Side", Vector(0.0, 90.0, 0.0));
    DEditGDTDatum& editor = OpenEmptyDatumEditor();
    DatumBase& datum = *editor.GetDatum();
    datum.SetName("A");
    datum.m_viewChoice = 1;
    editor.Refresh();
    // Once a saved view is chosen the preview is oriented by that view and no longer by the one on
    // screen. Only then can its axes be compared with a fixed rotation.
    EXPECT_FALSE(editor.FollowsView());
    Transform expected;
    expected.SetRotation(0.0, 90.0, 0.0);
    EXPECT_TRUE(editor.GetPreview()->m_placement.GetZAxis().Distance(expected.GetZAxis()) < 1e-9);

    // Clockwise a quarter turn about the view direction, then mirrored about the preview's Y axis.
    editor.OnRotate(90.0);
    // The turn is kept in the datum as an angle, so it outlives the preview, and each later
    // preview is built with it. Turning about the view direction leaves Z alone and carries X to
    // the negative Y axis.
    EXPECT_EQ(datum.m_textRotation, 90.0);
    Pump();
    EXPECT_TRUE(editor.GetPreview()->m_placement.GetZAxis().Distance(expected.GetZAxis()) < 1e-9);
    EXPECT_TRUE(editor.GetPreview()->m_placement.GetXAxis().Distance(expected.GetYAxis() * -1.0) < 1e-9);
    // Mirroring is a half turn about Y and not a reflection, so Z points the opposite way and the
    // symbol is seen from behind.
    editor.OnMirror();
    Pump();
    EXPECT_TRUE(editor.GetPreview()->m_placement.GetZAxis().Distance(expected.GetZAxis() * -1.0) < 1e-9);
}

TEST_F(GDTEditors, RotatingStaysWithinAFullTurn)
{
    const struct {
        double from, delta, to;
    } cases[] = {{0.0, -90.0, 270.0}, {270.0, 90.0, 0.0}, {90.0, 90.0, 180.0}, {180.0, -90.0, 90.0}};
    // Results stay from 0 up to but not including 360: 0 - 90 = -90 becomes 270, and 270 + 90 =
    // 360 becomes 0. Exact comparison is fine because whole multiples of 90 have exact double
    // values.
    for (const auto& c : cases)
        EXPECT_EQ(GDTEditorDialog::TurnedAngle(c.from, c.delta), c.to) << c.from << " by " << c.delta;
}

TEST_F(GDTEditors, TheCheckEditorTitleNamesTheFamilyAndTheCheck)
{
    auto check = std::make_unique<GDTCheckTruePosition>();
    check->SetName("Position 1");
    Editors().OpenCheckEditor(1, std::move(check), nullptr, nullptr, 0);
    // The first argument picks the family named in the title, 1 for GD&T and 2 for BKW. With no
    // check passed in, the editor makes a default one without a name.
    Editors().OpenCheckEditor(2, nullptr, nullptr, nullptr, 0);
    auto* gdt = dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    auto* own = dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[1]->GetDlg());
    CString title;
    gdt->GetWindowText(title);
    EXPECT_EQ(title, "GD&T Annotation - Position 1");
    EXPECT_EQ(own->MakeTitle(), "BKW Annotation - <no name>");

    // A name of blanks shows as no name.
    gdt->GetCheck()->SetName("   ");
    // The name is changed behind the editor's back, so the title is asked for from MakeTitle; the
    // window's own text still dates from the opening.
    EXPECT_EQ(gdt->MakeTitle(), "GD&T Annotation - <no name>");
}

// The check editor's last set-up step asks, by a posted message, for the grid at its top left.
TEST_F(GDTEditors, TheCheckEditorShowsItsGridFromTheTopOnceSetUp)
{
    Editors().OpenCheckEditor(1, std::make_unique<GDTCheckTruePosition>(), nullptr, nullptr, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    CExtPropertyGridWnd* grid = editor.GetGrid().GetActiveGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->RowCountGet(), 2);
    // This must come before the pump, while the posted message is still waiting. The check on the
    // next line keeps the test honest: if the grid couldn't scroll at all, it would be at (0, 0)
    // anyway and the final comparison would prove nothing.
    grid->ScrollPosSet(CPoint(30, 1000));
    ASSERT_NE(grid->ScrollPosGet(), CPoint(0, 0));
    Pump();
    EXPECT_EQ(grid->ScrollPosGet(), CPoint(0, 0));
}

TEST_F(GDTEditors, CreatingACheckAnnotationRefusesInOrder)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    Editors().OpenCheckEditor(1, std::make_unique<GDTCheckTruePosition>(), nullptr, nullptr, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    // The view is tested before the name. The check has neither at this point, yet only the view
    // is reported.
    EXPECT_EQ(RefusalOf(editor), "Unable to proceed.  You must select a pre-set view to orient the annotation.");
    Enter(editor, "View", "Front");
    // The combo's text is turned into the view's number counted from 1, so the only saved view
    // gives 1 and not 0.
    EXPECT_EQ(editor.GetCheck()->GetAnnotationViewIndex(), 1);
    Enter(editor, "Name", "");
    EXPECT_EQ(RefusalOf(editor), "Unable to proceed.  You must specify a name.");
    // Only an empty name is refused.
    Enter(editor, "Name", "   ");
    // A name of three blanks passes here although the title shows it as no name. The two rules
    // differ: creation tests for an empty string, the title for one without visible characters.
    const size_t refusals = Messages().size();
    editor.OnCreateAnnotation();
    Pump();
    EXPECT_EQ(Messages().size(), refusals);
    EXPECT_EQ(Annotations().GetSize(), 1u);
    EXPECT_TRUE(Editors().GetTrackers().empty());
}

TEST_F(GDTEditors, ACheckThatBuildsNoAnnotationIsRefusedAsMissingFields)
{
    // The plain own-check base has no annotation of its own.
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    Editors().OpenCheckEditor(2, std::make_unique<BKWFeatureCheckBase>(), nullptr, nullptr, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    // View and name are filled in so that the two earlier refusals can't occur and the failure to
    // build an annotation is what gets reported. The null preview has the same cause.
    Enter(editor, "View", "Front");
    Enter(editor, "Name", "Plain");
    EXPECT_EQ(editor.GetPreview(), nullptr);
    EXPECT_EQ(RefusalOf(editor), "Unable to proceed.  Required fields are missing.");
    EXPECT_EQ(Annotations().GetSize(), 0u);
}

namespace
{
// Adds a datum known by its letter alone, the form the editors use. Both the pair and the datum it
// holds get the letter. A modifier of 0 leaves the pair's default in place.
void AddDatum(DatumList& list, const char* letter, int modifier = 0)
{
    auto* pair = new DatumMaterialPairNoRef;
    pair->SetName(letter);
    auto* held = new DatumBase;
    held->SetName(letter);
    pair->GetHeldDatum().Set(held);
    if (modifier)
        pair->SetModifier(MCM(modifier));
    // From here the list holds the pair, and the pair holds the datum, so the caller has nothing
    // to delete.
    list.GetPairs().Add(pair);
}

// The frame the editor put into the job, after a store and load.
std::unique_ptr<AnnotationGDTComposite> StoredAndLoaded(Annotation* created)
{
    // The cast can fail if the editor made a dimension or a plain symbol. Then the failure is
    // recorded and null returned, so callers must test the result before using it.
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(created);
    EXPECT_NE(frame, nullptr);
    if (!frame)
        return nullptr;
    auto read = std::make_unique<AnnotationGDTComposite>();
    // The copy is loaded from the stored bytes and shares nothing with the frame in the job.
    // Whatever the record leaves out shows up as a difference in the checks that follow.
    Load(Store(*frame), *read);
    return read;
}
} // namespace

TEST_F(GDTEditors, APositionFrameShowsAndKeepsTheChecksTexts)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    auto position = std::make_unique<GDTCheckTruePosition>();
    position->SetTolerance(0.25);
    position->GetZone().SetKind(1);
    position->GetMaterialModifier().SetKind(1);
    AddDatum(position->GetDatums().GetPrimary(), "A");
    AddDatum(position->GetDatums().GetSecondary(), "B", 2);
    AddDatum(position->GetDatums().GetTertiary(), "C");
    AnnotationTextRecord expected;
    // The expected texts are taken while the test still has the check. One line later it is moved
    // into the editor, and the pointer here is null.
    position->UpdateAnnotation(expected);
    Editors().OpenCheckEditor(1, std::move(position), nullptr, nullptr, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    Enter(editor, "View", "Front");
    Enter(editor, "Name", "Position 1");

    // The preview is the frame: one row of the characteristic with the check's datums.
    auto* preview = dynamic_cast<AnnotationGDTComposite*>(editor.GetPreview());
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetChildren().GetSize(), 1u);
    EXPECT_EQ(Annotation::GetSymbolText(preview->GetChildren()[0]), expected.SymbolText);
    EXPECT_EQ(preview->GetTypeName(), "GDT-True Position");

    platform::UserActions::Click(editor, IDC_GDT_EDITOR_CREATE);
    Pump();
    ASSERT_EQ(Annotations().GetSize(), 1u);
    std::unique_ptr<AnnotationGDTComposite> frame = StoredAndLoaded(Annotations().GetAt(AnnotationIndex(0)));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetAnnotationName(), "Position 1");
    ASSERT_EQ(frame->GetChildren().GetSize(), 1u);
    const Annotation& row = frame->GetChildren()[0];
    EXPECT_NE(dynamic_cast<const AnnotateTruePos*>(&row), nullptr);
    EXPECT_EQ(row.m_toleranceValue, 0.25);
    EXPECT_EQ(row.m_valueText, expected.ToleranceTexts.at(0));
    // The symbol character stands in the value text because the zone kind was set to 1. Searching
    // for it and for 0.25 apart keeps the test free of the exact spacing between them.
    EXPECT_NE(row.m_valueText.Find(GDTSymbolChar(226)), -1) << "diameter zone";
    EXPECT_NE(row.m_valueText.Find("0.25"), -1);
    EXPECT_EQ(row.m_primaryDatum, expected.PrimaryDatumText);
    EXPECT_EQ(row.m_secondaryDatum, expected.SecondaryDatumText);
    EXPECT_EQ(row.m_tertiaryDatum, expected.TertiaryDatumText);
    EXPECT_EQ(row.m_primaryDatum.Left(1), "A");

    // The loaded frame gives back the same check.
    frame->m_inPropertyEditor = 1;
    frame->GetChildren()[0].m_inPropertyEditor = 1;
    CString message;
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    // The frame keeps the check it made until someone takes it. The test takes it over here and
    // deletes it through the unique pointer.
    std::unique_ptr<FeatureCheckBase> taken(frame->GetEditCheck());
    auto* made = dynamic_cast<GDTCheckTruePosition*>(taken.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTolerance(), 0.25);
    EXPECT_EQ(made->GetZone().GetKind(), 1);
    EXPECT_EQ(made->GetMaterialModifier().GetKind(), 1);
    ASSERT_EQ(made->GetDatums().GetSecondary().GetCount(), 1);
    // Letter and modifier come back from the row's text, since the loaded frame has no link to the
    // original check. B had modifier 2 and must not lose it on the way.
    EXPECT_EQ(made->GetDatums().GetSecondary().GetPairs()[0].GetDatumName(), "B");
    EXPECT_EQ(made->GetDatums().GetSecondary().GetPairs()[0].GetModifier().GetKind(), 2);
}

TEST_F(GDTEditors, ACompositePositionFrameHasATierPerRowWithTheRepeatedDatums)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    auto composite = std::make_unique<GDTCheckTruePositionComposite>();
    composite->SetTolerance(0.5);
    composite->SetLowerTierTolerance(0.1);
    AddDatum(composite->GetDatums().GetPrimary(), "A");
    AddDatum(composite->GetDatums().GetSecondary(), "B");
    // Only the first flag is set, so the lower row repeats A and leaves B out. The upper row shows
    // the check's datums whatever the flags say.
    composite->m_datumFlags[0] = 1;
    Editors().OpenCheckEditor(1, std::move(composite), nullptr, nullptr, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    Enter(editor, "View", "Front");
    Enter(editor, "Name", "Pattern");
    platform::UserActions::Click(editor, IDC_GDT_EDITOR_CREATE);
    Pump();
    ASSERT_EQ(Annotations().GetSize(), 1u);
    std::unique_ptr<AnnotationGDTComposite> frame = StoredAndLoaded(Annotations().GetAt(AnnotationIndex(0)));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetChildren().GetSize(), 2u);
    EXPECT_EQ(frame->GetChildren()[0].m_toleranceValue, 0.5);
    EXPECT_EQ(frame->GetChildren()[1].m_toleranceValue, 0.1);
    EXPECT_EQ(frame->GetChildren()[0].m_secondaryDatum.Left(1), "B");
    EXPECT_EQ(frame->GetChildren()[1].m_primaryDatum.Left(1), "A");
    EXPECT_TRUE(frame->GetChildren()[1].m_secondaryDatum.IsEmpty());
    bool flags[3];
    // The frame can tell which datums its lower row repeats, and that still works after loading.
    // This is what allows a composite check to be rebuilt from a frame.
    ASSERT_TRUE(frame->GetLowerTierDatumFlags(flags));
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
}

TEST_F(GDTEditors, ALowerTierRepeatsEachDatumByItsOwnFlag)
{
    GDTCheckTruePositionComposite composite;
    composite.SetTolerance(0.5);
    composite.SetLowerTierTolerance(0.1);
    AddDatum(composite.GetDatums().GetPrimary(), "A");
    AddDatum(composite.GetDatums().GetSecondary(), "B");
    AddDatum(composite.GetDatums().GetTertiary(), "C");
    // The flags are 0, 1, 1, so the lower row must read empty, B, C. Each datum keeps its own
    // place; B doesn't move up into the primary cell when A is left out.
    composite.m_datumFlags[0] = 0;
    composite.m_datumFlags[1] = 1;
    composite.m_datumFlags[2] = 1;
    CADFlags flags;
    TTFTools tools(flags);
    Annotation* built = nullptr;
    // The tool hands back a new annotation through the pointer and the caller owns it. It goes
    // into a unique pointer at once, so a failing ASSERT further down doesn't leak it.
    tools.CreateCheckAnnotation(composite, &built);
    std::unique_ptr<Annotation> owned(built);
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(built);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetChildren().GetSize(), 2u);
    const Annotation& lower = frame->GetChildren()[1];
    EXPECT_TRUE(lower.m_primaryDatum.IsEmpty());
    EXPECT_EQ(lower.m_secondaryDatum.Left(1), "B") << "a dropped primary does not stop the others";
    EXPECT_EQ(lower.m_tertiaryDatum.Left(1), "C");
}

TEST_F(GDTEditors, ACompositeSurfaceProfileFrameHasTwoProfileRowsWithTheirOwnZones)
{
    GDTCheckSurfaceProfileComposite composite;
    composite.SetTolerance(0.8);
    composite.SetOuterTolerance(0.3);
    composite.SetLowerTierTolerance(0.2);
    composite.SetLowerTierOuterTolerance(0.05);
    AddDatum(composite.GetDatums().GetPrimary(), "A");
    AddDatum(composite.GetDatums().GetSecondary(), "B");
    composite.m_datumFlags[0] = 1;
    CADFlags flags;
    TTFTools tools(flags);
    Annotation* built = nullptr;
    tools.CreateCheckAnnotation(composite, &built);
    std::unique_ptr<Annotation> owned(built);
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(built);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetChildren().GetSize(), 2u);
    const auto* upper = dynamic_cast<const AnnotateSurfaceProfile*>(&frame->GetChildren()[0]);
    const auto* lower = dynamic_cast<const AnnotateSurfaceProfile*>(&frame->GetChildren()[1]);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // Each tier has its own outer tolerance, 0.3 above and 0.05 below. The different numbers would
    // show up a tier that took its value from the other.
    EXPECT_EQ(upper->m_outerTolerance, 0.3);
    EXPECT_EQ(lower->m_outerTolerance, 0.05);
    // Only the half-zones and the texts: the tolerance values and modifiers are the editor's to fill in.
    AnnotationTextRecord record;
    composite.UpdateAnnotation(record);
    ASSERT_EQ(record.ToleranceTexts.size(), 2u);
    EXPECT_EQ(upper->m_valueText, record.ToleranceTexts[0]);
    EXPECT_EQ(lower->m_valueText, record.ToleranceTexts[1]);
    // The casts give both list entries the same type, which the braced list needs in order to
    // deduce one. The rows are compared as plain annotations because the fields tested here belong
    // to the base.
    for (const Annotation* row : {static_cast<const Annotation*>(upper), static_cast<const Annotation*>(lower)}) {
        EXPECT_EQ(row->m_toleranceValue, 0.0);
        EXPECT_TRUE(row->m_modifierText.IsEmpty());
    }
    EXPECT_EQ(upper->m_secondaryDatum.Left(1), "B");
    EXPECT_EQ(lower->m_primaryDatum.Left(1), "A");
    EXPECT_TRUE(lower->m_secondaryDatum.IsEmpty());
}

TEST_F(GDTEditors, EachCharacteristicGetsItsOwnFrameRow)
{
    const struct {
        const char* checkClass;
        const char* typeName;
    } cases[] = {
        {"GDTCheckFlatness", "GDT-Flatness"},         {"GDTCheckCircularity", "GDT-Circularity"},
        {"GDTCheckCylindricity", "GDT-Cylindricity"}, {"GDTCheckStraightness", "GDT-Straightness"},
        {"GDTCheckConcentricity", "GDT-Concentricity"}, {"GDTCheckAngularity", "GDT-Angularity"},
        {"GDTCheckPerpendicularity", "GDT-Perpendicularity"}, {"GDTCheckParallelism", "GDT-Parallelism"},
        {"GDTCheckSurfaceProfile", "GDT-Surface Profile"},
    };
    CADFlags flags;
    TTFTools tools(flags);
    for (const auto& c : cases) {
        // The check is created by class name through MFC's runtime class lookup, so each class in
        // the table must be registered for dynamic creation under exactly this name. The lookup
        // gives null for an unknown name.
        std::unique_ptr<CObject> made(CRuntimeClass::FromName(c.checkClass)->CreateObject());
        auto& check = dynamic_cast<FeatureCheckBase&>(*made);
        Annotation* built = nullptr;
        tools.CreateCheckAnnotation(check, &built);
        std::unique_ptr<Annotation> owned(built);
        auto* frame = dynamic_cast<AnnotationGDTComposite*>(built);
        ASSERT_NE(frame, nullptr) << c.checkClass;
        ASSERT_EQ(frame->GetChildren().GetSize(), 1u) << c.checkClass;
        // A frame with a single row reports the type of its characteristic, so the type name shows
        // that the right kind of row was built for the class.
        EXPECT_EQ(frame->GetTypeName(), c.typeName) << c.checkClass;
    }
}

TEST_F(GDTEditors, AHoleCheckFrameHasOneRowPerToleranceInUse)
{
    CADFlags flags;
    TTFTools tools(flags);
    BKWCheckHole check;
    // Builds the frame afresh on each call, so it reflects the tolerances the check has at that
    // moment. The row texts are copied out because the frame is deleted when the lambda returns.
    const auto rows = [&]() {
        Annotation* built = nullptr;
        tools.CreateCheckAnnotation(check, &built);
        std::unique_ptr<Annotation> owned(built);
        std::vector<CString> texts;
        auto* frame = dynamic_cast<AnnotationGDTComposite*>(built);
        EXPECT_NE(frame, nullptr);
        for (unsigned long i = 0; frame && i < frame->GetChildren().GetSize(); ++i) {
            const Annotation& row = frame->GetChildren()[i];
            EXPECT_TRUE(row.IsKindOf(RUNTIME_CLASS(AnnotateBKWCheckHole)));
            EXPECT_EQ(row.m_toleranceValue, 0.0);
            texts.push_back(row.m_valueText);
        }
        return texts;
    };
    // With no tolerance in use there is still one row, saying so, and never an empty frame.
    EXPECT_EQ(rows(), (std::vector<CString>{"NO TOL"}));
    // The two tolerances show both ways of writing. -0.2 to 0.2 is symmetrical and appears as the
    // single number 0.2, while -0.05 to 0.1 needs both numbers with a comma between them. The
    // unused tolerances between index 0 and 7 give no rows.
    check.GetTolerance(0).Set(-0.2, 0.2);
    check.GetTolerance(7).Set(-0.05, 0.1);
    EXPECT_EQ(rows(), (std::vector<CString>{CString("\u222B ") + doc.FormatNumber(0.2),
                                            CString("\u00B5 ") + doc.FormatNumber(-0.05) + ", " +
                                                doc.FormatNumber(0.1)}));
}

TEST_F(GDTEditors, ANewItemTakesTheMostCommonAnnotationTextHeight)
{
    double height = -1.0;
    // Without annotations there is no common height, and the caller is told by the result being
    // false.
    EXPECT_FALSE(FindCommonTextHeight(doc, height));
    const struct {
        std::vector<double> heights;
        double common;
    } cases[] = {{{2.0, 2.0, 3.0}, 2.0}, {{2.0, 3.0}, 2.0}, {{3.0, 2.0, 2.0}, 2.0}};
    // In {3, 2, 2} the height used twice wins although it comes last. In {2, 3} each occurs once
    // and the result is 2.
    for (const auto& c : cases) {
        // The first annotation is removed until none is left. Looking up index 0 again each time
        // matters, since removing one changes the positions of the rest.
        while (Annotations().GetSize() != 0)
            doc.GetDatabase().RemoveAnnotation(Annotations().GetAt(AnnotationIndex(0))->GetAnnotationRef());
        for (double h : c.heights)
            AddDatumSymbol("A", "A")->m_textHeight = h;
        ASSERT_TRUE(FindCommonTextHeight(doc, height));
        EXPECT_EQ(height, c.common);
    }
    DatumBase datum;
    // The last case of the loop is still in the job with heights 3, 2, 2, so the new datum takes
    // 2.
    datum.AdoptCommonTextHeight();
    EXPECT_EQ(datum.m_textHeight, 2.0);

    // A dimension counts in the editors' units, as a frame's rows do.
    while (Annotations().GetSize() != 0)
        doc.GetDatabase().RemoveAnnotation(Annotations().GetAt(AnnotationIndex(0))->GetAnnotationRef());
    auto* dimension = new AnnotateTTFDiameterDim;
    // A dimension stores its height multiplied by the row scale. Divided by it again this gives 3,
    // the same as the symbol's height, so the two count together. The comparison allows for
    // rounding in that conversion.
    dimension->m_textHeight = 3.0 * AnnotationGDTComposite::kRowHeightScale;
    Annotations().Add(dimension);
    AddDatumSymbol("A", "A")->m_textHeight = 3.0;
    ASSERT_TRUE(FindCommonTextHeight(doc, height));
    EXPECT_NEAR(height, 3.0, 1e-12);
}

TEST_F(GDTEditors, ListsAndCountsOfTheEditorFields)
{
    EXPECT_TRUE(SplitList("").empty());
    EXPECT_EQ(SplitList("12"), (std::vector<CString>{"12"}));
    // An empty string gives no entries, but an empty place between two commas is kept as an empty
    // entry. The positions of the entries after it therefore stay right.
    EXPECT_EQ(SplitList("1,,3"), (std::vector<CString>{"1", "", "3"}));
    // A count of zero gives an empty text and not "0 Faces Selected", so the field looks unfilled.
    EXPECT_EQ(CountText(0, "Face Selected", "Faces Selected"), "");
    EXPECT_EQ(CountText(1, "Face Selected", "Faces Selected"), "1 Face Selected");
    EXPECT_EQ(CountText(3, "Face Selected", "Faces Selected"), "3 Faces Selected");
}

TEST_F(GDTEditors, APreviewIsDraggedInItsPlaneAndKeepsItsNewPlace)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    DEditGDTDatum& editor = OpenEmptyDatumEditor();
    editor.GetDatum()->SetName("A");
    editor.GetDatum()->m_viewChoice = 1;
    editor.Refresh();
    Annotation& preview = *editor.GetPreview();
    // The box the last drawing left, around the origin.
    preview.m_outlinePoints.RemoveAll();
    for (const Vector& corner : {Vector(-1, -1, 0), Vector(1, -1, 0), Vector(1, 1, 0), Vector(-1, 1, 0)})
        preview.m_outlinePoints.Add(corner);

    int outside[2], inside[2], target[2];
    // The points are chosen in the world and turned into pixels, as mouse input arrives in pixels.
    // (5, 5) misses the square and (0.5, 0) hits it; going from there to (3.5, 2) is a move of (3,
    // 2).
    view.WorldToScreen(Vector(5.0, 5.0, 0.0), outside);
    view.WorldToScreen(Vector(0.5, 0.0, 0.0), inside);
    view.WorldToScreen(Vector(3.5, 2.0, 0.0), target);
    // False means the press wasn't used, so the view is free to treat it as its own.
    EXPECT_FALSE(Editors().OnLButtonDown(&view, 0, outside));
    EXPECT_FALSE(Editors().IsDragging());

    ASSERT_TRUE(Editors().OnLButtonDown(&view, 0, inside));
    EXPECT_TRUE(Editors().IsDragging());
    Editors().OnMouseMove(&view, MK_LBUTTON, target);
    Editors().OnLButtonUp(&view);
    EXPECT_FALSE(Editors().IsDragging());

    // The grabbed point follows the mouse: the origin moved by (3, 2), and the next preview keeps it.
    Vector placed;
    ASSERT_TRUE(Editors().GetTrackers()[0]->GetPlacement(placed));
    // Screen points are whole pixels, so the start and the end of the drag may each be off by
    // about one. The size of a pixel in the world depends on the view's scale, and the tolerance
    // is two of them.
    const double pixel = 1.0 / view.GetScale();
    EXPECT_NEAR(placed.x, 3.0, 2 * pixel);
    EXPECT_NEAR(placed.y, 2.0, 2 * pixel);
    // A refresh builds a new preview. The dragged place lives in the tracker and not in the
    // preview, which is why it isn't lost.
    editor.Refresh();
    EXPECT_TRUE(editor.GetPreview()->m_placement.GetTranslation().Distance(placed) < 1e-12);
}

TEST_F(GDTEditors, ChangingTheTypeStartsADefaultCheckOfTheNewClass)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    view.OnCommand(ID_GDT_FEATURE_CHECK_ANNOTATION, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    Enter(editor, "Name", "Position 1");
    Enter(editor, "View", "Front");
    Enter(editor, "Type", "Flatness");
    // The type change puts another check object in the editor, so a pointer fetched before it must
    // not be used again. Name and view return to their defaults, and the operator has to enter
    // them once more.
    FeatureCheckBase* flatness = editor.GetCheck();
    ASSERT_NE(flatness, nullptr);
    EXPECT_STREQ(flatness->GetRuntimeClass()->m_lpszClassName, "GDTCheckFlatness");
    EXPECT_EQ(flatness->GetName(), "");
    EXPECT_EQ(flatness->GetAnnotationViewIndex(), 0);
    CString title;
    editor.GetWindowText(title);
    EXPECT_EQ(title, "GD&T Annotation - <no name>");
}

TEST_F(GDTEditors, TheCompositeSurfaceProfileTypeEditsBothTiersInItsPreview)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    view.OnCommand(ID_GDT_FEATURE_CHECK_ANNOTATION, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    Enter(editor, "View", "Front");
    Enter(editor, "Type", "Composite Surface Profile");
    // The check is fetched only after the type was entered, because entering it replaces the
    // object. The view entered before that is gone too, but the preview doesn't need one.
    auto* check = dynamic_cast<GDTCheckSurfaceProfileComposite*>(editor.GetCheck());
    ASSERT_NE(check, nullptr);
    Enter(editor, "Tolerance", "0.8");
    Enter(editor, "ToleranceLowerTier", "0.2");
    EXPECT_EQ(check->GetTolerance(), 0.8);
    EXPECT_EQ(check->GetLowerTierTolerance(), 0.2);
    editor.Refresh();
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(editor.GetPreview());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetChildren().GetSize(), 2u);
    // Each tier's row shows its own text; the tolerance values go in when the annotation is created.
    AnnotationTextRecord record;
    check->UpdateAnnotation(record);
    ASSERT_EQ(record.ToleranceTexts.size(), 2u);
    // The two texts must differ, or the row comparisons below would also pass with both rows
    // showing the same tier.
    EXPECT_NE(record.ToleranceTexts[0], record.ToleranceTexts[1]);
    EXPECT_EQ(frame->GetChildren()[0].m_valueText, record.ToleranceTexts[0]);
    EXPECT_EQ(frame->GetChildren()[1].m_valueText, record.ToleranceTexts[1]);
}

TEST_F(GDTEditors, StraighteningPutsTheDatumSymbolOnTheFaceNormalAtItsDistance)
{
    // A 10 x 10 face with id 11 in the plane z = 10.
    std::unique_ptr<IwBrep> brep = sample::FaceGrid(1, 1);
    // The brep carries the face id as a number, while the datum names the face by the text "11".
    // The leader can only be straightened if the two match.
    brep->SetFaceId(0, 11);
    auto* surface = new TrimmedSurf;
    // The surface takes over the brep, hence the release. The geometry is updated last, after the
    // transform is set and the surface is in the collection, so the face is found at z = 10.
    surface->SetBrep(brep.release());
    Transform at;
    at.SetTranslation(0.0, 0.0, 10.0);
    surface->SetTransform(at);
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
    surface->UpdateGeometry();

    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    auto datum = std::make_unique<DatumBase>();
    datum->SetName("A");
    datum->m_viewChoice = 1;
    datum->m_cadFaceIdentifier = "11";
    datum->m_cadPickPoints.Add(Vector(5.0, 5.0, 10.0));
    // The offset from the pick point (5, 5, 10) is (3, 0, 4), whose length is 5. The symbol
    // therefore starts off the normal, at a distance that is easy to recognise afterwards.
    const Vector start(8.0, 5.0, 14.0); // 5 from the pick point
    GDTEditorMgr::Tracker* tracker = Editors().OpenDatumEditor(std::move(datum), &start, nullptr, 0);
    auto& editor = *dynamic_cast<DEditGDTDatum*>(tracker->GetDlg());
    ASSERT_NE(editor.GetPreview(), nullptr);
    EXPECT_TRUE(editor.GetPreview()->m_placement.GetTranslation().Distance(start) < 1e-12);

    editor.OnStraightenLeader();
    Pump();
    Vector placed;
    ASSERT_TRUE(tracker->GetPlacement(placed));
    EXPECT_TRUE(editor.GetPreview()->m_placement.GetTranslation().Distance(placed) < 1e-12);
    // The leader's end on the symbol lies on the face normal through the pick point, the leader's length kept.
    const VectorArray& leader = editor.GetPreview()->m_leaderPoints;
    ASSERT_GE(leader.GetSize(), 1);
    // The leader runs from the part to the symbol, so its last point is the end at the symbol.
    const Vector end = leader.GetAt(leader.GetSize() - 1);
    EXPECT_NEAR(end.x, 5.0, 1e-6);
    EXPECT_NEAR(end.y, 5.0, 1e-6);
    // The normal may point up or down, so ends at z = 15 and z = 5 are both accepted. What counts
    // is the distance of 5 from the face.
    EXPECT_NEAR(std::fabs(end.z - 10.0), 5.0, 1e-6);

    // Without a face of that id nothing moves.
    editor.GetDatum()->m_cadFaceIdentifier = "99";
    editor.OnStraightenLeader();
    Vector unchanged;
    tracker->GetPlacement(unchanged);
    EXPECT_TRUE(unchanged.Distance(placed) < 1e-12);
}

TEST_F(GDTEditors, ASecondEditorOfAReplacedAnnotationNoLongerTouchesIt)
{
    AnnotateDatum* symbol = AddDatumSymbol("A", "Datum A");
    AddSavedView("Front", Vector(30.0, 0.0, 0.0));
    symbol->ShowProperties();
    // Both editors now refer to the same symbol. The saved view at (30, 0, 0) fits it, so each has
    // a view chosen from the start and can save without further input.
    symbol->ShowProperties();
    ASSERT_EQ(Editors().GetTrackers().size(), 2u);
    auto& first = *dynamic_cast<DEditGDTDatum*>(Editors().GetTrackers()[0]->GetDlg());
    platform::UserActions::Click(first, IDC_GDT_EDITOR_CREATE);
    Pump();
    ASSERT_EQ(Editors().GetTrackers().size(), 1u);
    // Saving in the first editor deletes the symbol, so the manager clears the reference in the
    // remaining tracker. Without that, the second editor would replace or unmark an object that no
    // longer exists.
    EXPECT_EQ(Editors().GetTrackers()[0]->m_editedDatumAnnotation, nullptr);

    // The other editor, saving too, adds its symbol instead of replacing the deleted one.
    auto& second = *dynamic_cast<DEditGDTDatum*>(Editors().GetTrackers()[0]->GetDlg());
    platform::UserActions::Click(second, IDC_GDT_EDITOR_CREATE);
    Pump();
    EXPECT_TRUE(Editors().GetTrackers().empty());
    ASSERT_EQ(Annotations().GetSize(), 2u);
    EXPECT_EQ(Annotations().GetAt(AnnotationIndex(0))->GetAnnotationName(), "Datum A");
    // With nothing left to replace, the second symbol is added at the end under the default name
    // made from its datum, not under the old name "Datum A".
    EXPECT_EQ(Annotations().GetAt(AnnotationIndex(1))->GetAnnotationName(), "<Datum A>");
    EXPECT_EQ(Annotations().GetAt(AnnotationIndex(0))->m_inPropertyEditor, 0);
}

namespace
{
// The annotation the editors' tool builds for a check; null when it builds none.
std::unique_ptr<Annotation> BuiltFor(FeatureCheckBase& check)
{
    CADFlags flags;
    TTFTools tools(flags);
    Annotation* built = nullptr;
    tools.CreateCheckAnnotation(check, &built);
    return std::unique_ptr<Annotation>(built);
}

// Makes a check of the given class with the dimension passed in. The dimension is created with new
// by the caller and handed over, so each call needs one of its own.
template <class Check> std::unique_ptr<Check> SizeCheck(GDTDimension* dimension)
{
    auto check = std::make_unique<Check>();
    check->SetDimension(dimension);
    return check;
}

GDTDimension* Limits(double low, double high)
{
    auto* limits = new GDTDimensionLimit;
    limits->m_minValue = low;
    limits->m_maxValue = high;
    return limits;
}

// The lower variance is given with its sign, so 8 +0.05 -0.02 is written as (8.0, 0.05, -0.02). A
// positive third argument would put the lower limit above the nominal.
GDTDimension* PlusMinusDimension(double nominal, double plus, double minus)
{
    auto* plusMinus = new GDTDimensionPlusMinus;
    plusMinus->m_nominalValue = nominal;
    plusMinus->m_highVariance = plus;
    plusMinus->m_lowVariance = minus;
    return plusMinus;
}
} // namespace

TEST_F(GDTEditors, SizeAndDistanceChecksAreShownAsDimensionsOfTheirKind)
{
    // The expected texts are written with three places, such as "9.900", so the document's setting
    // is fixed first. The dimension also records it as its own number of places.
    doc.m_nDecimalPlaces = 3;
    auto exact = new GDTDimensionExact;
    exact->m_nominalValue = 30.0;
    // The order here must match the table of expected values below, since the two are paired by
    // index.
    std::unique_ptr<FeatureCheckBase> checks[] = {
        SizeCheck<GDTCheckDistanceBetween>(Limits(9.9, 10.1)),
        SizeCheck<GDTCheckDiameter>(PlusMinusDimension(8.0, 0.05, -0.02)),
        SizeCheck<GDTCheckRadius>(PlusMinusDimension(4.0, 0.1, -0.1)),
        SizeCheck<GDTCheckAngleBetween>(exact),
    };
    // Each form gets the texts it shows, in the job's number form; the others stay empty.
    const struct {
        // The dimension form shows in the format number: 3 for limits, 2 for plus/minus and 0 for
        // exact. For limits the deviation fields hold the limits themselves, 10.1 and 9.9, and the
        // nominal stays 0.
        int type, format;
        double nominal, upper, lower;
        const char *nominalText, *upperText, *lowerText, *lowText, *highText;
    } expected[] = {
        {1002, 3, 0.0, 10.1, 9.9, "0.000", "", "", "9.900", "10.100"},
        {1003, 2, 8.0, 0.05, -0.02, "8.000", "0.050", "-0.020", "", ""},
        {1003, 2, 4.0, 0.1, -0.1, "4.000", "0.100", "-0.100", "", ""},
        {1004, 0, 30.0, 0.0, 0.0, "30.000", "", "", "", ""},
    };
    // The distance check's datums reach its dimension.
    AddDatum(checks[0]->GetDatums().GetPrimary(), "A");
    // Primary and tertiary are filled and the secondary is left empty, so a datum that slipped
    // into the next free place would be noticed.
    AddDatum(checks[0]->GetDatums().GetTertiary(), "C");
    for (size_t i = 0; i < std::size(checks); ++i) {
        checks[i]->SetTextHeight(0.5);
        std::unique_ptr<Annotation> built = BuiltFor(*checks[i]);
        auto* dimension = dynamic_cast<AnnotateTTFLengthDim*>(built.get());
        ASSERT_NE(dimension, nullptr) << i;
        const auto& e = expected[i];
        EXPECT_EQ(dimension->GetAnnotationType(), e.type) << i;
        EXPECT_EQ(dimension->m_toleranceFormat, e.format) << i;
        EXPECT_DOUBLE_EQ(dimension->m_nominalValue, e.nominal) << i;
        EXPECT_DOUBLE_EQ(dimension->m_upperDeviation, e.upper) << i;
        EXPECT_DOUBLE_EQ(dimension->m_lowerDeviation, e.lower) << i;
        EXPECT_EQ(dimension->m_decimalPlaces, 3);
        EXPECT_EQ(dimension->m_nominalText, e.nominalText) << i;
        EXPECT_EQ(dimension->m_upperDeviationText, e.upperText) << i;
        EXPECT_EQ(dimension->m_lowerDeviationText, e.lowerText) << i;
        EXPECT_EQ(dimension->m_lowerLimitText, e.lowText) << i;
        EXPECT_EQ(dimension->m_upperLimitText, e.highText) << i;
        // The check's height is in the editors' units and the dimension's in its own, larger or
        // smaller by the row scale. Reading a dimension back has to divide by the same factor.
        EXPECT_NEAR(dimension->m_textHeight, 0.5 * AnnotationGDTComposite::kRowHeightScale, 1e-12);
        EXPECT_EQ(dimension->m_primaryDatum, i == 0 ? "A" : "") << i;
        EXPECT_EQ(dimension->m_secondaryDatum, "") << i;
        EXPECT_EQ(dimension->m_tertiaryDatum, i == 0 ? "C" : "") << i;
    }

    // The limit dimension gives back a check with the same limits.
    std::unique_ptr<Annotation> built = BuiltFor(*checks[0]);
    built->m_inPropertyEditor = 1;
    CString message;
    ASSERT_TRUE(built->CreateFeatureCheck(message)) << message.GetString();
    auto* made = dynamic_cast<GDTCheckDistanceBetween*>(dynamic_cast<AnnotateTTFLengthDim&>(*built).GetEditCheck());
    ASSERT_NE(made, nullptr);
    auto& limits = dynamic_cast<GDTDimensionLimit&>(made->GetDimension());
    EXPECT_DOUBLE_EQ(limits.m_minValue, 9.9);
    EXPECT_DOUBLE_EQ(limits.m_maxValue, 10.1);
}

TEST_F(GDTEditors, ADistanceCheckIsCreatedAsALengthDimension)
{
    AddSavedView("Front", Vector(0.0, 0.0, 0.0));
    Editors().OpenCheckEditor(1, SizeCheck<GDTCheckDistanceBetween>(PlusMinusDimension(5.0, 0.1, -0.1)), nullptr, nullptr, 0);
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    Enter(editor, "View", "Front");
    Enter(editor, "Name", "Gap");
    // A size check previews as a dimension and not as a frame, so code that handles the editor's
    // preview can't assume a composite.
    ASSERT_NE(dynamic_cast<AnnotateTTFLengthDim*>(editor.GetPreview()), nullptr);
    platform::UserActions::Click(editor, IDC_GDT_EDITOR_CREATE);
    Pump();
    ASSERT_EQ(Annotations().GetSize(), 1u);
    auto* created = dynamic_cast<AnnotateTTFLengthDim*>(Annotations().GetAt(AnnotationIndex(0)));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetAnnotationName(), "Gap");
    EXPECT_EQ(created->m_toleranceFormat, AnnotateTTFLengthDim::PlusMinus);
    EXPECT_EQ(created->m_nominalValue, 5.0);
}

TEST_F(GDTEditors, OwnChecksAreFramedLineByLineAndReadBackTheirTolerances)
{
    BKWCheckPointsToObjects pointsToObjects;
    pointsToObjects.GetTolerance(BKWCheckPointsToObjects::ComponentCount * 0 + 1).Set(-0.2, 0.2); // X max
    pointsToObjects.GetTolerance(BKWCheckPointsToObjects::ComponentCount * 2 + 3).Set(-0.1, 0.1); // Z RMS
    AddDatum(pointsToObjects.GetDatums().GetPrimary(), "A");
    // Two tolerances were set, so the frame has two rows. The later comparison runs over all
    // ToleranceCount entries and so also shows that the ones left alone come back unset.
    std::unique_ptr<Annotation> built = BuiltFor(pointsToObjects);
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(built.get());
    ASSERT_NE(frame, nullptr);
    AnnotationTextRecord record;
    pointsToObjects.UpdateAnnotation(record);
    ASSERT_EQ(frame->GetChildren().GetSize(), record.ToleranceTexts.size());
    ASSERT_EQ(frame->GetChildren().GetSize(), 2u);
    for (unsigned long i = 0; i < 2; ++i) {
        EXPECT_NE(dynamic_cast<const AnnotateBKWCheckPointsToObjects*>(&frame->GetChildren()[i]), nullptr);
        EXPECT_EQ(frame->GetChildren()[i].m_valueText, record.ToleranceTexts[i]);
    }
    EXPECT_EQ(frame->GetChildren()[0].m_primaryDatum.Left(1), "A");
    // Only the first row carries the datum. A later row repeats it when the check's flags ask for
    // that, and none were set here.
    EXPECT_TRUE(frame->GetChildren()[1].m_primaryDatum.IsEmpty());

    frame->m_inPropertyEditor = 1;
    frame->GetChildren()[0].m_inPropertyEditor = 1;
    CString message;
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    std::unique_ptr<FeatureCheckBase> taken(frame->GetEditCheck());
    auto* readBack = dynamic_cast<BKWCheckPointsToObjects*>(taken.get());
    ASSERT_NE(readBack, nullptr);
    for (int i = 0; i < BKWCheckPointsToObjects::ToleranceCount; ++i)
        EXPECT_TRUE(readBack->GetTolerance(i) == pointsToObjects.GetTolerance(i)) << i;

    // A points-to-objects check whose text has no lines is framed with one empty row of its own kind.
    struct LinelessPointsToObjects : BKWCheckPointsToObjects {
        // The base fills the record first and only the lines are removed afterwards. The other
        // texts stay as they would be for a real check.
        void UpdateAnnotation(AnnotationTextRecord& lines) override
        {
            BKWCheckPointsToObjects::UpdateAnnotation(lines);
            lines.ToleranceTexts.clear();
        }
    } lineless;
    // Assigning to built deletes the frame made before, so the old frame pointer is dead and must
    // be fetched again before use.
    built = BuiltFor(lineless);
    frame = dynamic_cast<AnnotationGDTComposite*>(built.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetChildren().GetSize(), 1u);
    EXPECT_NE(dynamic_cast<const AnnotateBKWCheckPointsToObjects*>(&frame->GetChildren()[0]), nullptr);
    // The expected text is that of a newly constructed row of the class, so this holds whatever
    // that default happens to be.
    EXPECT_EQ(frame->GetChildren()[0].m_valueText, AnnotateBKWCheckPointsToObjects().m_valueText);

    BKWCheckThickness thickness;
    thickness.SetNominalThickness(2.5);
    thickness.SetOppositePtMaxRadialDistance(0.3);
    thickness.GetTolerance(BKWCheckThickness::Min).Set(-0.1, 0.1);
    thickness.GetTolerance(BKWCheckThickness::RMS).Set(-0.05, 0.05);
    built = BuiltFor(thickness);
    frame = dynamic_cast<AnnotationGDTComposite*>(built.get());
    ASSERT_NE(frame, nullptr);
    // Two tolerances are in use, but this check writes them in one line and gets one row. Nominal
    // thickness and radial distance must therefore be recovered from the same annotation.
    ASSERT_EQ(frame->GetChildren().GetSize(), 1u);
    EXPECT_NE(dynamic_cast<const AnnotateBKWCheckThickness*>(&frame->GetChildren()[0]), nullptr);
    frame->m_inPropertyEditor = 1;
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    taken.reset(frame->GetEditCheck());
    auto* thicknessBack = dynamic_cast<BKWCheckThickness*>(taken.get());
    ASSERT_NE(thicknessBack, nullptr);
    EXPECT_EQ(thicknessBack->GetNominalThickness(), 2.5);
    EXPECT_EQ(thicknessBack->GetOppositePtMaxRadialDistance(), 0.3);
    // Max and Avg were never set. Comparing them as well shows that reading back doesn't give them
    // the values of Min or RMS.
    for (auto statistic : {BKWCheckThickness::Min, BKWCheckThickness::Max, BKWCheckThickness::Avg, BKWCheckThickness::RMS})
        EXPECT_TRUE(thicknessBack->GetTolerance(statistic) == thickness.GetTolerance(statistic)) << statistic;
}

TEST_F(GDTEditors, DimensionPropertiesOpenTheCheckEditorWithTheDimensionsFields)
{
    AddDatumSymbol("A", "Datum A");
    AnnotateDatum* target = AddDatumSymbol("A1", "Target A1");
    // Marks this symbol as a datum target. It takes part in the list of names offered for a
    // dimension, but in FramePropertiesPointEachDatumAtItsName such a symbol is left out.
    target->m_isTarget = 1;
    auto* dimension = new AnnotateTTFAngleDim;
    dimension->SetAnnotationName("Angle 1");
    dimension->m_toleranceFormat = AnnotateTTFLengthDim::PlusMinus;
    dimension->m_nominalValue = 30.0;
    // Stored in the dimension's own scale. The check must come out with 2, which shows that the
    // factor is divided out again when the editor opens.
    dimension->m_textHeight = 2.0 * AnnotationGDTComposite::kRowHeightScale;
    dimension->m_textAbove = "above";
    for (const Vector& p : {Vector(0, 0, 0), Vector(0, 5, 0), Vector(4, 0, 0)})
        dimension->m_leaderPoints.Add(p);
    Annotations().Add(dimension);

    dimension->ShowProperties();
    ASSERT_EQ(Editors().GetTrackers().size(), 1u);
    EXPECT_EQ(dimension->m_inPropertyEditor, 1);
    // Opening the editor passes the check on and leaves the dimension without it, so only one of
    // the two ever deletes it.
    EXPECT_EQ(dimension->GetEditCheck(), nullptr) << "the editor owns the check";
    auto& editor = *dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg());
    auto* check = dynamic_cast<GDTCheckAngleBetween*>(editor.GetCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetName(), "Angle 1");
    EXPECT_EQ(check->GetLeaderPoints().GetSize(), 3);
    EXPECT_EQ(check->GetLeaderFlag(), 1);
    EXPECT_NEAR(check->GetTextHeight(), 2.0, 1e-12);
    EXPECT_EQ(check->GetTextAbove(), "above");
    // Dimensions offer the datum targets too, frames only the symbols.
    ASSERT_EQ(check->GetDatumNames().GetSize(), 2);
    EXPECT_EQ(check->GetDatumNames()[1], "A1");

    editor.SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(dimension->m_inPropertyEditor, 0);

    // Left with Escape, the editor lets the dimension be drawn again as well.
    dimension->ShowProperties();
    ASSERT_EQ(Editors().GetTrackers().size(), 1u);
    ASSERT_EQ(dimension->m_inPropertyEditor, 1);
    // Escape leaves a dialog by its cancel handling and not through WM_CLOSE, so it is tested
    // apart: both ways must clear the flag and remove the tracker.
    platform::UserActions::PressKey(*Editors().GetTrackers()[0]->GetDlg(), VK_ESCAPE);
    Pump();
    EXPECT_TRUE(Editors().GetTrackers().empty());
    EXPECT_EQ(dimension->m_inPropertyEditor, 0);
}

TEST_F(GDTEditors, FramePropertiesPointEachDatumAtItsName)
{
    AddDatumSymbol("A", "Datum A");
    AddDatumSymbol("B", "Datum B");
    AnnotateDatum* target = AddDatumSymbol("B1", "Target B1");
    target->m_isTarget = 1;
    auto* frame = new AnnotationGDTComposite;
    auto* row = new AnnotateParallelism;
    row->m_valueText = "0.1";
    row->m_primaryDatum = "B";
    // No symbol has the letter Q, which sets up the case of a datum whose name can't be found.
    row->m_secondaryDatum = "Q";
    frame->GetChildren().Add(row);
    frame->m_faceIds.Add(11);
    Annotations().Add(frame);

    frame->ShowProperties();
    ASSERT_EQ(Editors().GetTrackers().size(), 1u);
    FeatureCheckBase* check = dynamic_cast<DEditGDTCheck*>(Editors().GetTrackers()[0]->GetDlg())->GetCheck();
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->GetDatumNames().GetSize(), 2);
    // Gives the position of the list's first datum among the offered names. The cast is to a
    // reference, so a pair of another class throws instead of returning a wrong index.
    auto nameIndex = [&](DatumList& list) {
        return dynamic_cast<DatumMaterialPairNoRef&>(*list.GetPairs().GetAt(0)).GetNameIndex();
    };
    // The offered names are A and B, counted from 0, so B is 1. The target B1 isn't among them.
    EXPECT_EQ(nameIndex(check->GetDatums().GetPrimary()), 1);
    // A letter without a datum symbol points at the first name.
    EXPECT_EQ(nameIndex(check->GetDatums().GetSecondary()), 0);
}

namespace
{
// A thickness check whose annotation texts are planted: three tolerance lines, datums A, B, C, and
// flags saying which datums the second and the third line repeat.
class PlantedThicknessCheck : public BKWCheckThickness
{
public:
    // The base runs first and its texts are then overwritten, so the expected rows depend on
    // nothing but the values planted here.
    void UpdateAnnotation(AnnotationTextRecord& record) override
    {
        BKWCheckThickness::UpdateAnnotation(record);
        record.ToleranceTexts = {"T1", "T2", "T3"};
        record.PrimaryDatumText = "A";
        record.SecondaryDatumText = "B";
        record.TertiaryDatumText = "C";
        // The flags start with the second line, as the first always shows the datums given. For
        // the primary, {1, 0} means that line two repeats A and line three doesn't.
        record.PrimaryDatumFlags = {1, 0};
        record.SecondaryDatumFlags = {0, 1};
        record.TertiaryDatumFlags = {1}; // no flag for the third line
    }
};
} // namespace

TEST_F(GDTEditors, LaterRowsOfAnOwnCheckRepeatEachDatumOnlyByItsFlag)
{
    PlantedThicknessCheck check;
    std::unique_ptr<Annotation> built = BuiltFor(check);
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(built.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetChildren().GetSize(), 3u);
    const struct {
        const char* value;
        const char* primary;
        const char* secondary;
        const char* tertiary;
    } rows[] = {{"T1", "A", "B", "C"}, {"T2", "A", "", "C"}, {"T3", "", "B", ""}};
    // Line two has the flags 1, 0, 1 and shows A and C. Line three has 0, 1 and no third flag, and
    // a missing flag counts as not repeated, so only B is left.
    for (unsigned long i = 0; i < 3; ++i) {
        const Annotation& row = frame->GetChildren()[i];
        EXPECT_TRUE(row.IsKindOf(RUNTIME_CLASS(AnnotateBKWCheckThickness))) << i;
        EXPECT_EQ(row.m_valueText, rows[i].value) << i;
        EXPECT_EQ(row.m_primaryDatum, rows[i].primary) << i;
        EXPECT_EQ(row.m_secondaryDatum, rows[i].secondary) << i;
        EXPECT_EQ(row.m_tertiaryDatum, rows[i].tertiary) << i;
    }
}

// Both editors' turn, mirror and straighten buttons are picture buttons whose captions are their
// tips, and their group boxes are in the dialog font made bold.
TEST_F(GDTEditors, EditorButtonsTellTheirTipsAndTheGroupsAreBold)
{
    Editors().OpenCheckEditor(1, nullptr, nullptr, nullptr, 0);
    Editors().OpenDatumEditor(nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(Editors().GetTrackers().size(), 2u);
    const struct
    {
        int id;
        const char* tip;
    } buttons[] = {{IDC_GDT_EDITOR_ROTATE_CCW, "Rotate Counter-Clockwise (90degs)"},
                   {IDC_GDT_EDITOR_ROTATE_CW, "Rotate Clockwise (90degs)"},
                   {IDC_GDT_EDITOR_MIRROR, "Mirror Image Flip (180degs)"},
                   {IDC_GDT_EDITOR_STRAIGHTEN, "Straighten Leader Line"}};
    for (const auto& tracker : Editors().GetTrackers()) {
        CWnd& editor = *tracker->GetDlg();
        for (const auto& button : buttons) {
            SCOPED_TRACE(button.tip);
            // The cast succeeds only if the control in the dialog is really bound to the picture
            // button class; a plain button with the same id would give null.
            EXPECT_TRUE(dynamic_cast<PictureButton*>(editor.GetDlgItem(button.id)));
            EXPECT_EQ(platform::UserActions::Hover(editor, button.id), CString(button.tip));
        }
        EXPECT_EQ(platform::UserActions::Hover(editor, IDC_GDT_EDITOR_GRID), CString()) << "no tip but the buttons'";
        LOGFONT font{};
        ASSERT_TRUE(editor.GetDlgItem(IDC_GDT_EDITOR_GROUP)->GetFont());
        editor.GetDlgItem(IDC_GDT_EDITOR_GROUP)->GetFont()->GetLogFont(&font);
        // 700 is the weight Windows calls FW_BOLD. The font is tested for null first, because a
        // control that was never given one has none to describe.
        EXPECT_EQ(font.lfWeight, 700);
    }
    auto& check = *Editors().GetTrackers()[0]->GetDlg();
    // The help button's tip is the name of its page. Only the check editor is tested for it, which
    // is the first tracker because it was opened first.
    EXPECT_EQ(platform::UserActions::Hover(check, IDC_GDT_EDITOR_HELP), CString("GDTAnnotation.htm"));
    Editors().CloseAllEditors();
}

// The picture buttons' places in both editors' templates: turn left, turn right, mirror, straighten.
TEST(GDTEditorTemplates, PictureButtonsSitBelowTheGrid)
{
    const struct {
        UINT dialog;
        int x, y;
    } editors[] = {{DEditGDTCheck::IDD, 6, 431}, {DEditGDTDatum::IDD, 7, 221}};
    const int ids[] = {IDC_GDT_EDITOR_ROTATE_CCW, IDC_GDT_EDITOR_ROTATE_CW, IDC_GDT_EDITOR_MIRROR,
                       IDC_GDT_EDITOR_STRAIGHTEN};
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.dialog);
        const platform::DialogTemplate* dialog = platform::DialogTemplate::Find(editor.dialog);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 4; ++i) {
            const auto& controls = dialog->GetControls();
            const auto control = std::find_if(controls.begin(), controls.end(),
                                              [&](const platform::ControlTemplate& c) { return c.id == ids[i]; });
            ASSERT_NE(control, controls.end());
            // The buttons are 17 wide and stand 18 apart, leaving a gap of 1. For the check editor
            // the third one, mirror, runs from 6 + 36 = 42 to 59.
            const int x = editor.x + 18 * i;
            EXPECT_EQ(control->rect, CRect(x, editor.y, x + 17, editor.y + 14)) << ids[i];
        }
    }
}

// The frame picture sits centred below the top of its group, which closes 14 pixels below it; the
// properties group follows 9 pixels lower and the grid fills it from 19 pixels below its top to
// 14 above its unchanged bottom.
TEST_F(GDTEditors, TheCheckEditorLaysOutAroundItsFramePicture)
{
    auto check = std::make_unique<GDTCheckTruePosition>();
    check->SetName("Position 1");
    check->SetTolerance(0.25);
    Editors().OpenCheckEditor(1, std::move(check), nullptr, nullptr, 0);
    auto& editor = dynamic_cast<DEditGDTCheck&>(*Editors().GetTrackers()[0]->GetDlg());
    // Window rectangles come in screen coordinates. They are turned into the editor's client
    // coordinates so they can be compared with each other and with the client width.
    auto place = [&](int id) {
        CRect rect;
        editor.GetDlgItem(id)->GetWindowRect(&rect);
        editor.ScreenToClient(&rect);
        return rect;
    };
    // Taken before the refresh, because the layout moves the top of this group while its bottom
    // must stay where it was.
    const CRect propertiesBefore = place(IDC_GDT_EDITOR_PROPERTIES_GROUP);
    editor.Refresh();
    ASSERT_TRUE(editor.GetFramePicture());
    const CRect group = place(IDC_GDT_EDITOR_GROUP), picture = place(IDC_GDT_EDITOR_PICTURE);
    const CRect properties = place(IDC_GDT_EDITOR_PROPERTIES_GROUP), grid = place(IDC_GDT_EDITOR_GRID);
    CRect client;
    editor.GetClientRect(&client);
    const CImageDC& frame = *editor.GetFramePicture();
    EXPECT_GT(frame.GetWidth(), 0);
    EXPECT_EQ(picture.Width(), frame.GetWidth());
    EXPECT_EQ(picture.Height(), frame.GetHeight());
    // Each width is halved on its own with integer division, and the order matters for odd sizes:
    // a client of 300 and a frame of 101 give 150 - 50 = 100, whereas halving the difference would
    // give 99.
    EXPECT_EQ(picture.left, client.Width() / 2 - frame.GetWidth() / 2);
    EXPECT_EQ(picture.top, group.top + 19);
    EXPECT_EQ(group.bottom, picture.bottom + 14);
    EXPECT_EQ(properties.top, group.bottom + 9);
    EXPECT_EQ(properties.bottom, propertiesBefore.bottom);
    EXPECT_EQ(grid.top, properties.top + 19);
    EXPECT_EQ(grid.bottom, properties.bottom - 14);
    Editors().CloseAllEditors();
}

TEST_F(GDTEditors, TheCheckEditorsHelpButtonNamesItsPage)
{
    Editors().OpenCheckEditor(1, nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(Editors().GetTrackers().size(), 1u);
    auto& editor = dynamic_cast<DEditGDTCheck&>(*Editors().GetTrackers()[0]->GetDlg());
    const CString page = HelpButton::PagePath("GDTAnnotation.htm");
    // The test needs the page to be absent, since only then does the button show a message. If the
    // file existed the click would take another path and the queued answer would never be used.
    ASSERT_FALSE(std::ifstream(page.GetString()).good());
    host.AnswerMessageBox(IDOK, "Could not find Help file:\n" + page);
    EXPECT_TRUE(platform::UserActions::Click(editor, IDC_GDT_EDITOR_HELP));
    // No answer left over means the box really appeared and took the one queued for it.
    EXPECT_EQ(host.PendingAnswers(), 0);
    Editors().CloseAllEditors();
}
