// SK_LayerOutput: a section written as an AutoCAD Release 12 ASCII drawing. The fixed parts of the
// file (header variables, tables, blocks) are written as the cutting shop's readers expect them; the
// layer table follows the layer's gaps, bevels and bars; the entities are the section's drawing.
#include "hullbay/layer/SK_LayerOutput.h"

#include "hullbay/model/SK_Sheet.h"
#include "objects/Plane.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/doc/ReplacingFile.h"

#include <map>
#include <string>
#include <vector>

namespace
{

// The lines after each fixed header variable's name.
const std::map<std::string, std::string>& FixedHeaderValues()
{
    // The map is built once, on the first call, by a lambda that is run on the spot. Later calls
    // return the same object, so the reference stays valid. $EXTMIN and $EXTMAX have no entry
    // because WriteSectionDrawing derives them from the section.
    static const std::map<std::string, std::string> values = [] {
        std::map<std::string, std::string> v;
        // Gives all the listed names the same text, made of complete lines of group codes and
        // values. A name listed twice would keep the later text.
        auto set = [&v](std::initializer_list<const char*> names, const char* lines) {
            for (const char* name : names)
                v[name] = lines;
        };
        set({"$ACADVER"}, "1\nAC1009\n");
        set({"$INSBASE", "$UCSORG", "$PUCSORG", "$PEXTMIN", "$PEXTMAX"}, " 10\n0.0\n 20\n0.0\n 30\n0.0\n");
        set({"$LIMMIN", "$PLIMMIN"}, " 10\n0.0\n 20\n0.0\n");
        set({"$LIMMAX", "$PLIMMAX"}, " 10\n12.0\n 20\n9.0\n");
        set({"$UCSXDIR", "$PUCSXDIR"}, " 10\n1.0\n 20\n0.0\n 30\n0.0\n");
        set({"$UCSYDIR", "$PUCSYDIR"}, " 10\n0.0\n 20\n1.0\n 30\n0.0\n");
        set({"$QTEXTMODE", "$MIRRTEXT", "$OSMODE",  "$DIMTOL",   "$DIMLIM",   "$DIMSE1",   "$DIMSE2",
             "$DIMTAD",    "$DIMZIN",   "$DIMALT",  "$DIMTOFL",  "$DIMTIX",   "$DIMSOXD",  "$DIMSAH",
             "$DIMCLRD",   "$DIMCLRE",  "$DIMCLRT", "$AUNITS",   "$AUPREC",   "$LIMCHECK", "$BLIPMODE",
             "$SKPOLY",    "$ANGDIR",   "$PDMODE",  "$COORDS",   "$SPLFRAME", "$ATTREQ",   "$USERI1",
             "$USERI2",    "$USERI3",   "$USERI4",  "$USERI5",   "$PLIMCHECK", "$UNITMODE", "$PLINEGEN"},
            " 70\n     0\n");
        set({"$ORTHOMODE", "$REGENMODE", "$FILLMODE", "$ATTMODE", "$DIMTIH", "$DIMTOH", "$DIMASO", "$DIMSHO",
             "$USRTIMER", "$ATTDIA", "$HANDLING", "$WORLDVIEW", "$TILEMODE", "$VISRETAIN", "$PSLTSCALE"},
            " 70\n     1\n");
        set({"$DRAGMODE", "$DIMALTD", "$LUNITS"}, " 70\n     2\n");
        set({"$SHADEDGE"}, " 70\n     3\n");
        set({"$LUPREC"}, " 70\n     4\n");
        set({"$SPLINETYPE", "$SURFTAB1", "$SURFTAB2", "$SURFTYPE", "$SURFU", "$SURFV"}, " 70\n     6\n");
        set({"$SPLINESEGS"}, " 70\n     8\n");
        set({"$MAXACTVP"}, " 70\n     64\n");
        set({"$SHADEDIF"}, " 70\n     70\n");
        set({"$DIMRND", "$DIMDLE", "$DIMTP", "$DIMTM", "$DIMTSZ", "$DIMTVP", "$FILLETRAD", "$ELEVATION",
             "$PELEVATION", "$THICKNESS", "$CHAMFERA", "$CHAMFERB", "$PDSIZE", "$PLINEWID", "$USERR1", "$USERR2",
             "$USERR3", "$USERR4", "$USERR5"},
            " 40\n0.0\n");
        set({"$LTSCALE", "$DIMSCALE", "$DIMLFAC", "$DIMTFAC"}, " 40\n1.0\n");
        set({"$TEXTSIZE", "$SKETCHINC"}, " 40\n0.1\n");
        set({"$TRACEWID"}, " 40\n0.05\n");
        set({"$DIMASZ", "$DIMEXE", "$DIMTXT"}, " 40\n0.18\n");
        set({"$DIMEXO"}, " 40\n0.0625\n");
        set({"$DIMDLI"}, " 40\n0.38\n");
        set({"$DIMCEN", "$DIMGAP"}, " 40\n0.09\n");
        set({"$DIMALTF"}, " 40\n25.4\n");
        set({"$TDCREATE"}, " 40\n2453760.4257295141\n");
        set({"$TDUPDATE"}, " 40\n2453760.4528134032\n");
        set({"$TDINDWG", "$TDUSRTIMER"}, " 40\n0.0146052199\n");
        set({"$ANGBASE"}, " 50\n0.0\n");
        set({"$CECOLOR"}, " 62\n   256\n");
        set({"$TEXTSTYLE"}, "  7\nSTANDARD\n");
        set({"$CELTYPE"}, "  6\nBYLAYER\n");
        set({"$DIMSTYLE"}, "  2\nSTANDARD\n");
        set({"$UCSNAME", "$PUCSNAME"}, "  2\n   \n");
        set({"$DIMBLK", "$DIMAPOST", "$DIMBLK1", "$DIMBLK2"}, "  1\n     \n");
        set({"$DIMPOST"}, "  1\n \n");
        set({"$MENU"}, "  1\n.\n");
        return v;
    }();
    return values;
}

// The order in which the variables are written. The map cannot supply it, since std::map iterates
// by key and would put $ANGBASE right after $ACADVER. A name added here needs a value in
// FixedHeaderValues or its own branch in WriteSectionDrawing: at() throws std::out_of_range
// otherwise, which the catch in WriteSectionDxf does not handle.
const char* const kHeaderOrder[] = {
    "$ACADVER",   "$INSBASE",   "$EXTMIN",   "$EXTMAX",    "$LIMMIN",    "$LIMMAX",    "$ORTHOMODE", "$REGENMODE",
    "$FILLMODE",  "$QTEXTMODE", "$MIRRTEXT", "$DRAGMODE",  "$LTSCALE",   "$OSMODE",    "$ATTMODE",   "$TEXTSIZE",
    "$TRACEWID",  "$TEXTSTYLE", "$CELTYPE",  "$CECOLOR",   "$DIMSCALE",  "$DIMASZ",    "$DIMEXO",    "$DIMDLI",
    "$DIMRND",    "$DIMDLE",    "$DIMEXE",   "$DIMTP",     "$DIMTM",     "$DIMTXT",    "$DIMCEN",    "$DIMTSZ",
    "$DIMTOL",    "$DIMLIM",    "$DIMTIH",   "$DIMTOH",    "$DIMSE1",    "$DIMSE2",    "$DIMTAD",    "$DIMZIN",
    "$DIMBLK",    "$DIMASO",    "$DIMSHO",   "$DIMPOST",   "$DIMAPOST",  "$DIMALT",    "$DIMALTD",   "$DIMALTF",
    "$DIMLFAC",   "$DIMTOFL",   "$DIMTVP",   "$DIMTIX",    "$DIMSOXD",   "$DIMSAH",    "$DIMBLK1",   "$DIMBLK2",
    "$DIMSTYLE",  "$DIMCLRD",   "$DIMCLRE",  "$DIMCLRT",   "$DIMTFAC",   "$DIMGAP",    "$LUNITS",    "$LUPREC",
    "$SKETCHINC", "$FILLETRAD", "$AUNITS",   "$AUPREC",    "$MENU",      "$ELEVATION", "$PELEVATION", "$THICKNESS",
    "$LIMCHECK",  "$BLIPMODE",  "$CHAMFERA", "$CHAMFERB",  "$SKPOLY",    "$TDCREATE",  "$TDUPDATE",  "$TDINDWG",
    "$TDUSRTIMER", "$USRTIMER", "$ANGBASE",  "$ANGDIR",    "$PDMODE",    "$PDSIZE",    "$PLINEWID",  "$COORDS",
    "$SPLFRAME",  "$SPLINETYPE", "$SPLINESEGS", "$ATTDIA", "$ATTREQ",    "$HANDLING",  "$SURFTAB1",  "$SURFTAB2",
    "$SURFTYPE",  "$SURFU",     "$SURFV",    "$UCSNAME",   "$UCSORG",    "$UCSXDIR",   "$UCSYDIR",   "$PUCSNAME",
    "$PUCSORG",   "$PUCSXDIR",  "$PUCSYDIR", "$USERI1",    "$USERI2",    "$USERI3",    "$USERI4",    "$USERI5",
    "$USERR1",    "$USERR2",    "$USERR3",   "$USERR4",    "$USERR5",    "$WORLDVIEW", "$SHADEDGE",  "$SHADEDIF",
    "$TILEMODE",  "$MAXACTVP",  "$PLIMCHECK", "$PEXTMIN",  "$PEXTMAX",   "$PLIMMIN",   "$PLIMMAX",   "$UNITMODE",
    "$VISRETAIN", "$PLINEGEN",  "$PSLTSCALE"};

// The format must hold exactly two floating-point conversions, since nothing tests it. With %lf a
// value gets six decimals, so 12.5 becomes 12.500000.
CString Formatted(const char* format, double a, double b)
{
    CString text;
    text.Format(format, a, b);
    return text;
}

} // namespace

// Opens the path handed out by the ReplacingFile, not the path argument, and lets Commit decide
// the result once the file has been opened.
bool SK_LayerOutput::WriteSectionDxf(const SK_InverseNestedSection& section, const CString& path,
                                     const CStringArray& labelLines, int sectionNumber, bool sectionLabel,
                                     const Transform& topFrame, const Transform& nextTFrame, bool transition,
                                     double bevelA_, double bevelB_, double bevelC_, double bevelD_,
                                     double bevelClearance)
{
    // The outline loop in WriteSectionDrawing reads section[0] even when the size is zero, so an
    // empty section has to be turned away here.
    if (section.GetSize() == 0 || !ok)
        return false;
    platform::ReplacingFile written(path);
    CStdioFile file;
    // An empty path counts as a failure just like an Open that fails. Both leave without calling
    // Commit.
    if (written.GetPath().IsEmpty() ||
        !file.Open(written.GetPath(), CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return false;
    try {
        WriteSectionDrawing(file, section, labelLines, sectionNumber, sectionLabel, topFrame, nextTFrame, transition,
                            bevelA_, bevelB_, bevelC_, bevelD_, bevelClearance);
        // Close stands inside the try so that a CFileException raised while closing is handled
        // like one raised while writing.
        file.Close();
    } catch (const CFileException& failure) {
        // The file is given up first and the failure is then recorded in the ReplacingFile.
        // Control still goes on to Commit, whose result is returned.
        file.Abort();
        written.Fail(failure);
    }
    return written.Commit();
}

// DXF text consists of line pairs, a group code and then its value. Most strings here end with a
// code whose value opens the next string, so none can be moved, dropped or split without checking
// both neighbours. There is no status to return: a CFileException raised on the way goes up to
// WriteSectionDxf.
void SK_LayerOutput::WriteSectionDrawing(CStdioFile& file, const SK_InverseNestedSection& section,
                                         const CStringArray& labelLines, int sectionNumber, bool sectionLabel,
                                         const Transform& topFrame, const Transform& nextTFrame, bool transition,
                                         double bevelA_, double bevelB_, double bevelC_, double bevelD_,
                                         double bevelClearance)
{
    DxfWriter dxf{file};
    // These extents cover the outline alone. Backing bars that reach beyond the edge by their
    // overhang do not widen them.
    const double minX = OutlineMinX(section), maxX = OutlineMaxX(section);
    const double minY = OutlineMinY(section), maxY = OutlineMaxY(section);

    // HEADER
    dxf.Put("0\nSECTION\n2\nHEADER\n9\n");
    const int variables = int(sizeof kHeaderOrder / sizeof kHeaderOrder[0]);
    for (int v = 0; v < variables; ++v) {
        const std::string name = kHeaderOrder[v];
        dxf.Put((name + "\n").c_str());
        // The extents are the two variables that depend on the section. For an outline from (0, 0)
        // to (120, 80), $EXTMAX gets 120.000000 and 80.000000, with z fixed at 0.0.
        if (name == "$EXTMIN")
            dxf.Put(Formatted(" 10\n%lf\n 20\n%lf\n 30\n0.0\n", minX, minY));
        else if (name == "$EXTMAX")
            dxf.Put(Formatted(" 10\n%lf\n 20\n%lf\n 30\n0.0\n", maxX, maxY));
        else
            dxf.Put(FixedHeaderValues().at(name).c_str());
        // Code 9 announces another variable name. After the last variable code 0 is written
        // instead, and the ENDSEC below the loop is its value.
        dxf.Put(v + 1 < variables ? "  9\n" : " 0\n");
    }
    dxf.Put("ENDSEC\n  0\n");

    // TABLES
    dxf.Put("SECTION\n  2\n");
    dxf.Put("TABLES\n  0\n");
    // A table is TABLE, its name under code 2, a number under code 70, the entries, each opened by
    // code 0, and ENDTAB. VPORT therefore appears twice: first as the table's name, then as the
    // type of its entry.
    dxf.Put("TABLE\n  2\n");
    dxf.Put("VPORT\n 70\n     1\n 0\n");
    dxf.Put("VPORT\n  2\n");
    dxf.Put("*ACTIVE\n 70\n     0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n1.0\n 12\n-0.1509519999999984\n");
    dxf.Put(" 22\n2.095675999999997\n13\n0.0\n23\n0.0\n14\n0.5\n24\n0.5\n15\n0.5\n25\n0.5\n16\n0.0\n26\n0.0\n36\n1.0\n"
            "17\n0.0\n");
    dxf.Put("27\n0.0\n37\n0.0\n40\n42.405616716084808\n41\n1.732758620689655\n42\n50.0\n");
    dxf.Put("43\n0.0\n44\n0.0\n50\n0.0\n51\n0.0\n71\n0\n72\n1000\n73\n1\n74\n3\n75\n0\n");
    dxf.Put("76\n0\n77\n0\n78\n0\n0\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("TABLE\n  2\n");
    dxf.Put("LTYPE\n 70\n     1\n 0\n");
    // The layer entries below name CONTINUOUS as their line type, so it is defined ahead of them.
    dxf.Put("LTYPE\n  2\n");
    dxf.Put("CONTINUOUS\n 70\n     0\n 3\n");
    dxf.Put("Solid line\n 72\n    65\n 73\n     0\n 40\n0.0\n  0\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("TABLE\n  2\n");
    dxf.Put("LAYER\n 70\n     4\n 0\n");
    // Layer 0 is the one that the two blocks further down refer to under code 8.
    dxf.Put("LAYER\n  2\n0\n 70\n     0\n 62\n     7\n   6\n");
    dxf.Put("CONTINUOUS\n  0\n");
    // Every further entry: its head, the fragment with its name and colour, its line type.
    const auto layer = [&dxf](const CString& fragment) {
        // The fragment has to end with code 6, because CONTINUOUS is written as its value. The
        // closing code 0 then opens either the next LAYER or the ENDTAB.
        dxf.Put("LAYER\n  2\n");
        dxf.Put(fragment);
        dxf.Put("CONTINUOUS\n  0\n");
    };
    // The fragment must contain one %s and no other conversion, as the name is the sole argument.
    const auto named = [](const char* fragment, const CString& name) {
        CString text;
        text.Format(fragment, name.GetString());
        return text;
    };
    layer(named("%s\n 70\n     0\n 62\n    12\n  6\n", "PERIMETER_0P000"));
    // One positive gap is enough for both layers: a gap of 3 in one direction and 0 in the other
    // still yields two entries.
    if (perimeterGapsEnabled && (perimeterGapX > 0 || perimeterGapY > 0)) {
        layer(named("%s\n 70\n     0\n 62\n    3\n  6\n", PerimeterGapLayerName(false)));
        layer(named("%s\n 70\n     0\n 62\n    3\n  6\n", PerimeterGapLayerName(true)));
    }
    // The count decides whether the entry exists, while the width only shapes its name.
    if (expansionGapCountX > 0)
        layer(named("%s\n 70\n     0\n 62\n    3\n  6\n", "GAP_" + FormatThicknessLabel(expansionGapWidthX)));
    if (expansionGapCountY > 0)
        layer(named("%s\n 70\n     0\n 62\n    3\n  6\n", "GAP_" + FormatThicknessLabel(expansionGapWidthY)));
    layer("NAIL_HOLES\n 70\n     0\n 62\n    2\n  6\n");
    layer("STUD_HOLES\n 70\n     0\n 62\n    40\n  6\n");
    layer("STUD_CHANNELS\n 70\n     0\n 62\n    40\n  6\n");
    layer("WASHERS_DRILL_THROUGH\n 70\n     0\n 62\n    132\n  6\n");
    layer("WASHERS_PILOT\n 70\n     0\n 62\n    200\n  6\n");
    layer("LAP_POINT_1\n 70\n     0\n 62\n    4\n  6\n");
    layer("LAP_POINT_2\n 70\n     0\n 62\n    4\n  6\n");
    layer("LAP_POINT_3\n 70\n     0\n 62\n    4\n  6\n");
    // Index 0 to 3 means side A to D in both arrays. The bevels array also goes to
    // WriteSectionEntities, so its order matters beyond this table.
    const double bevels[4] = {bevelA_, bevelB_, bevelC_, bevelD_};
    const bool bars[4] = {backingBarA, backingBarB, backingBarC, backingBarD};
    const char* sides = "ABCD";
    // Widths of 6, 0, 6, 0 give BEVEL_A and BEVEL_C. WriteEdgeEntities also asks that the side
    // lies on the perimeter, so a listed layer may stay without entities in this section.
    for (int s = 0; s < 4; ++s)
        if (bevels[s] > 0)
            layer(named("%s\n 70\n     0\n 62\n    6\n  6\n", CString("BEVEL_") + sides[s]));
    // The name must match the one WriteEdgeEntities builds from the same prefix and letter, or its
    // polylines would refer to a layer that is not in the table.
    for (int s = 0; s < 4; ++s)
        if (bars[s])
            layer(named("%s\n 70\n     0\n 62\n    134\n  6\n", CString("BACKING_BAR_") + sides[s]));
    layer("LABELS2\n 70\n     0\n 62\n    5\n  6\n");
    layer("LABELS\n 70\n     0\n 62\n    5\n  6\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("TABLE\n  2\n");
    dxf.Put("STYLE\n 70\n     1\n 0\n");
    dxf.Put("STYLE\n  2\n");
    dxf.Put("STANDARD\n 70\n     0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n 71\n     0\n 42\n1.1733466795444849\n  3\n");
    // The empty line is the value of code 4. Without it a reader would take the following 0 as
    // that value, and the pairs after it would be shifted by one line.
    dxf.Put("txt\n  4\n\n  0\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("TABLE\n  2\n");
    // VIEW and UCS have no entries: they state 0 under code 70 and go straight on to ENDTAB.
    dxf.Put("VIEW\n 70\n     0\n 0\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("TABLE\n  2\n");
    dxf.Put("UCS\n 70\n     0\n 0\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("TABLE\n  2\n");
    dxf.Put("APPID\n 70\n     1\n 0\n");
    dxf.Put("APPID\n  2\n");
    dxf.Put("ACAD\n 70\n     0\n 0\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("TABLE\n  2\n");
    dxf.Put("DIMSTYLE\n 70\n     1\n 0\n");
    dxf.Put("DIMSTYLE\n  2\n");
    // The empty lines after codes 3 to 7 are their values and have to stay, as in the text style
    // above. STANDARD is the name that $DIMSTYLE gives in the header.
    dxf.Put("STANDARD\n 70\n     0\n  3\n\n  4\n\n  5\n\n  6\n\n  7\n\n 40\n1.0\n 41\n0.18\n 42\n0.0625\n 43\n0.38\n"
            " 44\n0.18\n 45\n0.0\n 46\n0.0\n");
    dxf.Put("47\n0.0\n48\n0.0\n140\n0.18\n141\n0.09\n142\n0.0\n143\n25.4\n144\n1.0\n145\n0.0\n146\n1.0\n");
    dxf.Put("147\n0.09\n71\n0\n72\n0\n73\n1\n74\n1\n75\n0\n76\n0\n77\n0\n78\n0\n");
    dxf.Put("170\n0\n171\n2\n172\n0\n173\n0\n174\n0\n175\n0\n176\n0\n177\n0\n178\n0\n0\n");
    dxf.Put("ENDTAB\n  0\n");
    dxf.Put("ENDSEC\n  0\n");

    // BLOCKS
    dxf.Put("SECTION\n  2\n");
    dxf.Put("BLOCKS\n  0\n");
    // Both blocks are empty, with ENDBLK directly after the block's head. Code 67 with the value 1
    // marks the second as paper space.
    dxf.Put("BLOCK\n  8\n0\n 2\n");
    dxf.Put("$MODEL_SPACE\n 70\n     0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 3\n");
    dxf.Put("$MODEL_SPACE\n  1\n\n  0\n");
    dxf.Put("ENDBLK\n  5\n9\n  8\n0\n  0\n");
    dxf.Put("BLOCK\n 67\n     1\n   8\n0\n  2\n");
    dxf.Put("$PAPER_SPACE\n 70\n     0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 3\n");
    dxf.Put("$PAPER_SPACE\n  1\n\n  0\n");
    dxf.Put("ENDBLK\n  5\nE\n 67\n     1\n   8\n0\n  0\n");
    dxf.Put("ENDSEC\n  0\n");

    // ENTITIES: the section outline, closed, its first vertex repeated at the end.
    dxf.handle = 60;
    // This polyline has the fixed handle 27, and the block ends have 9 and E, all hexadecimal. The
    // counter starts at decimal 60, which Head writes as 3C, so counted handles stay clear of
    // them.
    dxf.Put("SECTION\n2\nENTITIES\n  0\nPOLYLINE\n  5\n27\n  8\n");
    CString outline;
    outline.Format("%s\n66\n    1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n    1\n  0\n", "PERIMETER_0P000");
    dxf.Put(outline);
    // Runs one step past the last corner and wraps to index 0. Four corners give the order 0, 1,
    // 2, 3, 0 with handles 3C to 40, and SEQEND then gets 41.
    for (INT_PTR i = 0; i <= section.GetSize(); ++i) {
        const Vector& p = section[i < section.GetSize() ? i : 0];
        dxf.Head("VERTEX\n  5\n%X\n  8\n");
        dxf.Put(Formatted("PERIMETER_0P000\n 10\n%lf\n 20\n%lf\n 30\n0.0\n  0\n", p.x, p.y));
    }
    dxf.Head("SEQEND\n  5\n%X\n  8\n");
    dxf.Put("PERIMETER_0P000\n  0\n");
    CString outlineName;
    // The layer is counted from one in the name while sectionNumber is used as passed: layerIndex
    // 0 and section 3 give Layer1_Section3_Perimeter.
    outlineName.Format("Layer%d_Section%d_Perimeter", layerIndex + 1, sectionNumber);
    // Writing the drawing also shows the outline in the job, before the outcome of the file is
    // known.
    PublishPlane(section, false, outlineName, useOutputCollection ? outputCollection : CString("Strakel Perimeters"));
    // The same writer is passed on, so handles continue from the outline's count. The text written
    // last must end with code 0, since ENDSEC below is its value.
    WriteSectionEntities(dxf, section, labelLines, sectionNumber, sectionLabel, topFrame, nextTFrame, transition,
                         bevels, bevelClearance);

    dxf.Put("ENDSEC\n  0\nEOF\n");
}

void SK_LayerOutput::DxfWriter::Put(const char* text)
{
    // Line ends are stored as CR LF.
    std::string converted;
    // A CR goes in ahead of each LF, so callers pass plain LF line ends.
    for (const char* c = text; *c; ++c) {
        if (*c == '\n')
            converted += '\r';
        converted += *c;
    }
    file.WriteString(converted.c_str());
}

void SK_LayerOutput::DxfWriter::Head(const char* format)
{
    // The format must hold one integer conversion. The counter moves on with each call, so no two
    // records written through Head with the same writer share a handle unless handle is set back.
    CString head;
    head.Format(format, handle++);
    Put(head);
}

