// The view's pixel format: every format of a surface scored and the best taken, the palette of a
// palette format, the developer's dump of all formats and the display report in the job log.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/FileSystem.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"
#include "view/render/GLSurface.h"

namespace
{
// The program-wide option "Use Hardware Accelerated Rendering if Available".
bool HardwareAccelerationWanted()
{
    const CTApp* app = GetTheApp();
    return app && app->GetHardwareAcceleration();
}

int ColorBitsOf(const render::GLSurface* surface)
{
    if (!surface || surface->GetPixelFormat() < 1)
        return 0;
    const auto formats = surface->DescribePixelFormats();
    const size_t index = size_t(surface->GetPixelFormat() - 1);
    return index < formats.size() ? formats[index].cColorBits : 0;
}

short Score(const PIXELFORMATDESCRIPTOR& format, bool forWindow, int currentBits, int weight)
{
    if (!(format.dwFlags & PFD_SUPPORT_OPENGL))
        return 0;
    int score = 0;
    const bool pureSoftware = (format.dwFlags & PFD_GENERIC_FORMAT) && !(format.dwFlags & PFD_GENERIC_ACCELERATED);
    if (!pureSoftware)
        score += weight;
    if (forWindow) {
        score += (format.dwFlags & PFD_DOUBLEBUFFER) ? 15 : 0;
        score += (format.dwFlags & PFD_DRAW_TO_WINDOW) ? 15 : 0;
    } else {
        score += (format.dwFlags & PFD_DRAW_TO_BITMAP) ? 15 : 0;
    }
    score += format.iPixelType == PFD_TYPE_RGBA ? 15 : 0;
    if (forWindow)
        score += (format.cColorBits >= 16) + (format.cColorBits >= 24) + (format.cColorBits >= 32);
    else if (format.cColorBits == currentBits)
        score += 10;
    score += (format.cDepthBits >= 16) + (format.cDepthBits >= 24) + (format.cDepthBits >= 32);
    score += (format.cRedBits >= 8) + (format.cGreenBits >= 8) + (format.cBlueBits >= 8);
    const int accum = std::min({int(format.cAccumRedBits), int(format.cAccumGreenBits), int(format.cAccumBlueBits)});
    score += accum >= 8 ? 3 : 0;
    score += accum >= 16 ? 3 : 0;
    return short(score);
}

// The twelve static system colours that take fixed places in the 3-3-2 palette.
struct SystemColor {
    int index;
    COLORREF color;
};
const SystemColor kSystemColors[] = {
    {3, RGB(128, 0, 0)},      {24, RGB(0, 128, 0)},     {27, RGB(128, 128, 0)},   {64, RGB(0, 0, 128)},
    {67, RGB(128, 0, 128)},   {88, RGB(0, 128, 128)},   {173, RGB(192, 192, 192)}, {181, RGB(192, 220, 192)},
    {236, RGB(166, 202, 240)}, {247, RGB(255, 251, 240)}, {164, RGB(160, 160, 164)}, {91, RGB(128, 128, 128)}};

const char* const kFlagNames[] = {"PFD_DRAW_TO_WINDOW",      "PFD_DRAW_TO_BITMAP", "PFD_SUPPORT_GDI",
                                  "PFD_SUPPORT_OPENGL",      "PFD_GENERIC_ACCELERATED", "PFD_GENERIC_FORMAT",
                                  "PFD_NEED_PALETTE",        "PFD_NEED_SYSTEM_PALETTE", "PFD_DOUBLEBUFFER",
                                  "PFD_STEREO",              "PFD_SWAP_LAYER_BUFFERS", "PFD_SWAP_COPY",
                                  "PFD_SWAP_EXCHANGE"};
const DWORD kFlags[] = {PFD_DRAW_TO_WINDOW,      PFD_DRAW_TO_BITMAP, PFD_SUPPORT_GDI,  PFD_SUPPORT_OPENGL,
                        PFD_GENERIC_ACCELERATED, PFD_GENERIC_FORMAT, PFD_NEED_PALETTE, PFD_NEED_SYSTEM_PALETTE,
                        PFD_DOUBLEBUFFER,        PFD_STEREO,         PFD_SWAP_LAYER_BUFFERS, PFD_SWAP_COPY,
                        PFD_SWAP_EXCHANGE};

const char kLegend[] = "LEGEND\nPF,Pixel Format Number\nPT,Pixel Type\nC,Total Color Bits\nR,Red Bits\n"
                       "G,Green Bits\nB,Blue Bits\nA,Alpha Bits\nRS,Red Shift\nGS,Green Shift\nBS,Blue Shift\n"
                       "AS,Alpha Shift\nA,Accumulation Bits\nAR,Accumulation Red Bits\nAG,Accumulation Green Bits\n"
                       "AB,Accumulation Blue Bits\nAA,Accumulation Alpha Bits\nZ,Depth Bits\nS,Stencil Bits\n";

// The developer dump's file at the drive root, which is made when missing.
CString DumpFilePath()
{
    platform::GetAppFolder(platform::AppFolder::DriveRoot);
    return platform::LocalPath("C:\\PixelFormatLog.csv");
}

CString Field(int value)
{
    CString text;
    if (value)
        text.Format("%2d ", value);
    else
        text = " . ";
    return text;
}

CString FormatRow(int number, const PIXELFORMATDESCRIPTOR& f)
{
    const bool generic = f.dwFlags & PFD_GENERIC_FORMAT;
    CString row = !generic ? "h " : (f.dwFlags & PFD_GENERIC_ACCELERATED) ? "X " : "g ";
    CString part;
    part.Format("0x%02x %2d ", number, f.cColorBits);
    row += part;
    const bool window = f.dwFlags & PFD_DRAW_TO_WINDOW, bitmap = f.dwFlags & PFD_DRAW_TO_BITMAP;
    row += window && bitmap ? "wb " : window ? "wn " : bitmap ? "bm " : ".  ";
    part.Format(" . %2d ", f.cColorBits);
    row += part;
    for (int planes : {f.bReserved & 0x0F, f.bReserved >> 4}) {
        if (planes)
            part.Format(" %d ", planes);
        else
            part = " . ";
        row += part;
    }
    part.Format(" %c %c  %c ", f.iPixelType == PFD_TYPE_COLORINDEX ? 'c' : 'r',
                (f.dwFlags & PFD_DOUBLEBUFFER) ? 'y' : '.', (f.dwFlags & PFD_STEREO) ? 'y' : '.');
    row += part;
    for (int bits : {f.cRedBits, f.cGreenBits, f.cBlueBits, f.cAlphaBits, f.cAuxBuffers, f.cDepthBits,
                     f.cStencilBits, f.cAccumRedBits, f.cAccumGreenBits, f.cAccumBlueBits, f.cAccumAlphaBits})
        row += Field(bits);
    return row + " . .";
}

// Shown once per run: the first view's report clears it.
int warnLowColorDepth = 1;
} // namespace

int CTView::GetWindowColorDepth() const
{
    const auto formats = m_surface ? m_surface->DescribePixelFormats() : std::vector<PIXELFORMATDESCRIPTOR>();
    if (m_pixelFormat < 1 || size_t(m_pixelFormat) > formats.size())
        return 0;
    return formats[size_t(m_pixelFormat - 1)].cColorBits;
}

bool CTView::SetupPixelFormat()
{
    m_hardwareAccelerated = 0;
    try {
        PIXELFORMATDESCRIPTOR descriptor;
        if (!SelectBestOpenGLPixelFormat(*m_surface, true, m_pixelFormat, descriptor, false, "view window")) {
            AfxMessageBox(BKWLang.Get("SelectBestOpenGLPixelFormat failed"));
            return false;
        }
        // A format the system chose beyond the described ones has no description: it is not known
        // to be accelerated.
        const DWORD flags = descriptor.dwFlags;
        m_hardwareAccelerated =
            (flags & PFD_SUPPORT_OPENGL) && ((flags & PFD_GENERIC_ACCELERATED) || !(flags & PFD_GENERIC_FORMAT));
        if (!m_surface->SetPixelFormat(m_pixelFormat)) {
            AfxMessageBox(BKWLang.Get("SetPixelFormat failed"));
            return false;
        }
        CreateRGBPalette();
    } catch (...) {
        AfxMessageBox("Initialization of graphics engine failed (error: 466)\n"
                      "Verify that your graphics hardware acceleration is set to NONE.");
        return false;
    }
    return true;
}

bool CTView::SelectBestOpenGLPixelFormat(render::GLSurface& surface, bool forWindow, int& format,
                                         PIXELFORMATDESCRIPTOR& descriptor, bool preferSoftware, const char* label)
{
    const auto formats = surface.DescribePixelFormats();
    const int currentBits = forWindow ? 0 : ColorBitsOf(m_surface.get());
    const int weight = HardwareAccelerationWanted() && !preferSoftware ? 20 : -200;
    format = 0;
    short best = 0;
    for (size_t i = 0; i < formats.size(); ++i) {
        const short score = Score(formats[i], forWindow, currentBits, weight);
        if (score > best) {
            best = score;
            format = int(i + 1);
        }
    }
    if (format == 0) {
        PIXELFORMATDESCRIPTOR wanted;
        wanted.dwFlags = PFD_SUPPORT_OPENGL | (forWindow ? PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW
                                                         : PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI);
        wanted.cColorBits = BYTE(forWindow || currentBits == 0 ? 24 : currentBits);
        wanted.cDepthBits = 32;
        format = std::max(surface.ChoosePixelFormat(wanted), 0);
    }
    if (format > 0 && size_t(format) <= formats.size())
        descriptor = formats[size_t(format - 1)];
    DumpPixelFormats(surface, label, format);
    return format > 0;
}

BYTE CTView::ComponentFromIndex(int index, UINT bits, UINT shift)
{
    static const BYTE one[] = {0, 255};
    static const BYTE two[] = {0, 85, 170, 255};
    static const BYTE three[] = {0, 36, 73, 109, 146, 182, 219, 255};
    const UINT value = (UINT(index) >> shift) & ((1u << bits) - 1u);
    switch (bits) {
    case 1: return one[value];
    case 2: return two[value];
    case 3: return three[value];
    default: return 0;
    }
}

void CTView::CreateRGBPalette()
{
    m_palette.clear();
    const auto formats = m_surface ? m_surface->DescribePixelFormats() : std::vector<PIXELFORMATDESCRIPTOR>();
    if (m_pixelFormat < 1 || size_t(m_pixelFormat) > formats.size())
        return;
    const PIXELFORMATDESCRIPTOR& f = formats[size_t(m_pixelFormat - 1)];
    if (!(f.dwFlags & PFD_NEED_PALETTE) || f.cColorBits > 8)
        return;
    m_palette.resize(size_t(1) << f.cColorBits);
    for (size_t i = 0; i < m_palette.size(); ++i)
        m_palette[i] = RGB(ComponentFromIndex(int(i), f.cRedBits, f.cRedShift),
                           ComponentFromIndex(int(i), f.cGreenBits, f.cGreenShift),
                           ComponentFromIndex(int(i), f.cBlueBits, f.cBlueShift));
    const bool system332 = f.cColorBits == 8 && f.cRedBits == 3 && f.cRedShift == 0 && f.cGreenBits == 3 &&
                           f.cGreenShift == 3 && f.cBlueBits == 2 && f.cBlueShift == 6;
    if (system332)
        for (const SystemColor& each : kSystemColors)
            m_palette[size_t(each.index)] = each.color;
}

void CTView::DumpPixelFormats(const render::GLSurface& surface, const char* label, int chosen) const
{
    const CTApp* app = GetTheApp();
    if (!app || !app->HasDevOption("DUMPPIXELFORMATS"))
        return;
    const CString path = DumpFilePath();
    const bool existed = platform::PathExists(path);
    std::FILE* file = std::fopen(path, "a");
    if (!file)
        return;
    if (!existed) {
        std::fputs(kLegend, file);
        for (int i = 0; i < 13; ++i)
            std::fprintf(file, "F%d,%s\n", i + 1, kFlagNames[i]);
        std::fputs("\n", file);
    }
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d @ %H%M%S", std::localtime(&now));
    const auto formats = surface.DescribePixelFormats();
    std::fprintf(file, "Time,%s\nDevice Desc,%s\nChosen Pixel Format,%d\nNumber of Pixel Formats,%d\n", stamp, label,
                 chosen, int(formats.size()));
    std::fputs("PF,PT,C,R,G,B,A,RS,GS,BS,AS,A,AR,AG,AB,AA,Z,S,F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12,F13\n", file);
    for (size_t i = 0; i < formats.size(); ++i) {
        const PIXELFORMATDESCRIPTOR& f = formats[i];
        std::fprintf(file, "%d,%s", int(i + 1), f.iPixelType == PFD_TYPE_COLORINDEX ? "CIDX" : "RGBA");
        for (int value : {f.cColorBits, f.cRedBits, f.cGreenBits, f.cBlueBits, f.cAlphaBits, f.cRedShift,
                          f.cGreenShift, f.cBlueShift, f.cAlphaShift, f.cAccumBits, f.cAccumRedBits,
                          f.cAccumGreenBits, f.cAccumBlueBits, f.cAccumAlphaBits, f.cDepthBits, f.cStencilBits})
            std::fprintf(file, ",%d", value);
        for (DWORD flag : kFlags)
            std::fputs((f.dwFlags & flag) ? ",X" : ",", file);
        std::fputs("\n", file);
    }
    std::fputs("\n\n", file);
    std::fclose(file);
}

void CTView::LogDisplayFormats(int warnOnce)
{
    CTDoc* document = GetDocument();
    if (!document || !m_surface)
        return;
    CStringArray lines;
    CString line;
    const int bitsPerPixel = m_surface->GetDisplayBitsPerPixel();
    line.Format("Display Bits per Pixel = %d", bitsPerPixel);
    lines.Add(line);
    if (bitsPerPixel <= 16) {
        line.Format("WARNING: Current Display Properties (Color quality) set to %d bit.  BKW recommends 32 bit "
                    "color quality for proper operation.",
                    bitsPerPixel);
        lines.Add(line);
        if (warnOnce)
            AfxMessageBox(line);
    }
    line.Format("Selected Engine Format = 0x%02x", m_pixelFormat);
    lines.Add(line);
    line.Format("Use HW Accelerated Rendering if Available: %s", HardwareAccelerationWanted() ? "YES" : "NO");
    lines.Add(line);
    const CString head[] = {"     visual  x  bf lv rg d st  r  g  b a  ax dp st accum buffs  ms ",
                            "   id dep cl sp sz l  ci b ro sz sz sz sz bf th cl  r  g  b  a ns b",
                            CString('-', 67)};
    for (const CString& each : head)
        lines.Add(each);
    const auto formats = m_surface->DescribePixelFormats();
    for (size_t i = 0; i < formats.size(); ++i)
        if (formats[i].dwFlags & PFD_SUPPORT_OPENGL)
            lines.Add(FormatRow(int(i + 1), formats[i]));
    lines.Add(head[2]);
    lines.Add(head[0]);
    lines.Add(head[1]);
    lines.Add(head[2]);
    line.Format("GL_VENDOR = \"%s\"", static_cast<const char*>(GetGLVendor()));
    lines.Add(line);
    line.Format("GL_VERSION = \"%s\"", static_cast<const char*>(GetGLVersion()));
    lines.Add(line);
    line.Format("GL_RENDERER = \"%s\"", static_cast<const char*>(GetGLRenderer()));
    lines.Add(line);
    document->AddLogEntryWithLines(BKWLang.Get("Graphics Engine (Display Formats)"), lines, LogEntry::eSignificance(50));
}

void CTView::LogFirstDisplayFormats()
{
    LogDisplayFormats(warnLowColorDepth);
    warnLowColorDepth = 0;
}
