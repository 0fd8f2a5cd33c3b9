#pragma once
// Reads points and other items from a text file or the clipboard by a predefined column layout
// and hands each to ProcessEntity. The whole source is read and checked, once, before the first item
// is handed on, so a source with a bad line gives no items at all, unless a subclass asks for the
// items as they are read; lines are read up to a bounded length, a file a block at a time.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "quillon/TextImportEntity.h"
#include "quillon/TextImportFormat.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TextImport : public CObject
{
    DECLARE_DYNAMIC(TextImport)
public:
    // Length units of the source.
    enum Units { Inches = 0, Metres = 1, Millimetres = 2, Centimetres = 3, Feet = 4 };
    static constexpr int kMaxLineLength = 4096;

    TextImport();
    ~TextImport() override;
    TextImport(const TextImport&) = delete;
    TextImport& operator=(const TextImport&) = delete;

    // The options dialog: format, unit, group name and the cloud and unique-name switches.
    // Nonzero when the operator confirms.
    virtual int ShowOptions();
    // Reads the source and calls ProcessEntity once per item in source order; nonzero on
    // success. On failure GetError says why; no item was handed on, or, delivering while reading,
    // the items before the bad line.
    virtual int ImportNow();
    // Builds the item of one entity.
    virtual int ProcessEntity(const TextImportEntity& entity);
    // Reads from the clipboard's text.
    virtual void SetClipboardDataSource();
    // Reads from the file.
    virtual void SetFileDataSource(const CString& path);
    // The next line of the source without its line end, valid until the next call; false at the end
    // of the source or when the line is too long or cannot be read (GetError then says so).
    virtual bool GetNewLine(std::string_view& line);

    // The current format; CInvalidArgException when the index lies outside the predefined list.
    const TextImportFormat& GetCurrentFormat() const;
    // Nonzero with the index of the predefined format of that name.
    int FindFormatByName(const CString& name, int& index) const;
    // The predefined formats the import offers, in their order.
    const std::vector<TextImportFormat>& GetPredefinedFormats() const { return TextImportFormat::Predefined(); }
    static double MetresPerUnit(int units);

    const CString& GetError() const { return m_strError; }

    CString m_strSourcePath;
    bool m_bClipboard = false;
    CString m_strObjectName;
    int m_nFormat = 0;
    int m_nUnits = Inches;
    bool m_bCloud = false;
    bool m_bUniqueName = false;
    int m_nEntities = 0;
    int m_nLines = 0;
    int m_nSkipped = 0;

protected:
    // Reads and checks every line of the source, keeping what its entities hold for ImportNow, and
    // counts lines, skipped lines and entities; false with GetError set at the first line that does
    // not fit the format.
    bool Check();

    // Set by a subclass that takes the items as they are read: ImportNow then reads the source once and
    // hands out the entities a chunk at a time as it goes, holding none beyond that chunk; a bad line
    // ends the reading after the entities before it, which the entity count then counts.
    bool m_bDeliverWhileReading = false;

private:
    class LineSource;
    // The fields of the entities read, in source order: the numbers of the format's numeric columns
    // as written, and the texts of its name columns end to end.
    struct Entities {
        // The numbers, each entity's together, in chunks of whole entities: growing never copies them.
        std::vector<std::unique_ptr<double[]>> chunks;
        size_t perEntity = 0; // numeric columns of the format
        size_t perChunk = 0;  // entities a chunk holds
        size_t kept = 0;      // entities whose numbers are kept
        std::string texts;
        std::vector<size_t> textEnds;
        // Empty, for entities of that many numbers.
        void Start(size_t numbers);
        // Room for the numbers of the next entity, kept by Keep.
        double* Room() { return roomLeft != 0 ? room : NewChunk(); }
        void Keep()
        {
            ++kept;
            if (perEntity != 0)
                room += perEntity, --roomLeft;
        }
        void Clear();
        // Empty again, keeping the first chunk's memory for the entities to come.
        void Rewind();
        // Whether the last chunk is used up.
        bool Full() const { return kept != 0 && roomLeft == 0; }

    private:
        double* NewChunk();
        double* room = nullptr; // where the next entity's numbers go
        size_t roomLeft = 0;    // entities the last chunk has room for
    };

    bool OpenSource();
    // Reads the source into m_entities; delivering, hands out each chunk of entities once it is full
    // and the last one when the reading ends, at the end of the source or at a line that does not fit.
    bool Scan(bool delivering);
    // Keeps the fields of a line that fits the format, read as they are found; false, keeping nothing,
    // for any other line, which ReadFields then tells about.
    bool ReadLine(const TextImportFormat& format, std::string_view line);
    // Keeps the fields of a line; false with the reason, keeping nothing.
    bool ReadFields(const TextImportFormat& format, const std::vector<std::string_view>& fields, CString& reason);
    // Keeps the numbers of the line at the start of `unread` when the format holds numbers only and
    // the line is whole there and plainly fits: numbers and separators, then its line end, within the
    // line limit. The bytes of the line with its end; 0, keeping nothing, for any other line, which
    // the line by line reading then deals with.
    size_t ReadNumberLine(const TextImportFormat& format, std::string_view unread);
    // Drops the texts of a line not kept.
    void DropTexts(size_t texts, size_t textEnds);
    // Hands the entities kept to ProcessEntity.
    void Deliver();

    std::unique_ptr<LineSource> m_source;
    Entities m_entities;
    CString m_strError;
    bool m_bChecked = false;
    int m_nCheckedFormat = -1; // the format the kept entities were read by
};
