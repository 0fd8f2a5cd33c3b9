// Decoding of a markup tessellation: a stream of 32-bit codes, a pool of doubles and a list of texts
// become the drawing items of an annotation.
#include "cad/pdf3d/A3DTexts.h"
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "gdt/PRCMarkupItem.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

#include <string>

namespace {

// Flags in the head code of a record. The matrix bit is tested first, so a head with both bits set
// is read as a matrix, and a head with neither is a polyline.
constexpr uint32_t kMatrixBit = 1u << 27;
constexpr uint32_t kExtraDataBit = 1u << 26;

// Kinds that the decoder treats specially, taken from bits 21 to 25 of the head. A head of
// 0x5C00000 has the extra-data bit set; shifted right by 21 it is 46, whose low five bits are 14,
// so Text. Other kinds produce no item and are stepped over by their counts.
enum ExtraData : uint32_t { FaceView = 6, FrameDraw = 7, FixedSize = 8, Color = 11, Font = 13, Text = 14 };

// The log line of an extra-data kind (the prefix its argument); none for the kinds without one.
const char* ExtraDataLine(uint32_t kind)
{
    // The position in the table is the kind, so the null entries for 4 and 5 must stay to keep the
    // later lines in place. The caller uses an entry as a format string with one argument, so each
    // needs exactly one %s.
    static const char* const lines[] = {"%smarkup extra data type: kA3DMarkupPatternMask",
                                        "%smarkup extra data type: kA3DMarkupPictureMask",
                                        "%smarkup extra data type: kA3DMarkupTrianglesMask",
                                        "%smarkup extra data type: kA3DMarkupQuadsMask",
                                        nullptr,
                                        nullptr,
                                        "%smarkup extra data type: kA3DMarkupFaceViewMask",
                                        "%smarkup extra data type: kA3DMarkupFrameDrawMask",
                                        "%smarkup extra data type: kA3DMarkupFixedSizeMask",
                                        "%smarkup extra data type: kA3DMarkupSymbolMask",
                                        "%smarkup extra data type: kA3DMarkupCylinderMask",
                                        "%smarkup extra data type: kA3DMarkupColorMask",
                                        "%smarkup extra data type: kA3DMarkupLineStippleMask",
                                        "%smarkup extra data type: kA3DMarkupFontMask",
                                        "%smarkup extra data type: kA3DMarkupTextMask",
                                        "%smarkup extra data type: kA3DMarkupPointsMask",
                                        "%smarkup extra data type: kA3DMarkupPolygonMask",
                                        "%smarkup extra data type: kA3DMarkupLineWidthMask"};
    // The five-bit kind can reach 31 but the table ends at 17, so larger kinds must be caught
    // before indexing.
    return kind < sizeof lines / sizeof lines[0] ? lines[kind] : nullptr;
}

// The text with every character outside printable ASCII written as its code.
CString Printable(const std::u32string& text)
{
    CString shown;
    for (char32_t c : text) {
        // A line feed becomes [0xa] and a code point of 0xE9 becomes [0xe9], so a text with line
        // breaks still takes one line in the log.
        if (c < 32 || c > 126) {
            CString code;
            code.Format("[0x%x]", unsigned(c));
            shown += code;
        } else {
            shown += char(c);
        }
    }
    return shown;
}

// The code points of a UTF-8 text (a malformed byte stands for itself).
std::u32string CodePoints(const char* utf8)
{
    std::u32string points;
    // A null pointer gives an empty result, which lets the caller pass a text entry without
    // testing it first.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); p && *p;) {
        char32_t c = *p;
        // The lead byte tells how many continuation bytes follow. A stray continuation byte is
        // below 0xC0, gets 0 and is taken as it stands.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) {
            // Keeps the payload bits of the lead byte: five, four or three of them for one, two or
            // three continuation bytes. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
            c &= 0x3F >> extra;
            int i = 1;
            // The terminating zero fails the continuation test, so a sequence cut off by the end
            // of the text stops there and nothing beyond it is read.
            for (; i <= extra && (p[i] & 0xC0) == 0x80; ++i)
                c = (c << 6) | (p[i] & 0x3F);
            // On a broken sequence the partial value is dropped and just the lead byte is
            // consumed, so the bytes after it are looked at afresh.
            if (i <= extra) {
                c = *p;
                extra = 0;
            }
        }
        points.push_back(c);
        p += extra + 1;
    }
    return points;
}

} // namespace

// Walks two streams side by side: c is the position in the codes and d in the doubles. A record is
// a head code, a count of doubles and its inner codes, while its doubles lie at d. Failed queries
// return 0 with the error set; a damaged stream returns 1.
int APEXWrapper::ReadMarkupTessellation(const A3DEntity* tessellation, const A3DEntity*, double scale,
                                        const CString& prefix, CString& error, BKWObArray<PRCMarkupItem>& list)
{
    ProcessWaitingMessages();
    const CString P = prefix + "|||";
    CTDoc* document = GetCurrentDoc();
    auto base = A3DRecord<A3DTessBaseData>();
    A3DStatus status = A3DApi.A3DTessBaseGet(tessellation, &base);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query tessellation base", status, 4748);
        return 0;
    }
    APEXEntityDataHolder baseHolder(A3DApi.A3DTessBaseGet, &base);
    m_textLog.Info("%sIsCalculated: %s", P.GetString(), A3DBoolText(base.m_bIsCalculated));
    m_textLog.Info("%s%d coords", P.GetString(), base.m_uiCoordSize);
    auto markup = A3DRecord<A3DTessMarkupData>();
    status = A3DApi.A3DTessMarkupGet(tessellation, &markup);
    if (status != A3D_SUCCESS) {
        CallFailed(error, "unable to query tessellation markup data", status, 4763);
        return 0;
    }
    // The codes and texts are read through pointers in this record until the method ends, so the
    // holder has to stay in scope that long, like the one for the base data.
    APEXEntityDataHolder markupHolder(A3DApi.A3DTessMarkupGet, &markup);
    m_textLog.Info("%smarkup flags: %s", P.GetString(), A3DMarkupFlagsText(markup.m_cBehaviour).GetString());
    m_textLog.Info("%smarkup label: %s", P.GetString(), markup.m_pcLabel ? markup.m_pcLabel : "");
    m_textLog.Info("%s%d codes", P.GetString(), markup.m_uiCodesSize);
    CString codes;
    for (uint32_t i = 0; i < markup.m_uiCodesSize; ++i) {
        CString code;
        code.Format(i ? ",%d" : "%d", int(markup.m_puiCodes[i]));
        codes += code;
    }
    m_textLog.Info("%scodes: %s", P.GetString(), codes.GetString());
    m_textLog.Info("%scode interpretation follows", P.GetString());

    const uint32_t codeCount = markup.m_uiCodesSize;
    const uint32_t doubleCount = base.m_uiCoordSize;
    const uint32_t* code = markup.m_puiCodes;
    const double* coords = base.m_pdCoords;
    // A stream whose counts point past the record ends the decoding there.
    auto damaged = [&](int entity) {
        m_textLog.Info("%sERROR: markup entity %d points outside the tessellation; decoding ends", P.GetString(),
                       entity);
        // The result is 1 because ImportRepresentationItem gives up the whole item on 0. Items
        // decoded before the damage stay in the list.
        return 1;
    };
    // 64-bit positions: counts near the 32-bit limit cannot wrap past the checks below.
    uint64_t c = 0, d = 0;
    for (int k = 0; c < codeCount; ++k) {
        const CString Q = P + "|||";
        m_textLog.Info("%sentity %d", P.GetString(), k);
        // A record needs at least its two leading codes; a single code left at the end counts as
        // damage.
        if (c + 1 >= codeCount)
            return damaged(k);
        const uint32_t head = code[c];
        // The low 20 bits count the inner codes. Both counts may be overridden below, and the step
        // at the end of the loop uses the overridden values.
        uint32_t n = head & 0xFFFFF;
        uint32_t m = code[c + 1];
        m_textLog.Info("%snum inner codes: %d", Q.GetString(), n);
        m_textLog.Info("%snum doubles: %d", Q.GetString(), m);
        m_textLog.Info("%snum texts: %d", Q.GetString(), markup.m_uiTextsSize);
        // Tests that inner code i lies within the whole stream, not within the record's own count.
        // A test for index 1 therefore covers index 0 too.
        auto inner = [&](uint64_t i) { return c + 2 + i < codeCount; };
        if (head & kMatrixBit) {
            m_textLog.Info("%smarkup entity type: matrix", Q.GetString());
            // A matrix record with doubles opens a transform, and one without any closes it. The
            // opening form takes 16 doubles and no inner codes, whatever its counts say.
            if (m > 0) {
                m_textLog.Info("%soverride: numInnerCodes -> 0, numDoubles -> 16", Q.GetString());
                n = 0;
                m = 16;
                if (d + 16 > doubleCount)
                    return damaged(k);
                double matrix[4][4];
                // The doubles come column by column: those at offsets 12, 13 and 14 land in the
                // last column of rows 0 to 2, which is the translation.
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i)
                        matrix[i][j] = coords[d + 4 * j + i];
                m_textLog.Info("%smatrix: ( %f %f %f %f ) ( %f %f %f %f ) ( %f %f %f %f ) ( %f %f %f %f )",
                               Q.GetString(), matrix[0][0], matrix[0][1], matrix[0][2], matrix[0][3], matrix[1][0],
                               matrix[1][1], matrix[1][2], matrix[1][3], matrix[2][0], matrix[2][1], matrix[2][2],
                               matrix[2][3], matrix[3][0], matrix[3][1], matrix[3][2], matrix[3][3]);
                Transform transform(matrix);
                transform.Normalize();
                transform.Get(matrix);
                // Scaling touches the translation column alone, after the normalization, so the
                // rotation part stays free of the length unit. An entry of 10 at a scale of 25.4
                // becomes 254.
                for (int i = 0; i < 3; ++i)
                    matrix[i][3] *= scale;
                auto* item = new PRCMarkupMatrix;
                item->m_matrix.Set(matrix);
                Vector translation, rotation;
                item->m_matrix.GetTranslationRotation(translation, rotation);
                m_textLog.Info("%stranslation: %f, %f, %f", Q.GetString(), translation.x, translation.y, translation.z);
                m_textLog.Info("%srotation: %f, %f, %f", Q.GetString(), rotation.x, rotation.y, rotation.z);
                list.Add(item);
            } else {
                list.Add(new PRCMarkupMatrixEnd);
            }
        } else if (head & kExtraDataBit) {
            const uint32_t kind = (head >> 21) & 0x1F;
            m_textLog.Info("%smarkup entity type: extra data", Q.GetString());
            if (const char* line = ExtraDataLine(kind))
                m_textLog.Info(line, Q.GetString());
            // No doubles are read for these kinds, so there is no range check here. If the step
            // carries d past the end, the next record that reads doubles reports it.
            if (kind == FaceView || kind == FrameDraw || kind == FixedSize) {
                if (m > 0) {
                    m_textLog.Info("%soverride: numInnerCodes -> 0, numDoubles -> 3", Q.GetString());
                    n = 0;
                    m = 3;
                }
            } else if (kind == Color) {
                if (!inner(0))
                    return damaged(k);
                auto rgb = A3DRecord<A3DGraphRgbColorData>();
                // The inner code is an index into the toolkit's global colour data. A failed
                // lookup is logged and costs just this item; decoding goes on with the next
                // record.
                if (A3DApi.A3DGlobalGetGraphRgbColorData(code[c + 2], &rgb) != A3D_SUCCESS) {
                    m_textLog.Info("%sERROR: unable to retrieve color info", Q.GetString());
                } else {
                    // Truncates to a channel value: 1.0 gives 255 and 0.5 gives 127. The mask
                    // keeps a channel from spilling into its neighbour. Red 1.0, green 0.5 and
                    // blue 0 make 255 + 256 * 127 = 32767.
                    auto byte = [](double v) { return int(v * 255.0) & 0xFF; };
                    auto* item = new PRCMarkupColor;
                    item->m_color = COLORREF(byte(rgb.m_dRed) + 256 * byte(rgb.m_dGreen) + 65536 * byte(rgb.m_dBlue));
                    m_textLog.Info("%scolor value: R=%d, G=%d, B=%d", Q.GetString(), byte(rgb.m_dRed),
                                   byte(rgb.m_dGreen), byte(rgb.m_dBlue));
                    list.Add(item);
                }
            } else if (kind == Font) {
                if (!inner(1))
                    return damaged(k);
                auto key = A3DRecord<A3DFontKeyData>();
                // The first inner code is the family index and the second packs the rest: style in
                // bits 24 to 31, size in 12 to 23, attributes in 0 to 7. So 0x02005003 means style
                // 2, size index 5, attributes 3.
                key.m_iFontFamilyIndex = int32_t(code[c + 2]);
                key.m_iFontStyleIndex = int32_t((code[c + 3] >> 24) & 0xFF);
                key.m_iFontSizeIndex = int32_t((code[c + 3] >> 12) & 0xFFF);
                key.m_cAttributes = uint8_t(code[c + 3] & 0xFF);
                auto font = A3DRecord<A3DFontData>();
                if (A3DApi.A3DGlobalFontKeyGet(&key, &font) != A3D_SUCCESS) {
                    m_textLog.Info("%sERROR: unable to retrieve font info", Q.GetString());
                } else {
                    const uint32_t style = font.m_cAttributes;
                    m_textLog.Info("%sfont info: family=\"%s\", charset=%s, size=%d, style=%s", Q.GetString(),
                                   font.m_pcFamilyName ? font.m_pcFamilyName : "",
                                   A3DCharsetText(font.m_eCharset).GetString(), font.m_uiSize,
                                   A3DFontStyleText(style).GetString());
                    auto* item = new PRCMarkupFont;
                    item->m_familyName = font.m_pcFamilyName ? font.m_pcFamilyName : "";
                    item->m_size = int(font.m_uiSize);
                    // Bits 1 to 7 of the style byte, then bit 7 once more.
                    static constexpr int kStyleBits[PRCMarkupFont::kStyleFlags] = {1, 2, 3, 4, 5, 6, 7, 7};
                    // Bit 0 of the style has no flag. A style of 0x82 has bits 1 and 7 set and
                    // turns on flags 0, 6 and 7.
                    for (int flag = 0; flag < PRCMarkupFont::kStyleFlags; ++flag)
                        item->m_styleFlags[flag] = (style & (1u << kStyleBits[flag])) ? 1 : 0;
                    list.Add(item);
                }
            } else if (kind == Text) {
                // Checks the inner code, the text index it holds and the two doubles before the
                // item is allocated, so leaving here leaks nothing.
                if (!inner(0) || code[c + 2] >= markup.m_uiTextsSize || d + 2 > doubleCount)
                    return damaged(k);
                const char* utf8 = markup.m_ppcTexts[code[c + 2]];
                m_textLog.Info("%stext: %s", Q.GetString(), Printable(CodePoints(utf8)).GetString());
                auto* item = new PRCMarkupText;
                item->m_text = utf8 ? utf8 : "";
                item->m_width = coords[d];
                item->m_height = coords[d + 1];
                // A fixed size of 0.2 times the document's factor: a factor of 25.4 gives 5.08,
                // and without a document it is 0.2.
                item->m_size = 0.2 * (document ? document->InchesToUnitsFactor() : 1.0);
                m_textLog.Info("%stext size: width=%f, height=%f", Q.GetString(), item->m_width, item->m_height);
                list.Add(item);
            }
        } else {
            m_textLog.Info("%smarkup entity type: polyline", Q.GetString());
            if (d + m > doubleCount)
                return damaged(k);
            auto* item = new PRCMarkupPolyline;
            // Takes whole triples, so leftover doubles are ignored: 7 doubles give two points.
            // With no doubles an empty polyline is still added.
            for (uint64_t i = d; i + 2 < d + m; i += 3)
                item->m_points.Add(new Vector(Vector(coords[i], coords[i + 1], coords[i + 2]) * scale));
            list.Add(item);
        }
        ProcessWaitingMessages();
        // Skips the record by its counts even when its kind was not decoded. At least the two
        // leading codes are consumed, so the loop comes to an end.
        c += n + 2;
        d += m;
    }
    return 1;
}
