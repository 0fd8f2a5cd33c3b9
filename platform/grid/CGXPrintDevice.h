#pragma once
// The printer settings a grid keeps for its printouts: the names of the printer it prints to.
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"

#include <memory>

class CGXPrintDevice
{
public:
    // Takes the application's current printer when it holds none yet.
    void NeedDeviceHandles()
    {
        if (m_printer.IsEmpty())
            m_printer = ApplicationPrinter();
    }
    bool HasDeviceHandles() const { return !m_printer.IsEmpty(); }
    const CPrinterNames& GetDeviceHandles() const { return m_printer; }
    void CreateDeviceHandles(const CPrinterNames& printer) { m_printer = printer; }
    // Replaces target with copies of the held printer names.
    void CopyDeviceHandles(CPrinterNames& target) const { target = m_printer; }
    bool CompareDeviceHandles(const CPrinterNames& printer) const { return m_printer == printer; }

    // The printer's device context, for its metrics: the PDF writer's page. Null while no printer is held.
    const CPrintDC* GetPrintDC()
    {
        if (!HasDeviceHandles())
            return nullptr;
        if (!m_printDC) {
            m_printDC = std::make_unique<CPrintDC>();
            m_printDC->Attach(nullptr, CPdfDocument::kPageWidth, CPdfDocument::kPageHeight, CPdfDocument::kDotsPerInch);
        }
        return m_printDC.get();
    }

private:
    CPrinterNames m_printer;
    std::unique_ptr<CPrintDC> m_printDC;
};
