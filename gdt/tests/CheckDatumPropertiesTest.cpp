// The rows every check's property grid shows: the type, the cylinder mode, the datum counts with
// one datum choice per pair, the lower-tier flags of a composite check, and when the grid is out
// of date; the annotation size a new check adopts; datums from a frame's datum labels.
#include "controls/properties/CBKWPropertyValue.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"
#include "testsupport/app/PropertyRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace check_datum_properties
{
using Options = std::vector<std::pair<CString, int>>;

// Every value of the store as "/category/.../name", in grid order.
void CollectPaths(CExtPropertyItem& item, const CString& path, std::vector<CString>& paths)
{
    // The order is depth first with a parent ahead of its children, and the store's own name is
    // not part of a path: from "" a category "Cylinder" gives "/Cylinder", then
    // "/Cylinder/Cylinder Mode".
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        const CString here = path + "/" + child->NameGet();
        if (dynamic_cast<CExtPropertyValue*>(child))
            paths.push_back(here);
        // The walk goes on below values as well as categories, so rows nested under a value are
        // collected too.
        CollectPaths(*child, here, paths);
    }
}

// The value at exactly that path; null when there is none.
CBKWPropertyValue* ValueAt(CExtPropertyItem& item, const CString& path, const CString& at = "")
{
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        const CString here = at + "/" + child->NameGet();
        // A category at the wanted path is passed over, because only a value can match. The first
        // match in depth-first order wins, so a duplicate row would go unnoticed here;
        // CollectPaths is the helper for counting rows.
        if (auto* value = dynamic_cast<CBKWPropertyValue*>(child); value && here == path)
            return value;
        if (CBKWPropertyValue* found = ValueAt(*child, path, here))
            return found;
    }
    return nullptr;
}

// A null value, or one whose active cell is no combo box, gives an empty list, so a missing row
// shows up as a failed comparison in the test and not as a crash.
Options OptionsOf(CBKWPropertyValue* value)
{
    Options options;
    auto* combo = value ? dynamic_cast<CExtGridCellComboBox*>(value->ValueActiveGet()) : nullptr;
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        options.emplace_back(combo->GetString(i), int(combo->GetItemData(i)));
    return options;
}

// A failed ASSERT leaves only this helper, not the calling test. The text goes into the active
// cell first and Apply follows it; the tests expect the check to notice the edit after that.
void TypeIn(CBKWPropertyValue* value, const char* text)
{
    ASSERT_NE(value, nullptr);
    value->ValueActiveGet()->TextSet(text);
    value->Apply();
}

// The index is the position in the list, not the item data: in kModifierOptions position 3 is RFS,
// whose data is 4. The cell is cast unchecked, so the row must be a combo box.
void Choose(CBKWPropertyValue* value, int index)
{
    ASSERT_NE(value, nullptr);
    static_cast<CExtGridCellComboBox*>(value->ValueActiveGet())->SetCurSel(index);
    value->Apply();
}

class CheckGridRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // The view choices are compared as a whole list, so the job must start without preset
        // views of its own.
        doc.m_presetViews.RemoveAll();
        SetCurrentDoc(&doc);
    }
    // TearDown runs before the fixture's members are destroyed, so the current document never
    // points to a dead doc.
    void TearDown() override { SetCurrentDoc(nullptr); }

    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    // The collection gets the raw pointer, and the tests go on using the returned one without
    // deleting it.
    template <class Check> Check* AddCheck()
    {
        auto* check = new Check;
        Active().GetFeatureChecks().Add(check);
        return check;
    }
    AnnotateDatum* AddDatumSymbol(const CString& letter, int target = 0)
    {
        auto* symbol = new AnnotateDatum;
        symbol->m_upperText = letter;
        symbol->m_isTarget = target;
        Active().GetAnnotations().Add(symbol);
        return symbol;
    }
    // Builds the grid afresh, as an editor does when the check says it is out of date.
    CExtPropertyItem& Fill(FeatureCheckBase& check)
    {
        // The old store is dropped first, so the rows come from this build alone. Rows fetched
        // earlier belong to the old store; fetch them again after each Fill.
        grid.PropertyStoreSet(nullptr);
        EXPECT_TRUE(check.FillPropertyGrid(grid, 0));
        return *grid.PropertyStoreGet();
    }
    // Compartment 0 is the primary tier, 1 the secondary and 2 the tertiary. The names come from
    // the pairs themselves, not from the grid's choices.
    static std::vector<CString> DatumNames(FeatureCheckBase& check, int compartment)
    {
        std::vector<CString> names;
        const BKWObArray<DatumMaterialPair>& pairs = check.GetDatums().GetTier(compartment).GetPairs();
        for (unsigned long k = 0; k < pairs.GetSize(); ++k)
            names.push_back(pairs.GetAt(k)->GetDatumName());
        return names;
    }

    // Members are destroyed in reverse order, so the grid goes before the document.
    CTDoc doc;
    CExtPropertyGridCtrl grid;
};

// The item data is the modifier's kind, and 3 is skipped: list position and kind agree for the
// first three entries but not for RFS.
const Options kModifierOptions = {{"NoMCM", 0}, {"MMC", 1}, {"LMC", 2}, {"RFS", 4}};

TEST_F(CheckGridRows, TheTypeIsFixedTextOrAChoiceOfTheSixteenGDTTypes)
{
    auto* check = AddCheck<GDTCheckPerpendicularity>();
    CBKWPropertyValue* type = ValueAt(Fill(*check), "/(Identifier)/Type");
    // The cast gives null both for a missing row and for a row of another kind, so this one
    // assertion also covers the dereference below.
    ASSERT_NE(dynamic_cast<CBKWPropertyValueStringConstant*>(type), nullptr);
    CString name;
    check->GetTypeName(name);
    EXPECT_EQ(type->ValueActiveGet()->TextGet(), name);

    check->SetTypeSelectable(1);
    const Options options = OptionsOf(ValueAt(Fill(*check), "/(Identifier)/Type"));
    // The comparison includes the order: the list is not sorted by number, yet it holds each of
    // the values 1 to 16 exactly once.
    EXPECT_EQ(options, (Options{{"Diameter", 4},
                                {"Radius", 5},
                                {"Distance Between", 9},
                                {"Angle Between", 16},
                                {"Angularity", 1},
                                {"Perpendicularity", 2},
                                {"Parallelism", 3},
                                {"Circularity", 6},
                                {"Concentricity", 7},
                                {"Cylindricity", 8},
                                {"Straightness", 10},
                                {"Surface Profile", 11},
                                {"Composite Surface Profile", 12},
                                {"Flatness", 13},
                                {"True Position", 14},
                                {"Composite True Position", 15}}));
}

TEST_F(CheckGridRows, TheCylinderModeComesFromTheFirstCylinderFeature)
{
    auto* check = AddCheck<GDTCheckPerpendicularity>();
    // Without a cylinder among the features there is no mode row at all.
    EXPECT_EQ(ValueAt(Fill(*check), "/Cylinder/Cylinder Mode"), nullptr);

    auto* hole = new GDTFeatureCylinder;
    hole->SetHole(1);
    auto* pin = new GDTFeatureCylinder;
    pin->SetHole(0);
    // The hole is added before the pin, so the expected mode is the hole's 1 and not the pin's 0.
    check->GetFeatures().Add(hole);
    check->GetFeatures().Add(pin);
    std::vector<CString> paths;
    CollectPaths(Fill(*check), "", paths);
    // Two cylinders must still give a single row. ValueAt stops at the first match and could not
    // show a second one, hence the count over all paths.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), CString("/Cylinder/Cylinder Mode")), 1);
    EXPECT_EQ(check->GetCylinderMode(), 1);
    EXPECT_EQ(OptionsOf(ValueAt(*grid.PropertyStoreGet(), "/Cylinder/Cylinder Mode")),
              (Options{{"PIN", 0}, {"HOLE", 1}}));
}

TEST_F(CheckGridRows, DatumCountsAddAndRemovePairsOfTheirOwn)
{
    AddDatumSymbol("A");
    AddDatumSymbol("T", 1); // a datum target is no datum choice
    AddDatumSymbol("B");
    auto* check = AddCheck<GDTCheckPerpendicularity>();
    EXPECT_EQ(ValueAt(Fill(*check), "/Datums/Primary/Datum 1/Datum"), nullptr);
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);

    // Typing a count only marks the grid as out of date; the pair itself is made by the next Fill.
    TypeIn(ValueAt(*grid.PropertyStoreGet(), "/Datums/# Primary Datums"), "1");
    EXPECT_EQ(check->PropertiesOutOfDate(), 1);
    CExtPropertyItem& one = Fill(*check);
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);
    // The choices are numbered after the target is left out, so B has 1 although it is the third
    // symbol added.
    EXPECT_EQ(OptionsOf(ValueAt(one, "/Datums/Primary/Datum 1/Datum")), (Options{{"A", 0}, {"B", 1}}));
    EXPECT_EQ(OptionsOf(ValueAt(one, "/Datums/Primary/Datum 1/MaterialModifier")), kModifierOptions);
    // The new pair holds a datum of its own, named by the first choice.
    ASSERT_EQ(check->GetDatums().GetPrimary().GetCount(), 1);
    DatumMaterialPair* first = check->GetDatums().GetPrimary().GetPairs().GetAt(0);
    EXPECT_NE(dynamic_cast<DatumMaterialPairNoRef*>(first), nullptr);
    EXPECT_EQ(DatumNames(*check, 0), (std::vector<CString>{"A"}));
    // The pair's datum stays out of the collection, so building a grid adds no datum to the job.
    EXPECT_EQ(Active().GetDatums().GetSize(), 0u);

    // Choosing another label renames the pair's datum at the next build.
    Choose(ValueAt(one, "/Datums/Primary/Datum 1/Datum"), 1);
    Choose(ValueAt(one, "/Datums/Primary/Datum 1/MaterialModifier"), 3);
    EXPECT_EQ(check->PropertiesOutOfDate(), 1);
    Fill(*check);
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);
    EXPECT_EQ(DatumNames(*check, 0), (std::vector<CString>{"B"}));
    // Reading through the old pointer relies on the rebuild keeping the pair object and changing
    // it in place. Position 3, chosen above, arrives as kind 4.
    EXPECT_EQ(first->GetModifier().GetKind(), 4);

    TypeIn(ValueAt(*grid.PropertyStoreGet(), "/Datums/# Primary Datums"), "3");
    Fill(*check);
    ASSERT_EQ(check->GetDatums().GetPrimary().GetCount(), 3);
    // Going from one pair to three keeps the existing pair in front and appends two.
    EXPECT_EQ(check->GetDatums().GetPrimary().GetPairs().GetAt(0), first);
    // Each new pair needs a datum object of its own; with a shared one, renaming it for one row
    // would change the other row too.
    EXPECT_NE(check->GetDatums().GetPrimary().GetPairs()[1].GetDatum(),
              check->GetDatums().GetPrimary().GetPairs()[2].GetDatum());
    EXPECT_NE(ValueAt(*grid.PropertyStoreGet(), "/Datums/Primary/Datum 3/Datum"), nullptr);

    // Counts out of 0..10 are clamped at the next build.
    const struct {
        const char* typed;
        int pairs;
    } counts[] = {{"12", 10}, {"-2", 0}, {"2", 2}};
    // The cases build on each other. The tier holds 0, 10 and 0 pairs when 12, -2 and 2 are typed,
    // so each typed count differs from the pairs present and the grid is out of date every time.
    for (const auto& c : counts) {
        TypeIn(ValueAt(*grid.PropertyStoreGet(), "/Datums/# Tertiary Datums"), c.typed);
        EXPECT_EQ(check->PropertiesOutOfDate(), 1) << c.typed;
        Fill(*check);
        EXPECT_EQ(check->GetDatums().GetTertiary().GetCount(), c.pairs) << c.typed;
        // The row must show the clamped count, not the typed one: 12 reads back as 10.
        EXPECT_EQ(ValueAt(*grid.PropertyStoreGet(), "/Datums/# Tertiary Datums")->ValueActiveGet()->TextGet(),
                  CString(std::to_string(c.pairs).c_str()));
        EXPECT_EQ(check->PropertiesOutOfDate(), 0) << c.typed;
    }
}

TEST_F(CheckGridRows, ACheckThatArrivesWithDatumsKeepsThemInItsFirstGrid)
{
    AddDatumSymbol("A");
    AddDatumSymbol("B");
    auto* check = AddCheck<GDTCheckPerpendicularity>();
    auto* pair = new DatumMaterialPairNoRef;
    // The pair starts without a datum of its own here, so one is set before GetDatum is used to
    // name it.
    pair->GetHeldDatum().Set(new DatumBase);
    pair->GetDatum()->SetName("B");
    pair->SetModifier(MCM(2));
    check->GetDatums().GetSecondary().GetPairs().Add(pair);
    // The pair was added behind the rows' back. Since Fill fits the pairs to the count rows, the
    // rows have to be matched to the pairs before the first Fill for the pair to survive.
    check->MatchDatumRowsToPairs();
    CExtPropertyItem& store = Fill(*check);
    EXPECT_EQ(DatumNames(*check, 1), (std::vector<CString>{"B"}));
    EXPECT_EQ(ValueAt(store, "/Datums/Secondary/Datum 1/Datum")->ValueActiveGet()->TextGet(), "B");
    EXPECT_EQ(ValueAt(store, "/Datums/Secondary/Datum 1/MaterialModifier")->ValueActiveGet()->TextGet(), "LMC");
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);
}

TEST_F(CheckGridRows, WithoutDatumSymbolsTheOnlyChoiceNamesNoDatum)
{
    auto* check = AddCheck<BKWCheckHole>();
    CExtPropertyItem& store = Fill(*check);
    TypeIn(ValueAt(store, "/Datums/# Secondary Datums"), "1");
    CExtPropertyItem& rebuilt = Fill(*check);
    EXPECT_EQ(OptionsOf(ValueAt(rebuilt, "/Datums/Secondary/Datum 1/Datum")),
              (Options{{"<no datums created>", 0}}));
    ASSERT_EQ(check->GetDatumNames().GetSize(), 1);
    EXPECT_EQ(check->GetDatumNames()[0], "<no datums created>");
    // The placeholder is only display text. The pair's name stays empty, and the check must accept
    // that empty name as matching the placeholder, or the grid would stay out of date after every
    // build.
    EXPECT_EQ(DatumNames(*check, 1), (std::vector<CString>{""})) << "the placeholder names no datum";
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);
    // The program's own checks have no modifier per datum.
    EXPECT_EQ(ValueAt(rebuilt, "/Datums/Secondary/Datum 1/MaterialModifier"), nullptr);
}

// Renaming the datum a pair refers to would rename a datum of the job that other checks name, by
// only opening a check's grid; such a pair's choice follows its datum instead.
TEST_F(CheckGridRows, APairThatRefersToAJobDatumKeepsItsName)
{
    AddDatumSymbol("A");
    AddDatumSymbol("B");
    // Labels and datums are numbered differently on purpose: label 0 is A and label 1 is B, while
    // datum 0 is named B and datum 1 is C, which has no label.
    auto* datum = new DatumBase;
    datum->SetName("B");
    Active().GetDatums().Add(datum);
    auto* unlabelled = new DatumBase;
    unlabelled->SetName("C");
    Active().GetDatums().Add(unlabelled);
    auto* other = AddCheck<GDTCheckParallelism>();
    other->GetDatums().GetPrimary().GetPairs().Add(
        new DatumMaterialPair(DatumRef(Active().GetRef(), DatumIndex(0)), MCM(0)));
    auto* check = AddCheck<GDTCheckPerpendicularity>();
    TypeIn(ValueAt(Fill(*check), "/Datums/# Primary Datums"), "2");
    Fill(*check);
    BKWObArray<DatumMaterialPair>& pairs = check->GetDatums().GetPrimary().GetPairs();
    // The pairs are swapped without touching the grid, so the count row still says 2 and both
    // choices still stand at the first label, A.
    pairs.DeleteAll();
    pairs.Add(new DatumMaterialPair(DatumRef(Active().GetRef(), DatumIndex(0)), MCM(1)));
    pairs.Add(new DatumMaterialPair(DatumRef(Active().GetRef(), DatumIndex(1)), MCM(0)));
    // The grid's choice (label A) no longer shows the pair's datum B; the rebuild chooses its label.
    EXPECT_EQ(check->PropertiesOutOfDate(), 1);
    CExtPropertyItem& store = Fill(*check);
    // Had the rebuild applied the old choice as a name, this datum would now be A, and the other
    // check, which refers to the same datum, would have changed with it.
    EXPECT_EQ(datum->GetName(), "B");
    EXPECT_EQ(unlabelled->GetName(), "C");
    EXPECT_EQ(other->GetDatums().GetPrimary().GetPairs()[0].GetDatumName(), "B") << "the other check's datum";
    EXPECT_EQ(static_cast<CExtGridCellComboBox*>(ValueAt(store, "/Datums/Primary/Datum 1/Datum")->ValueActiveGet())
                  ->GetCurSel(),
              1);
    // No choice can ever show C. If that counted as out of date, an editor that rebuilds on this
    // answer would never finish.
    EXPECT_EQ(check->PropertiesOutOfDate(), 0) << "a datum without a label of its name matches no rebuild";
}

TEST_F(CheckGridRows, CompositeLowerTierFlagsAreMadeConsistent)
{
    auto* check = AddCheck<GDTCheckTruePositionComposite>();
    Fill(*check);
    const struct {
        // The flags stand for primary, secondary and tertiary in that order. A set flag forces
        // those before it, so {0, 1, 0} becomes {1, 1, 0}, while {1, 0, 0} is already consistent.
        int flags[3];
        int consistent[3];
    } cases[] = {{{0, 0, 1}, {1, 1, 1}}, {{0, 1, 0}, {1, 1, 0}}, {{1, 0, 0}, {1, 0, 0}}};
    for (const auto& c : cases) {
        std::copy(c.flags, c.flags + 3, check->m_datumFlags);
        // The third flag needs no comparison because it is never changed: nothing follows it that
        // could force it. The first two cases expect 1, the last expects 0.
        EXPECT_EQ(check->PropertiesOutOfDate(), c.flags[0] == c.consistent[0] && c.flags[1] == c.consistent[1] ? 0 : 1);
        CExtPropertyItem& store = Fill(*check);
        EXPECT_EQ(std::vector<int>(check->m_datumFlags, check->m_datumFlags + 3),
                  std::vector<int>(c.consistent, c.consistent + 3));
        EXPECT_EQ(check->PropertiesOutOfDate(), 0);
        for (const char* row : {"/Datums/PrimaryLowerTier", "/Datums/SecondaryLowerTier", "/Datums/TertiaryLowerTier"})
            EXPECT_NE(ValueAt(store, row), nullptr) << row;
    }
    EXPECT_EQ(ValueAt(Fill(*AddCheck<GDTCheckPerpendicularity>()), "/Datums/PrimaryLowerTier"), nullptr);
}

TEST_F(CheckGridRows, ViewChoicesFollowTheJobsPresetViews)
{
    for (const char* name : {"Front", "Top"}) {
        PresetView view;
        view.m_strName = name;
        doc.m_presetViews.AddCopy(view);
    }
    auto* check = AddCheck<GDTCheckPerpendicularity>();
    EXPECT_EQ(OptionsOf(ValueAt(Fill(*check), "/Placement/View")),
              (Options{{"<current view>", 0}, {"Front", 1}, {"Top", 2}}));
    EXPECT_EQ(check->PropertiesOutOfDate(), 0);
    // Entry 0 is the current view, so preset view k is entry k + 1. Removing view 1 drops "Top",
    // and the grid still offering it is out of date.
    doc.m_presetViews.RemoveAt(1);
    EXPECT_EQ(check->PropertiesOutOfDate(), 1);
}

TEST_F(CheckGridRows, ANewCheckTakesTheMostCommonAnnotationSize)
{
    // Heights of 0 are not adopted even when most common: {0, 0, 5} leaves the check's own 7, as
    // does a job without annotations. The tie in {2, 2, 3, 3} gives 2.
    const struct {
        std::vector<double> sizes;
        double height;
    } cases[] = {{{2, 2, 3, 3}, 2}, {{3, 2, 2}, 2}, {{0, 0, 5}, 7}, {{}, 7}};
    for (const auto& c : cases) {
        CollectionAnnotations& annotations = Active().GetAnnotations();
        // Each case must start without the symbols of the one before. Index 0 is removed
        // repeatedly because the collection shrinks with every call.
        while (annotations.GetSize() != 0)
            doc.GetDatabase().RemoveAnnotation(annotations.GetAt(AnnotationIndex(0))->GetAnnotationRef());
        for (double size : c.sizes)
            AddDatumSymbol("A")->m_textHeight = size;
        GDTCheckPerpendicularity check;
        // 7 occurs in none of the size lists, so reading 7 back means the height was left alone.
        check.SetTextHeight(7);
        check.AdoptPrevailingAnnotationSize();
        EXPECT_EQ(check.GetTextHeight(), c.height) << c.sizes.size();
    }
}

TEST(CheckDatumLabels, LabelsAreSplitAtEveryHyphen)
{
    // Empty labels are kept, so n hyphens always give n + 1 labels: "A--B" has two hyphens and
    // gives "A", "" and "B", and "A-" ends with an empty label.
    const struct {
        const char* text;
        std::vector<CString> labels;
    } cases[] = {{"A", {"A"}}, {"A-B-C", {"A", "B", "C"}}, {"A--B", {"A", "", "B"}}, {"A-", {"A", ""}}};
    for (const auto& c : cases) {
        CStringArray labels;
        FeatureCheckBase::SplitDatumLabels(c.text, labels);
        EXPECT_EQ(std::vector<CString>(labels.GetData(), labels.GetData() + labels.GetSize()), c.labels) << c.text;
    }
}

TEST_F(CheckGridRows, APreviewFrameGivesPairsOfTheirOwnWithTheirModifiers)
{
    Annotation frame;
    frame.m_inPropertyEditor = 1;
    // The symbol follows the whole "A-B" but belongs to the last label only: A gets kind 0 and B
    // gets kind 1.
    frame.m_primaryDatum = "A-B" + GDTSymbolChar(246);
    frame.m_tertiaryDatum = "C" + GDTSymbolChar(245);
    GDTCheckPerpendicularity check;
    ASSERT_TRUE(check.SetDatumsFromAnnotation(frame));
    EXPECT_EQ(DatumNames(check, 0), (std::vector<CString>{"A", "B"}));
    EXPECT_EQ(check.GetDatums().GetPrimary().GetPairs()[0].GetModifier().GetKind(), 0);
    EXPECT_EQ(check.GetDatums().GetPrimary().GetPairs()[1].GetModifier().GetKind(), 1);
    // The frame's secondary datum was never set, and an empty text gives no pair, not a pair with
    // an empty name.
    EXPECT_EQ(check.GetDatums().GetSecondary().GetCount(), 0);
    EXPECT_EQ(DatumNames(check, 2), (std::vector<CString>{"C"}));
    EXPECT_EQ(check.GetDatums().GetTertiary().GetPairs()[0].GetModifier().GetKind(), 4);
    // The names A, B and C must not turn into datums of the job, since the frame is only being
    // previewed.
    EXPECT_EQ(Active().GetDatums().GetSize(), 0u);
}
} // namespace check_datum_properties
