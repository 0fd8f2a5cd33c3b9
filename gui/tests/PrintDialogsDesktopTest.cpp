// The print dialogs on the desktop while the print service accepts and does not answer: File > Print
// Setup... and the print dialog of File > Capture Graphics > To Printer open, the print dialog saying
// that the service does not answer; once it answers, its queues are listed and the page chosen goes to
// the queue chosen.
#include "gui/tests/OperatorDesk.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/print/CPrintDialog.h"
#include "testsupport/platform/TestPrintService.h"

#include <QComboBox>
#include <QLabel>

namespace print_dialogs_desktop_test
{
namespace
{

class PrintDialogs : public operatordesk::OperatorDesk
{
protected:
    template <class Widget> static Widget* Control(QWidget& dialog, int id)
    {
        return dialog.findChild<Widget*>(QString::number(id));
    }
    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }
};

TEST_F(PrintDialogs, NoDialogWaitsForAServiceThatDoesNotAnswer)
{
    TestPrintService service({{"Office", "A4", true}});
    if (!service.IsRunning())
        GTEST_SKIP() << service.Why();
    HeldPrintService held;
    ASSERT_TRUE(held.IsRunning()) << held.Why();
    Start();

    bool setupShown = false;
    WhenShown([] { return ModalTitled("Page Setup"); },
              [&](QWidget& dialog) {
                  setupShown = true;
                  static_cast<QDialog&>(dialog).reject();
              });
    Choose(ID_FILE_PRINT_SETUP);
    ASSERT_TRUE(SettleUntil([&] { return setupShown; })) << "File > Print Setup... opens";

    QStringList silentItems, answeredItems;
    QString silentStatus, answeredStatus;
    bool sized = false;
    WhenShown([] { return ModalTitled("Print"); },
              [&](QWidget& dialog) {
                  auto* printers = Control<QComboBox>(dialog, CPrintDialog::IDC_PRINTER);
                  auto* status = Control<QLabel>(dialog, CPrintDialog::IDC_PRINTER_STATUS);
                  if (!printers || !status)
                      return static_cast<QDialog&>(dialog).reject();
                  silentItems = Items(*printers);
                  silentStatus = status->text();
                  held.Release();
                  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                  while (printers->count() < 2 && std::chrono::steady_clock::now() < deadline)
                      Pump(50);
                  answeredItems = Items(*printers);
                  answeredStatus = status->text();
                  printers->setCurrentIndex(printers->findText("Office"));
                  emit printers->activated(printers->currentIndex());
                  Pump(0);
                  WhenShown([] { return ModalTitled("Choose Printing Resolution"); },
                            [&](QWidget& size) {
                                sized = true;
                                Press(size, "OK");
                            });
                  Press(dialog, "OK");
              });
    Choose(ID_FILE_CAPTURE_GRAPHICS_TO_PRINTER);
    const std::string printed = service.WaitForPrinted("Office", std::chrono::seconds(60));
    Settle();
    EXPECT_EQ(silentItems, QStringList{"PDF file"});
    EXPECT_EQ(silentStatus, CPrintDialog::kNoAnswerText);
    EXPECT_EQ(answeredItems, (QStringList{"PDF file", "Office"}));
    EXPECT_EQ(answeredStatus, "");
    EXPECT_TRUE(sized);
    EXPECT_FALSE(printed.empty()) << "the page reached the queue";
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

} // namespace
} // namespace print_dialogs_desktop_test
