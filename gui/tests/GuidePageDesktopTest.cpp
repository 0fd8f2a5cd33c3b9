// The guide bar's page on the desktop as the operator works it: the inspection design of the job's two
// datums started from the job tree, the page's fields typed into and its boxes clicked, and the bar's
// arrows clicked. The guide receives what was typed and ticked when the step changes, and the page shows
// the values of the step it moved to.
#include "document/database/Collection.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/PresetView.h"
#include "document/guide/Guide.h"
#include "fitting/DGuide.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTFeaturePlane.h"
#include "gui/BrowserView.h"
#include "gui/tests/OperatorDesk.h"
#include "platform/ui/CTreeCtrl.h"

#include <QCheckBox>

#include <stdexcept>
#include <string>

namespace
{

class GuidePageDesktop : public operatordesk::OperatorDesk
{
protected:
    Collection& Active() const { return *GetCurrentDoc()->GetDatabase().GetActiveCollection(); }
    Guide& TheGuide() const { return GetCurrentDoc()->GetGuide(); }

    DatumBase* AddDatum(const char* name)
    {
        auto* datum = new DatumBase;
        datum->SetName(name);
        auto* plane = new GDTFeaturePlane;
        plane->SetPlane(Vector(0, 0, 0), Vector(0, 0, 1));
        datum->SetFeature(plane);
        Active().GetDatums().Add(datum);
        return datum;
    }

    gui::BrowserView* Page() const
    {
        CWnd* browser = TheGuide().GetBar().GetDlgItem(IDC_GUIDE_BROWSER);
        return browser ? dynamic_cast<gui::BrowserView*>(gui::TheRenderer().WidgetOf(browser)) : nullptr;
    }
    // The page's form control of the input element with that id; the test fails without one.
    template <typename Control> Control& Input(const char* id) const
    {
        Control* control = Page() ? Page()->findChild<Control*>(id) : nullptr;
        if (!control)
            throw std::runtime_error(std::string("no form control for ") + id);
        return *control;
    }

    // The field's text chosen with Ctrl+A and typed over key by key.
    void TypeInto(QLineEdit& field, const QString& text)
    {
        field.setFocus();
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "a");
        QApplication::sendEvent(&field, &all);
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&field, &key);
        }
        Pump(20);
    }
    // A left click in the middle of the control.
    void ClickOn(QWidget& control)
    {
        const QPointF at = QRectF(control.rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, control.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&control, &event);
        }
        Pump(20);
    }
    void ClickBarButton(UINT id)
    {
        auto* button = qobject_cast<QAbstractButton*>(
            gui::TheRenderer().WidgetOf(TheGuide().GetBar().GetDlgItem(int(id))));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible()) << id;
        ClickOn(*button);
        Settle();
    }
};

TEST_F(GuidePageDesktop, WhatTheOperatorTypesAndTicksInThePageReachesTheGuideAtTheNextStep)
{
    Start();
    DatumBase* a = AddDatum("A");
    DatumBase* b = AddDatum("B");
    GetCurrentDoc()->UpdateTreeAndView();
    Settle();
    CTreeCtrl& model = *frame->GetTreeBar().GetActiveTree().GetTreeCtrl();
    ChooseFromNodeMenu(FindNode(QString::fromUtf8(model.GetItemText(Active().GetTreeItem()).GetString())),
                       ID_INSPECTION_DESIGN); // "Inspection" > "Design"
    ASSERT_EQ(TheGuide().GetMode(), Guide::kDesign);
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(Page()->isVisible());

    // The fields and boxes show what the guide wrote into the page, in page order and apart.
    QLineEdit* group = &Input<QLineEdit>("optionNomGroupName");
    EXPECT_EQ(group->text().toStdString(), TheGuide().GetGroupNames()[0].str());
    EXPECT_TRUE(Input<QCheckBox>("optionSaveView").isChecked());
    EXPECT_FALSE(Input<QCheckBox>("optionGuideAutoMeasure").isChecked());
    const std::vector<QWidget*> inPageOrder = {&Input<QCheckBox>("optionSaveView"), &Input<QCheckBox>("optionCreateNomPts"),
                                                group, &Input<QLineEdit>("optionMeasurementProfileName"),
                                                &Input<QCheckBox>("optionGuideAutoMeasure")};
    for (std::size_t i = 0; i < inPageOrder.size(); ++i) {
        const QRect placed = inPageOrder[i]->geometry();
        EXPECT_TRUE(inPageOrder[i]->isVisible()) << i;
        EXPECT_GE(placed.left(), 0) << i;
        if (i > 0) {
            EXPECT_GT(placed.top(), inPageOrder[i - 1]->geometry().top()) << "row " << i << " below row " << i - 1;
        }
    }
    EXPECT_FALSE(group->geometry().intersects(Input<QLineEdit>("optionNomPointName").geometry()));
    EXPECT_GT(Input<QLineEdit>("optionNomPointName").geometry().left(), group->geometry().right()) << "side by side";

    TypeInto(*group, "Bench");
    TypeInto(Input<QLineEdit>("optionMeasurementProfileName"), "Fine & <scan>");
    ClickOn(Input<QCheckBox>("optionGuideAutoMeasure"));
    ClickOn(Input<QCheckBox>("optionSaveView"));
    EXPECT_EQ(group, &Input<QLineEdit>("optionNomGroupName")) << "typing keeps the page's controls";

    ClickBarButton(IDC_GUIDE_NEXT_STEP);
    ASSERT_EQ(TheGuide().GetItemIndex(), 1);
    EXPECT_EQ(TheGuide().GetGroupNames()[0], CString("Bench"));
    EXPECT_EQ(a->GetMeasurementProfileName(), CString("Fine & <scan>"));
    EXPECT_EQ(a->GetGuideAutoMeasure(), 1);
    PresetView view;
    EXPECT_FALSE(a->GetPresetView(view)) << "Save View was unticked";

    // The second datum's page: its own values, the guide's save-view option as the operator left it.
    EXPECT_EQ(Input<QLineEdit>("optionNomGroupName").text().toStdString(), TheGuide().GetGroupNames()[1].str());
    EXPECT_TRUE(Input<QLineEdit>("optionMeasurementProfileName").text().isEmpty());
    EXPECT_FALSE(Input<QCheckBox>("optionGuideAutoMeasure").isChecked());
    EXPECT_FALSE(Input<QCheckBox>("optionSaveView").isChecked());
    EXPECT_EQ(b->GetGuideAutoMeasure(), 0);

    // Back to the first: what was typed there shows again.
    ClickBarButton(IDC_GUIDE_PREVIOUS_STEP);
    EXPECT_EQ(Input<QLineEdit>("optionNomGroupName").text(), "Bench");
    EXPECT_EQ(Input<QLineEdit>("optionMeasurementProfileName").text(), "Fine & <scan>");
    EXPECT_TRUE(Input<QCheckBox>("optionGuideAutoMeasure").isChecked());
}

// The bar's picture buttons show their pictures, with their texts as tool tips. Escape in the bar
// leaves it open; its fold button folds the page away; its close button closes it, and the next
// workflow of the job shows it again.
TEST_F(GuidePageDesktop, TheCloseButtonClosesTheBarAndTheNextWorkflowShowsItAgain)
{
    Start();
    AddDatum("A");
    GetCurrentDoc()->UpdateTreeAndView();
    Settle();
    CTreeCtrl& model = *frame->GetTreeBar().GetActiveTree().GetTreeCtrl();
    const QString collection = QString::fromUtf8(model.GetItemText(Active().GetTreeItem()).GetString());
    ChooseFromNodeMenu(FindNode(collection), ID_INSPECTION_DESIGN);
    ASSERT_EQ(TheGuide().GetMode(), Guide::kDesign);
    QWidget* bar = gui::TheRenderer().WidgetOf(&TheGuide().GetBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());

    auto button = [&](UINT id) {
        return qobject_cast<QAbstractButton*>(gui::TheRenderer().WidgetOf(TheGuide().GetBar().GetDlgItem(int(id))));
    };
    const struct {
        UINT id;
        const char* tip;
    } pictures[] = {{IDC_GUIDE_CLOSE, "Close the Guide"}, {IDC_GUIDE_FOLD, "Close the Guide"},
                    {IDC_GUIDE_PREVIOUS_STEP, "Previous Step"}, {IDC_GUIDE_NEXT_STEP, "Next Step"}};
    for (const auto& picture : pictures) {
        QAbstractButton* shown = button(picture.id);
        ASSERT_NE(shown, nullptr) << picture.id;
        EXPECT_TRUE(shown->text().isEmpty()) << picture.id;
        EXPECT_FALSE(shown->icon().isNull()) << picture.id;
        EXPECT_EQ(shown->toolTip().toStdString(), picture.tip) << picture.id;
    }
    EXPECT_NE(button(IDC_GUIDE_CLOSE)->icon().cacheKey(), button(IDC_GUIDE_FOLD)->icon().cacheKey())
        << "closing and folding look apart";

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(bar, &escape);
    Settle();
    EXPECT_TRUE(bar->isVisible()) << "Escape leaves the bar open";
    EXPECT_EQ(TheGuide().GetMode(), Guide::kDesign);

    ASSERT_TRUE(TheGuide().GetBar().IsPageShown());
    ClickBarButton(IDC_GUIDE_FOLD);
    EXPECT_EQ(TheGuide().GetBar().GetBrowserHeight(), 0) << "the page folded away";
    EXPECT_TRUE(bar->isVisible());
    ClickBarButton(IDC_GUIDE_FOLD);
    EXPECT_GT(TheGuide().GetBar().GetBrowserHeight(), 0);

    ClickBarButton(IDC_GUIDE_CLOSE);
    EXPECT_FALSE(bar->isVisible()) << "the close button closed the bar";
    EXPECT_EQ(TheGuide().GetMode(), Guide::kIdle);

    ChooseFromNodeMenu(FindNode(collection), ID_INSPECTION_DESIGN);
    EXPECT_EQ(TheGuide().GetMode(), Guide::kDesign);
    QWidget* again = gui::TheRenderer().WidgetOf(&TheGuide().GetBar());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible()) << "the next workflow shows the bar";
}

} // namespace
