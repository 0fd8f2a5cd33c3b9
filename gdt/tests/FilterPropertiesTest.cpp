// The feature and filter bases and the "Filter Properties" dialog: one-byte records, a filter
// edited in place, pictures loaded once per bitmap, and reset to the defaults of a source.
#include "controls/properties/BKWPropertyGridCtrl.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "document/files/CADFlags.h"
#include "gdt/BaseFeature.h"
#include "gdt/BaseFilter.h"
#include "gdt/DFilterProps.h"
#include "platform/gdi/CBitmap.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "platform/ui/propertygrid/ExtGridCells.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// A source of defaults: a nominal size.
class SizedFeature : public BaseFeature
{
public:
    double size = 0.0;
};

// Two lengths, each explained by its own picture, and a count whose picture the program does not hold.
class ZoneFilter : public BaseFilter
{
public:
    void BuildPropertyStore(int argument) override
    {
        // The base call has to come first, because the store is dereferenced on the next line. The
        // three values share one category, so the grid shows Zones as row 0, Inner as row 1, Outer
        // as row 2 and Count as row 3; the dialog tests address rows by these numbers.
        BaseFilter::BuildPropertyStore(argument);
        CBKWPropertyStore& store = *GetPropertyStore();
        // Each value gets the address of a member, so an edit in the grid lands in the filter
        // itself, and the filter has to outlive the values.
        CBKWPropertyStore::AddValue(store, new CBKWPropertyValueDouble("Inner", "Inner radius", &inner), 1, "Zones");
        CBKWPropertyStore::AddValue(store, new CBKWPropertyValueDouble("Outer", "Outer radius", &outer), 1, "Zones");
        CBKWPropertyStore::AddValue(store, new CBKWPropertyValueInteger("Count", "Points", &count), 1, "Zones");
    }
    UINT GetPropertyPicture(const CObject* value) const override
    {
        // Inner and Outer are values of one class, so the picture is chosen by the address a value
        // is bound to. The closing 0 means no picture and is what a category gets.
        const auto* bound = dynamic_cast<const CBKWPropertyValueDouble*>(value);
        if (bound && bound->GetVariable() == &inner)
            return 900;
        if (bound && bound->GetVariable() == &outer)
            return 901;
        if (dynamic_cast<const CBKWPropertyValueInteger*>(value))
            return kMissingPicture;
        return 0;
    }
    void ResetToDefaults(const CObject* source) override
    {
        // A source of another class, or a null one, makes the cast yield null, and both lengths
        // stay as they are. The count is not reset in either case.
        if (const auto* feature = dynamic_cast<const SizedFeature*>(source)) {
            inner = 1.05 * feature->size;
            outer = 3 * feature->size;
        }
    }
    static constexpr UINT kMissingPicture = 999;
    double inner = 0.0;
    double outer = 0.0;
    int count = 0;
};

void FocusFilterRow(DFilterProps& dialog, int row)
{
    // The shown picture follows the focus by way of the grid's timer. Sending the timer message
    // here saves waiting for it, and the pump handles what was posted, so a caller can check the
    // picture as soon as this returns.
    BKWPropertyGridCtrl& grid = dialog.GetGrid();
    grid.GetActiveGrid()->RowFocusSet(row, false);
    grid.SendMessage(WM_TIMER, BKWPropertyGridCtrl::FocusTimer);
    platform::EventLoop::Get().PumpWaiting();
}

TEST(FeatureAndFilterBases, TheirRecordsAreOneVersionByte)
{
    BaseFeature feature;
    BaseFilter filter;
    const std::vector<BYTE> featureBytes = StoreRecord([&](CArchive& ar) { feature.Serialize(ar); });
    const std::vector<BYTE> filterBytes = StoreRecord([&](CArchive& ar) { filter.Serialize(ar); });
    EXPECT_EQ(featureBytes, std::vector<BYTE>{0});
    EXPECT_EQ(filterBytes, std::vector<BYTE>{0});
    // Loading accepts a version byte of 7 although storing writes 0. An empty record has no byte
    // to read and ends in an archive exception.
    EXPECT_EQ(LoadRecord(std::vector<BYTE>{7}, [&](CArchive& ar) { filter.Serialize(ar); }), 0u);
    EXPECT_THROW(LoadRecord(std::vector<BYTE>{}, [&](CArchive& ar) { feature.Serialize(ar); }), CArchiveException);
}

TEST(FeatureAndFilterBases, TheBaseFilterShowsAnEmptyStoreAndNoPicture)
{
    BaseFilter filter;
    EXPECT_EQ(filter.SetOwner(nullptr), &filter);
    CExtPropertyGridCtrl grid;
    ASSERT_TRUE(filter.FillPropertyGrid(grid, 0));
    ASSERT_NE(filter.GetPropertyStore(), nullptr);
    // The grid is handed the filter's own store, not a copy, and a store without items still
    // counts as filled.
    EXPECT_EQ(grid.PropertyStoreGet(), filter.GetPropertyStore());
    EXPECT_EQ(filter.GetPropertyStore()->ItemGetCount(), 0);
    EXPECT_TRUE(filter.GetPropertyStore()->m_filled);
    EXPECT_EQ(filter.GetPropertyPicture(filter.GetPropertyStore()), 0u);
}

TEST(FeatureAndFilterBases, NewCadImportFlagsImportEverythingIntoPts)
{
    const CADFlags flags;
    for (int kind : {flags.m_bPoints, flags.m_bLines, flags.m_bPlanes, flags.m_bCircles, flags.m_bCurves,
                     flags.m_bSurfaces, flags.m_bAnnotations, flags.m_bFrames})
        EXPECT_EQ(kind, 1);
    EXPECT_EQ(flags.m_strGroupName, "pts");
    EXPECT_EQ(flags.m_nPointNumber, 0u);
    EXPECT_EQ(flags.m_bIgnoreNoShows, 1);
}

TEST(FilterPropertiesDialog, EditsInPlaceAndShowsEachPictureLoadedOnce)
{
    platform::ScriptedUiHost host;
    ZoneFilter filter;
    SizedFeature feature;
    // Queued here, the lambda runs inside DoModal further down, while the dialog is open. What
    // closing the dialog changes can therefore be checked only behind that call.
    host.AnswerModal<DFilterProps>([&](DFilterProps& dialog) {
        // The first value (below its category) has the focus and its picture is shown; the names
        // take three quarters of the grid's width.
        ASSERT_EQ(dialog.GetGrid().GetActiveGrid()->RowCountGet(), 4);
        EXPECT_DOUBLE_EQ(dialog.GetGrid().GetActiveGrid()->ProportionalColumnWidthGet(), 0.75);
        ASSERT_NE(dialog.GetShownPicture(), nullptr);
        EXPECT_EQ(dialog.GetShownPicture()->resourceId, 900u);
        // Kept to compare addresses later: an equal pointer shows that the cached entry was reused
        // for row 1.
        const DFilterProps::Picture* first = dialog.GetShownPicture();

        FocusFilterRow(dialog, 2);
        EXPECT_EQ(dialog.GetShownPicture()->resourceId, 901u);
        EXPECT_TRUE(dialog.GetShownPicture()->bitmap.IsLoaded());
        // A row whose bitmap cannot be loaded, and the category row without a picture, keep the
        // one shown.
        ASSERT_FALSE(platform::HasBitmapResource(ZoneFilter::kMissingPicture));
        FocusFilterRow(dialog, 3);
        EXPECT_EQ(dialog.GetShownPicture()->resourceId, 901u);
        FocusFilterRow(dialog, 0);
        EXPECT_EQ(dialog.GetShownPicture()->resourceId, 901u);
        // Back on the first value its bitmap comes from the cache.
        FocusFilterRow(dialog, 1);
        EXPECT_EQ(dialog.GetShownPicture(), first);
        // Rows 1, 2 and 3 asked for 900, 901 and 999. The failed load of 999 leaves no entry, so
        // two remain.
        EXPECT_EQ(dialog.GetCachedPictureCount(), 2);

        EXPECT_TRUE(dialog.GetGrid().GetActiveGrid()->EditRowByOperator(2, "7.5"));
        EXPECT_TRUE(platform::UserActions::Click(dialog, IDCANCEL));
    });
    DFilterProps dialog(filter, &feature, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Cancel leaves the edit in the filter: putting it back is the caller's duty.
    EXPECT_EQ(filter.outer, 7.5);
    // The dialog object still exists here, but closing has emptied its cache, so a picture pointer
    // taken inside the lambda must not be used after DoModal.
    EXPECT_EQ(dialog.GetCachedPictureCount(), 0);
    EXPECT_EQ(dialog.GetShownPicture(), nullptr);
    host.VerifyAllAnswersUsed();
}

TEST(FilterPropertiesDialog, ResetToDefaultsRefillsTheGridFromTheSource)
{
    platform::ScriptedUiHost host;
    ZoneFilter filter;
    SizedFeature feature;
    feature.size = 4.0;
    host.AnswerModal<DFilterProps>([&](DFilterProps& dialog) {
        EXPECT_TRUE(platform::UserActions::Click(dialog, IDC_FILTER_RESET_DEFAULTS));
        CExtPropertyGridWnd& rows = *dialog.GetGrid().GetActiveGrid();
        EXPECT_EQ(rows.FocusedRowGet(), 1);
        // Row 2 is Outer, and 3 * 4 = 12. The text is turned back into a number, so the check does
        // not depend on how many decimals the grid prints.
        auto* outer = dynamic_cast<CBKWPropertyValue*>(rows.ItemGetByRow(2));
        ASSERT_NE(outer, nullptr);
        EXPECT_EQ(atof(outer->ValueActiveGet()->TextGet().GetString()), 12.0);
        EXPECT_TRUE(platform::UserActions::Click(dialog, IDOK));
    });
    DFilterProps dialog(filter, &feature, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(filter.inner, 4.2);
    EXPECT_DOUBLE_EQ(filter.outer, 12.0);
    host.VerifyAllAnswersUsed();
}
} // namespace

TEST(FilterPropertiesDialog, TheHoleFilterDistancesHaveNineDifferentPictures)
{
    std::vector<std::vector<BYTE>> pictures;
    for (UINT id = 900; id <= 908; ++id) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id)) << id;
        pictures.push_back(bitmap.GetPixels());
    }
    // Since b starts behind a, each pair is compared once and no picture with itself: nine
    // pictures make 36 pairs.
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << 900 + a << " and " << 900 + b;
}
