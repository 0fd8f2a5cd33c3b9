// What dialogs answer about their controls, drawn on the desktop: a decision window's question in
// the caller's colour (read back from a picture of the label), a button's tip, a picture button and
// icon controls.
#include "gui/tests/QtDriving.h"
#include "document/CTDoc.h"
#include "gdt/InspAutoFilterSettings.h"
#include "plans/editor/DMPUserDecision.h"
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/CButton.h"
#include "platform/ui/DialogTemplate.h"
#include "quillon/QuillonResources.h"
#include "res/resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace control_looks_test {

using qtdriving::Pump;
using qtdriving::WhenShown;

// Whether some pixel of the picture is clearly of the colour's hue (anti-aliased text blends it).
bool HasGreenInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 90 && c.red() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

QImage QuestionPicture(const COLORREF* color, const LOGFONT* font)
{
    DMPUserDecision dialog(color, font);
    dialog.m_question = "MMMMMMMM";
    dialog.m_buttonText[0] = "OK";
    QImage picture;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  if (auto* label = shown.findChild<QLabel*>(QString::number(IDC_DECISION_QUESTION)))
                      picture = label->grab().toImage();
                  static_cast<QDialog&>(shown).reject();
              });
    dialog.DoModal();
    return picture;
}

TEST(DesktopControlLooks, TheQuestionIsDrawnInTheCallersColourOnlyWithAFont)
{
    const COLORREF green = RGB(0, 170, 0);
    LOGFONT font{};
    font.lfHeight = -30;
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    const QImage coloured = QuestionPicture(&green, &font);
    ASSERT_FALSE(coloured.isNull());
    EXPECT_TRUE(HasGreenInk(coloured));
    const QImage plain = QuestionPicture(&green, nullptr);
    ASSERT_FALSE(plain.isNull());
    EXPECT_FALSE(HasGreenInk(plain));
}

constexpr UINT kTipDialog = 9411;
constexpr int kTipButton = 9412;

const platform::DialogRegistration tipDialog([] {
    return platform::DialogTemplate(kTipDialog, "Tips").Button(kTipButton, "Go").DefButton(IDOK, "OK");
});

// Answers the tip of its one button.
class TipDialog : public CDialog {
public:
    TipDialog() : CDialog(kTipDialog) { MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &TipDialog::OnTip); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        EnableToolTips(TRUE);
        return TRUE;
    }
    void OnTip(UINT id, NMHDR* header, LRESULT*)
    {
        if (id == UINT(kTipButton))
            std::strcpy(reinterpret_cast<TOOLTIPTEXT*>(header)->szText, "Starts the run");
    }
};

TEST(DesktopControlLooks, AButtonShowsTheTipItsDialogAnswers)
{
    TipDialog dialog;
    QString tip = "unset", okTip = "unset";
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  if (auto* button = shown.findChild<QAbstractButton*>(QString::number(kTipButton)))
                      tip = button->toolTip();
                  if (auto* ok = shown.findChild<QAbstractButton*>(QString::number(IDOK)))
                      okTip = ok->toolTip();
                  static_cast<QDialog&>(shown).reject();
              });
    dialog.DoModal();
    EXPECT_EQ(tip, "Starts the run");
    EXPECT_EQ(okTip, "");
}

constexpr UINT kPictureDialog = 9413;
constexpr int kPictureButton = 9414;

const platform::DialogRegistration pictureDialog([] {
    return platform::DialogTemplate(kPictureDialog, "Pictures").Button(kPictureButton, "Up").DefButton(IDOK, "OK");
});

class PictureDialog : public CDialog {
public:
    PictureDialog() : CDialog(kPictureDialog) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_up.SubclassDlgItem(kPictureButton, this);
        m_up.LoadBitmaps(IDB_TEMPLATE_UP, IDB_TEMPLATE_UP_PRESSED);
        return TRUE;
    }
    CBitmapButton m_up;
};

TEST(DesktopControlLooks, APictureButtonShowsItsPictureInPlaceOfItsText)
{
    PictureDialog dialog;
    QString text = "unset";
    bool picture = false;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  if (auto* button = shown.findChild<QAbstractButton*>(QString::number(kPictureButton))) {
                      text = button->text();
                      picture = !button->icon().isNull();
                  }
                  static_cast<QDialog&>(shown).reject();
              });
    dialog.DoModal();
    EXPECT_TRUE(picture);
    EXPECT_EQ(text, "");
}

// The opaque pixels of a picture, as a mask.
QImage InkOf(const QPixmap& picture)
{
    return picture.toImage().createAlphaMask();
}

TEST(DesktopControlLooks, TheAutoFilterOffsetsShowTheirOwnPictures)
{
    InspAutoFilter::Settings settings;
    QPixmap surface, edge;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  if (auto* label = shown.findChild<QLabel*>(QString::number(IDC_AUTO_FILTER_SURFACE_OFFSET_PICTURE)))
                      surface = label->pixmap();
                  if (auto* label = shown.findChild<QLabel*>(QString::number(IDC_AUTO_FILTER_EDGE_OFFSET_PICTURE)))
                      edge = label->pixmap();
                  static_cast<QDialog&>(shown).reject();
              });
    EXPECT_FALSE(settings.Edit());
    ASSERT_FALSE(surface.isNull());
    ASSERT_FALSE(edge.isNull());
    EXPECT_GE(surface.width(), 16);
    EXPECT_GE(edge.width(), 16);
    // Two drawings of their own: the host's fallback badges would share one outline.
    EXPECT_NE(InkOf(surface), InkOf(edge.scaled(surface.size())));
}

// The group manager gives its Copy, Cut and Paste buttons a picture each, beside their captions.
TEST(DesktopControlLooks, PushButtonsShowTheIconsTheirDialogSets)
{
    CTDoc job;
    ASSERT_TRUE(job.OnNewDocument());
    SetCurrentDoc(&job);
    std::vector<QString> texts;
    std::vector<QImage> pictures;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  Pump();
                  for (int id : {quillon::IDC_GROUP_MANAGER_COPY, quillon::IDC_GROUP_MANAGER_CUT,
                                 quillon::IDC_GROUP_MANAGER_PASTE})
                      if (auto* button = shown.findChild<QAbstractButton*>(QString::number(id))) {
                          texts.push_back(button->text());
                          pictures.push_back(button->icon().pixmap(16, 16).toImage());
                      }
                  static_cast<QDialog&>(shown).reject();
              });
    job.OpenGroupManager();
    SetCurrentDoc(nullptr);
    EXPECT_EQ(texts, (std::vector<QString>{"Copy", "Cut", "Paste"}));
    ASSERT_EQ(pictures.size(), 3u);
    for (const QImage& picture : pictures)
        EXPECT_FALSE(picture.isNull());
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
}

constexpr UINT kIconDialog = 9415;
constexpr int kIconButton = 9416;

const platform::DialogRegistration iconDialog([] {
    return platform::DialogTemplate(kIconDialog, "Icons").Button(kIconButton, "Start", BS_ICON).DefButton(IDOK, "OK");
});

void* IconHandle(UINT id) { return reinterpret_cast<void*>(std::uintptr_t(id)); }

// An icon button whose icon changes while it is shown, as a run's start button does.
TEST(DesktopControlLooks, AnIconButtonFollowsItsIconAndShowsItsCaptionWithoutOne)
{
    CDialog dialog(kIconDialog);
    struct Seen {
        QImage picture;
        QString text;
    };
    std::vector<Seen> seen;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  auto* model = static_cast<CButton*>(dialog.GetDlgItem(kIconButton));
                  auto* button = shown.findChild<QAbstractButton*>(QString::number(kIconButton));
                  for (UINT icon : {UINT(IDI_EXPLORER), UINT(IDI_UI_PROFILES), 0u}) {
                      model->SetIcon(IconHandle(icon));
                      Pump();
                      if (button)
                          seen.push_back({button->icon().pixmap(16, 16).toImage(), button->text()});
                  }
                  static_cast<QDialog&>(shown).reject();
              });
    dialog.DoModal();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].picture.isNull());
    EXPECT_EQ(seen[0].text, "") << "an icon button shows only its picture";
    EXPECT_FALSE(seen[1].picture.isNull());
    EXPECT_NE(seen[0].picture, seen[1].picture) << "the new icon replaced the old";
    EXPECT_TRUE(seen[2].picture.isNull());
    EXPECT_EQ(seen[2].text, "Start");
}

} // namespace control_looks_test
