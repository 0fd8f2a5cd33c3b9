// Points written to a text file, one line each, with the optional fields the caller asks for.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/files/JobFileVersion.h"
#include "document/settings/Tolerance.h"
#include "gdt/PointToleranceWrapper.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogWrapper.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/UncertaintyStatistics.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace
{

// An existing file appended to is read whole; a larger one is refused rather than loaded.
constexpr std::size_t kLargestAppendedFile = std::size_t(1) << 30;

const char* SeparatorText(int code)
{
    return code == 0 ? "   " : code == 1 ? ",  " : "";
}

// One "%f" field after the separator.
CString Field(const char* separator, double value)
{
    CString text;
    text.Format("%s%f", separator, value);
    return text;
}

// The comment lines at the head of every write.
CString HeadLines(const CTDoc& doc, const char* sep, int axes, bool versionComments, bool uncertainties,
                  bool axisComments)
{
    CString head;
    CString line;
    if (versionComments) {
        head += "// " + ProgramIdentificationText() + "  \r\n";
        line.Format("%s%s'\r\n", BKWLang.Get("// Points Relative to Coordinate Frame '").GetString(),
                    doc.m_strWorkingFrameName.GetString());
        head += line;
        if (uncertainties) {
            CString interval;
            doc.GetConfidenceFactor(&interval);
            head += "// " + interval + "\r\n";
            const char* const names[3][3] = {{"Ux", "Uy", "Uz"}, {"Ur", "Ut", "Uz"}, {"Ur", "Ut", "Up"}};
            const int kind = axes == 2 ? 1 : axes == 3 ? 2 : 0;
            line.Format("// %s: %s%s%s%s%s\r\n", "UNCERTAINTY", names[kind][0], sep, names[kind][1], sep,
                        names[kind][2]);
            head += line;
        }
    }
    if (axisComments) {
        const CString unit = doc.GetUnitsLabel();
        const CString angle = doc.GetAngleUnitsLabel();
        if (axes == 2)
            line.Format("// AXES = %s: %s%s%s%s%s%s%s%s\r\n", "CYLINDRIC", "R", unit.GetString(), sep, "Theta",
                        angle.GetString(), sep, "Z", unit.GetString());
        else if (axes == 3)
            line.Format("// AXES = %s: %s%s%s%s%s%s%s%s\r\n", "POLAR", "R", unit.GetString(), sep, "Theta",
                        angle.GetString(), sep, "Phi", angle.GetString());
        else
            line.Format("// AXES = %s: %s%s%s%s%s %s\r\n", "CARTESIAN", "X", sep, "Y", sep, "Z", unit.GetString());
        head += line;
    }
    return head;
}

} // namespace

bool CTDoc::ExportPointsToTextFile(const CString& path, const BKWObArray<TargetRef>& points, int separator,
                                   int nameStyle, int axes, bool versionComments, bool offsets, bool comments,
                                   bool uncertainties, bool timestamps, bool tolerances, bool axisComments,
                                   bool append)
{
    const char* sep = SeparatorText(separator);
    std::string text;
    if (append && std::filesystem::exists(path.GetString())) {
        CString error;
        if (!platform::ReadFileBytes(path, text, kLargestAppendedFile, &error)) {
            AfxMessageBox(BKWLang.Get("Could not open the points file!"));
            return false;
        }
    }
    text += HeadLines(*this, sep, axes, versionComments, uncertainties, axisComments).GetString();

    const CollectionArray& database = GetDatabase();
    int written = 0;
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const TargetRef& reference = *points.GetAt(i);
        if (!database.IsValidTargetRef(reference))
            continue;
        const Target& point = *database.GetTarget(reference);
        Vector working, shown;
        ToWorking(*point.GetPosition(), working);
        shown = working;
        if (axes == 2)
            working.XYZtoRTZ(shown);
        else if (axes == 3)
            working.XYZtoRTP(shown);

        // The optional fields, each behind its separator; empty when not wanted or not available.
        CString offsetText, toleranceText, uncertaintyText, timeText, commentText;
        if (offsets)
            offsetText = Field(sep, point.GetOffset1()) + Field(sep, point.GetOffset2());
        VectorTolerance tolerance;
        if (tolerances && point.GetTolerance().GetToleranceInFrame(GetWorkingFrameRef(), tolerance))
            for (const Tolerance& limits : tolerance.m_tolerance)
                toleranceText += Field(sep, limits.m_dHigh) + Field(sep, limits.m_dLow);
        UncertaintyStatistics statistics;
        const bool sampled =
            uncertainties &&
            (axes == 2 || axes == 3
                 ? point.GetUncertaintyField().ComputeStatisticsPolar(*point.GetPosition(), statistics,
                                                                      GetWorkingTransform(), axes)
                 : point.GetUncertaintyField().ComputeStatistics(statistics, GetWorkingTransformInverse()));
        if (sampled) {
            statistics.Scale(GetConfidenceFactor());
            uncertaintyText = Field(sep, statistics.rms.x) + Field(sep, statistics.rms.y) +
                              Field(sep, statistics.rms.z) + Field(sep, statistics.rmsMagnitude);
        }
        if (timestamps) {
            // The last active measurement of the point's list.
            const Measurement* latest = nullptr;
            const TargetShotList& shots = point.GetMeasurementList();
            for (unsigned long m = shots.GetSize(); m-- > 0 && !latest;) {
                const Measurement* shot = database.GetMeasurement(*shots.GetAt(m));
                if (shot && shot->IsActive())
                    latest = shot;
            }
            timeText = CString(sep) + (latest ? latest->GetTimeText() : CString("00:00:00"));
        }
        if (comments && point.GetNoteLines().GetSize() > 0) {
            commentText = sep;
            for (INT_PTR n = 0; n < point.GetNoteLines().GetSize(); ++n)
                commentText += point.GetNoteLines().GetAt(n) + ";";
        }

        // The line by name style: collection, group and point names (c, g, t), the coordinates, the fields.
        const CString& c = database.GetCollection(reference)->GetName();
        const CString& g = database.GetBlob(reference)->GetName();
        const CString& t = point.GetName();
        CString line;
        if (nameStyle == 0)
            line.Format("%s%s%s%s%s%s%f%s%f%s%f%s%s%s%s%s\r\n", c, sep, g, sep, t, sep, shown.x, sep, shown.y, sep,
                        shown.z, offsetText, toleranceText, uncertaintyText, timeText, commentText);
        else if (nameStyle == 1)
            line.Format("%s%s%s%s%f%s%f%s%f%s%s%s%s%s\r\n", g, sep, t, sep, shown.x, sep, shown.y, sep, shown.z,
                        offsetText, toleranceText, uncertaintyText, timeText, commentText);
        else if (nameStyle == 2)
            line.Format("%s%s%f%s%f%s%f%s%s%s%s%s\r\n", t, sep, shown.x, sep, shown.y, sep, shown.z, offsetText,
                        toleranceText, uncertaintyText, timeText, commentText);
        else
            line.Format("%f%s%f%s%f%s%s%s%s%s\r\n", shown.x, sep, shown.y, sep, shown.z, offsetText, toleranceText,
                        uncertaintyText, timeText, commentText);
        text += line.GetString();
        ++written;
    }

    platform::ReplacingFile file(path);
    if (!file.Write(text)) {
        AfxMessageBox(BKWLang.Get("Could not open the points file!") + " " + file.GetError());
        return false;
    }
    CString title;
    title.Format("ASCII Export (%d points): %s", written, path.GetString());
    CStringArray lines;
    std::istringstream readBack(text);
    for (std::string kept; lines.GetSize() < LogWrapper::GetMaxDetailLines() + 2 && std::getline(readBack, kept);) {
        if (!kept.empty() && kept.back() == '\r')
            kept.pop_back();
        lines.Add(kept.c_str());
    }
    AddLogEntryWithLines(title, lines, LogEntry::eFileEvent);
    return true;
}
