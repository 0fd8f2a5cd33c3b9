#pragma once
// A file stored inside the job: its name, notes and its bytes, kept compressed.
#include "document/database/DatabaseItem.h"
#include "document/database/EmbeddedFileIndex.h"
#include "olmarek/CMemFileSer.h"
#include "olmarek/FileChangeEvent.h"
#include "platform/core/Arrays.h"

#include <vector>

class CollectionEmbeddedFiles;

class EmbeddedFile : public DatabaseItem
{
    DECLARE_SERIAL(EmbeddedFile)
public:
    EmbeddedFile() = default;
    EmbeddedFile(const EmbeddedFile& other);
    EmbeddedFile& operator=(const EmbeddedFile& other);
    // Ends the program that edits the opened copy first.
    ~EmbeddedFile() override;

    // Version byte 1, the name, the notes, then the compressed content as a memory-file record.
    void Serialize(CArchive& ar) override;

    // Keeps the file's bytes, compressed.
    void SetContent(const std::vector<BYTE>& bytes);
    // The file's bytes; throws the archive's exceptions when the stored content does not read back.
    std::vector<BYTE> GetContent() const;

    // Writes the bytes to a new file of this name in the temporary folder and opens it with the desktop's
    // program for its type. False (after telling the operator when the file could not be written) when
    // nothing was opened. The copy is watched from then on: every save of it is imported again, logged
    // and told once (ReimportChangedCopy). The program of the type's desktop entry is started directly and
    // tracked: when it ends the copy is imported a last time and deleted; with wait, Open returns then.
    // Without such an entry the desktop's opener (xdg-open) opens the copy, which stays watched; with
    // wait, Open returns once the opener has ended.
    bool Open(bool wait);
    // The opened copy, when it changed since it was last read, becomes the content again. An import
    // that fails is tried again at the next change.
    void ReimportChangedCopy();
    // The temporary copy being watched, empty when none is.
    CString GetWatchedCopy() const;
    // Writes the bytes to the path through a temporary file renamed into place, so a failed write
    // leaves an earlier file there untouched; false when the content or the file cannot be had.
    bool ExportToFile(const CString& path) const;

    // Reads the whole file at the path as the new content; the name stays. With sharedRead the file
    // may still be open for writing in another program. False when it cannot be read.
    bool ImportFromFile(const CString& path, bool sharedRead);
    // The bytes of the file at the path; false when it cannot be read.
    static bool ReadBytes(const CString& path, std::vector<BYTE>& bytes);
    // "collection::name".
    CString GetFullName() const;
    // The name made fit for a path.
    CString GetSafeName() const;
    // The file's node, last under the parent item's node, labelled with its name; nothing without a
    // job tree or when the file has its node already.
    virtual void InsertUnder(DatabaseItem* parent);
    // Whether the operator may rename, delete and export the file.
    virtual bool CanEdit() { return true; }
    // Exchanges this item with the one at the index of its list (nothing for -1 or its own index);
    // the tree is rebuilt in the new order.
    void MoveTo(int index);

    // The job tree's popup "File" and its commands.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // "Open": Open without waiting.
    void ToggleShow() override;
    int OnDoubleClick() override;
    void Rename() override;
    // "Re-Import": new content from a file the operator picks.
    void AddNew() override;
    // "Export": the content to a file the operator names.
    void AddWatchWindow() override;
    void Delete() override;
    // "Embedded Properties": the notes.
    void ShowProperties() override;
    void MoveToCollection() override;
    bool GetNotes(CStringArray& lines) override;
    void UpdateTreeLabel() override;
    bool IsHighlighted() override { return false; }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionEmbeddedFiles* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionEmbeddedFiles* list) { m_ownerList = list; }
    EmbeddedFileIndex GetIndex() const { return m_index; }
    void SetIndex(const EmbeddedFileIndex& index) { m_index = index; }
    CStringArray& GetNoteLines() { return m_notes; }

protected:
    // Watches the opened copy; its saves become the file's content again.
    class EmbeddedFileChangeEvent : public FileChangeEvent
    {
    public:
        explicit EmbeddedFileChangeEvent(EmbeddedFile& file) : m_file(file) {}

    protected:
        void OnFileChanged() override;
        // The last import of the copy, then the copy deleted.
        void OnTrackingEnded() override;

    private:
        EmbeddedFile& m_file;
    };

    // Starts watching the opened copy (instead of an earlier one), with the program that edits it when
    // given; false when it cannot be watched.
    bool WatchCopy(const CString& path);
    bool WatchCopy(const CString& path, platform::Process editor);
    void StopWatchingCopy();

    // Not copied: a copy of the item watches no file.
    EmbeddedFileChangeEvent m_watcher{*this};
    CString m_name;
    mutable CMemFileSer m_content;
    CStringArray m_notes;
    CollectionEmbeddedFiles* m_ownerList = nullptr;
    EmbeddedFileIndex m_index;
};
