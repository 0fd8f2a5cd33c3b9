#pragma once
// One measurement plan: its steps in order, its own copy of the command catalogue, its run state
// while it runs on the run panel, and its stored record (a plan file or a plan embedded in the job).
#include "olmarek/BKWObArray.h"
#include "olmarek/BKWProgress.h"
#include "plans/MPPendingFile.h"
#include "plans/MPStep.h"
#include "plans/PlanEnd.h"
#include "plans/catalogue/PlanCatalog.h"
#include "plans/variables/MPVariable.h"
#include "platform/core/CString.h"
#include "platform/ui/WinMessages.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CImageList;
class CTDoc;
class CTreeCtrl;
class DMeasPlan;
class DMPEditor;
class MPStepReferenceItem;
class EmbeddedFile;
class MPFunctTreeItem;
class MPResult;
class VXSdkInterface;
class VereRivoz;

// A plan's own variables by key; the plan owns them.
using MPVariableMap = std::map<std::string, std::unique_ptr<MPVariableBase>>;

// Message numbers of a run: the panel posts RunStep to itself; PlanEnd marks the end of the plan.
constexpr UINT WM_MP_RUN_STEP = 1066;
constexpr UINT WM_MP_PLAN_END = 1042;
// A new run panel posts it to itself once it is ready; an auto-started run starts then.
constexpr UINT WM_MP_INIT_RUN = 1047;

class MPWrapper : public CObject
{
    DECLARE_SERIAL(MPWrapper)
public:
    enum HaltMode { haltOnFailure = 0, haltOnFailureOrPartial = 1, neverHalt = 2 };

    MPWrapper();
    explicit MPWrapper(VXSdkInterface* sdk);
    MPWrapper(const MPWrapper&) = delete;
    MPWrapper& operator=(const MPWrapper&) = delete;
    ~MPWrapper() override;

    // Version byte 2, title, steps, password, saved-with version, origin number and texts.
    void Serialize(CArchive& ar) override;
    virtual int ProcessStepResult(const MPResult& result);
    virtual int ExecuteStep(MPStep* step);
    virtual bool LogStepResult(const MPResult& result, MPStep* step);
    virtual void BuildCatalog();

    void Reset();
    void Clear();
    void DeleteAllSteps();
    // The plan the SDK server runs its client's commands in.
    bool IsRemote() const { return m_sdk != nullptr; }
    void DeleteCatalog();
    int AddStep(MPStep* step);
    // Inserts at position and moves the references to the steps behind it along; the new count.
    int InsertStep(int position, MPStep* step);
    void RenumberSteps();
    int GetStepCount() const { return int(m_steps.GetSize()); }
    // Null for an index outside the steps.
    MPStep* GetStepAt(int index) const;
    bool IsValidArgumentReference(int step, int argument) const;
    // 0 to the step count: the count is the position after the last step.
    bool IsValidJumpTarget(int index) const { return index >= 0 && index <= GetStepCount(); }
    // The index of a step: 0 to the step count minus one.
    bool IsValidStepIndex(int index) const { return index >= 0 && index < GetStepCount(); }
    // The current step designates a step of the plan.
    bool IsCurrentStepValid() const { return IsValidStepIndex(m_currentStep); }

    // The embedded plan the plan was opened from; saving writes back into it.
    void SetEmbeddedSource(EmbeddedFile* source) { m_embeddedSource = source; }
    bool HasEmbeddedSource() const { return m_embeddedSource != nullptr; }
    EmbeddedFile* GetEmbeddedSource() const { return m_embeddedSource; }
    bool SaveToEmbeddedSource();
    // The embedded plan this plan came from is going: later saves go to a file.
    void ReleaseEmbeddedSource() { m_embeddedSource = nullptr; }
    // A subroutine: at least two steps, the first 1801 and the last 1802.
    bool IsSubroutine() const;
    // The embedded source forgets this plan; an open editor window is destroyed.
    void CloseWindows();
    bool HasParent() const { return m_parent != nullptr; }
    void OpenStepDocument(int stepIndex);

    // Catalogue: the program's shared one; a plan that changes its own gets a copy of its own first.
    int AddCommand(int id, const CString& name, int icon, int command, int parent, int version);
    // Adds an argument descriptor to the first node with the id; false when no node has it.
    bool AddArgument(int id, int typeCode, const CString& label, int output, MPArgReturn* defaultValue);
    void HideCommand(int id);
    bool IsOldStyleCommand(int id) const;
    // Visible commands only; names compared as the program compares names (without case).
    bool FindCommandById(int id, int& index) const;
    bool FindCommandByName(const CString& name, int& index) const;
    // The catalogue version of a command; -100 for an id the catalogue lacks.
    int GetCommandVersion(int id) const;
    // The catalogue image of a command (the editor's step icon); 0 for an id the catalogue lacks.
    int GetCommandImageIndex(int id) const;
    // The icons of the catalogue's nodes, each icon once; null before the catalogue is built.
    CImageList* GetCatalogImages() const { return m_catalog ? m_catalog->GetImages() : nullptr; }
    // Steps of these commands keep the arguments they were saved with, whatever their version.
    static bool KeepsSavedArguments(int commandId) { return commandId == 10010 || commandId == 10020; }
    // "Generate Word Function List": asks for a file and writes the whole catalogue into it as a Word
    // document, every category a heading and every command a sub-heading with a table of its
    // arguments (MPWrapperFunctionDocumentation.cpp). The plan is cleared.
    void WriteFunctionDocumentation();
    int GetCatalogSize() const { return int(CatalogNodes().size()); }
    const MPFunctTreeItem& GetCatalogNode(int index) const { return *CatalogNodes().at(size_t(index)); }
    // The item of the node in the tree the plan last filled; null when it shows none.
    void* GetCommandTreeHandle(int index) const;
    // The language's translation of the text when the language file holds one, else the text itself.
    static CString TranslateCommandName(const CString& text);
    void ClearCommandTreeHandles();
    // While the plan's editor is open: empties the tree and shows every visible node by its translated
    // name under its category, item data the node index; with a filter, only the commands whose names
    // match it, under the categories that hold any.
    void FillCommandTree(CTreeCtrl& tree, const CString& filter);
    // The same fill for a window of its own that shows the catalogue (the step debugger's search).
    void FillCatalogTree(CTreeCtrl& tree, const CString& filter);
    // Removes the categories left without children below item, depth first; false for a null item.
    bool PruneCommandTree(CTreeCtrl& tree, HTREEITEM item);

    // The instrument model names: base model rows in the first list, variant rows in the second.
    virtual void GetInstrumentTypeNames(CStringArray& models, CStringArray& variants) const;
    // The type code of an instrument model named as the instrument model list names it; 0 and false
    // for a model the list does not have.
    virtual bool FindInstrumentType(const CString& modelName, DWORD& typeCode) const;

    // Plan variables, by name with blanks removed and letters in upper case (MPWrapperVariables.cpp).
    // A sub-plan that shares its callers' variables looks in their maps first; when several hold the
    // name, the last in the list answers, and the own map only when none does.
    bool FindVariable(const CString& name, MPVariableBase*& variable) const;
    // False, and nothing entered, for a name without any character but blanks.
    bool AddVariable(std::unique_ptr<MPVariableBase> variable);
    // Removes from the own map first, else from the first shared map that holds the name.
    bool DeleteVariable(const CString& name);
    bool DeleteAllVariables();
    // False for a pattern of blanks only; otherwise true, whether or not any variable matched.
    bool DeleteVariablesMatching(const CString& pattern);
    static bool DeleteMatchingInMap(const CString& pattern, MPVariableMap& map);
    // False, with the output unchanged, when no variable has the name or it is of another kind.
    bool GetIntegerVariable(const CString& name, int& value) const;
    bool GetDoubleVariable(const CString& name, double& value) const;
    bool GetStringVariable(const CString& name, CString& value) const;
    // The variable's own value object (not a copy); null first, and when there is none.
    bool GetPointNameVariable(const CString& name, MPArgReturnPointName*& value) const;
    bool GetFontVariable(const CString& name, MPArgReturnFont*& value) const;
    bool GetArgumentListVariable(const CString& name, MPArgReturnArgList*& value) const;
    void ListVariables(std::vector<MPVariableBase*>& variables) const;
    MPVariableMap& GetVariableMap() { return m_variables; }
    // An empty map is not taken.
    void AddVariableScope(MPVariableMap& map);
    // The sub-plan sees this plan's shared maps, then its own map.
    void ShareVariablesWith(MPWrapper& subPlan);
    // The list of the step's argument (read with the type code) into the list variable of that name,
    // made in the own map when there is none; false when the read fails or the name holds another kind.
    bool SetArgumentListVariableFromArgument(MPStep& step, const CString& name, int argument, int typeCode);
    // The same for the font of the step's argument and a font variable.
    bool SetFontVariableFromArgument(MPStep& step, const CString& name, int argument, int typeCode);

    // Plan files and embedded plans. A load reads into a fresh plan first, so a failed load leaves
    // this plan as it was.
    bool LoadFromFile(const CString& path);
    bool SaveToFile(const CString& path);
    bool LoadFromEmbeddedFile(EmbeddedFile* file);
    // After a read: binds every step and argument (and the entries of their lists) to this plan, and
    // logs each selection argument whose stored choice has no English text.
    void BindOwners();
    // The same binding after an edit of the steps, without the log lines.
    void RebindOwners();
    CString GetFileName() const { return m_fileName; }
    void SetFileName(const CString& name) { m_fileName = name; }
    CString GetFilePath() const { return m_filePath; }
    // The folder relative paths start from: the plan file's (with its separator), the job file's
    // for an embedded plan, else empty.
    CString GetPlanFolder() const { return m_planFolder; }
    void SetPlanFolder(const CString& folder) { m_planFolder = folder; }
    // A path beginning with "." is put below the plan file's folder; every "/./" folds to "/" and
    // every folder name before "/../" goes with it (likewise with backslashes).
    void ResolveRelativePath(CString& path) const;

    // Files embedded in the job, named "collection::file". A value names one when the argument's mode
    // is one of the embedded-file modes, or in mode "Reference" when such a file exists (not strict:
    // when the value holds "::"). The reasons the services give back are the untranslated texts: the
    // step that reports one translates it.
    bool IsEmbeddedFileValue(const CString& value, const CString& mode, bool strict) const;
    // Writes the embedded file to a new temporary file whose path it gives; false with the reason.
    bool ExtractEmbeddedFile(const CString& value, CString& path, CString& error) const;
    // The embedded file the value names (a blank collection: the active one); null when there is none.
    EmbeddedFile* FindEmbeddedFile(const CString& value) const;
    // Whether the job holds the embedded file the value names (a blank collection: the active one).
    bool EmbeddedFileExists(const CString& value) const;
    // Stores the file at path in the job under the value's name, replacing a file of that name (the
    // collection is made when missing); false with the reason.
    bool EmbedFile(const CString& value, const CString& path, CString& error) const;
    // The temporary copy of the embedded file a step last took as its input.
    void SetCurrentExtractedFile(const CString& path) { m_currentExtractedFile = path; }
    const CString& GetCurrentExtractedFile() const { return m_currentExtractedFile; }
    // The file a running step leaves for the engine (an instrument configuration saved or loaded).
    MPPendingFile& GetPendingFile() { return m_pendingFile; }
    // Removes the embedded file the value names; false with the reason.
    bool DeleteEmbeddedFile(const CString& value, CString& error) const;
    // Makes an empty embedded file of the value's name (the collection is made when missing); false
    // with the reason when the name cannot be split or the file exists already.
    bool CreateEmbeddedFile(const CString& value, CString& error) const;
    // Writes the datashare file in the binary or the text form, to the path or (embedded) into the job
    // under the name "collection::file", replacing a file of that name. False with the translated
    // reason; a disk file that cannot be written leaves the reason empty.
    bool WriteVereRivoz(const CString& path, bool binary, bool embedded, const VereRivoz& store, CString& error) const;

    // The bodies of "Put to ODBC Database" and "Get from ODBC Database" (plans/commands/DatabaseCommands.cpp):
    // one record of the step's column arguments written to, or read from, the table of a data source.
    int DoPutToDatabase(MPStep& step);
    int DoGetFromDatabase(MPStep& step);
    // The bodies of the VereRivoz commands (plans/commands/VereRivozCommands.cpp): "Load VereRivoz File"
    // gives the step the file's values as arguments, "Save VereRivoz File" writes the step's values; the
    // Get and Set commands read a named value of a file into argument 2, or put it into an existing file.
    int DoLoadVereRivozFile(MPStep& step);
    int DoSaveVereRivozFile(MPStep& step);
    int DoGetVereRivozInteger(MPStep& step);
    int DoGetVereRivozDouble(MPStep& step);
    int DoGetVereRivozString(MPStep& step);
    int DoGetVereRivozVector(MPStep& step);
    int DoGetVereRivozTransform(MPStep& step);
    int DoSetVereRivozInteger(MPStep& step);
    int DoSetVereRivozDouble(MPStep& step);
    int DoSetVereRivozString(MPStep& step);
    int DoSetVereRivozVector(MPStep& step);
    int DoSetVereRivozTransform(MPStep& step);
    // The bodies of "Status Dialog", "Write to Log" and "Set Working Directory"
    // (plans/commands/PlanUtilityCommands.cpp): the plan's status window, a line in the job's log and
    // the process's current folder.
    int DoStatusDialog(MPStep& step);
    int DoWriteToLog(MPStep& step);
    int DoSetWorkingDirectory(MPStep& step);

    // Editing (MPWrapperReferences.cpp). Empties the list and lists every reference of the plan (filter
    // -1) or those to the step filter; true when it found any.
    bool FindReferences(BKWObArray<MPStepReferenceItem>& list, int filter) const;
    // After the steps changed: deletion of d is (d, d), insertion at p is (-1, p), a swap of neighbours
    // is (a, b); any other pair changes no reference. A reference to a deleted step is cleared; one held
    // in a value is reset or kept, with a message. Ends with RenumberSteps.
    void RepairStepReferences(int first, int second);
    // After argument argumentIndex of step stepIndex was removed: references to it are cleared, those
    // to later arguments move down. Always true.
    bool RepairArgumentReferences(int stepIndex, int argumentIndex);
    // Reference repair after an argument went in at that index of that step; true when a plain
    // reference moved (references held in values move too).
    bool ShiftReferencesForInsert(int stepIndex, int argumentIndex);
    // Reference repair after that argument of that step was removed: references to it are cleared
    // (with a message for those held in values), those to later arguments move down; true when a plain
    // reference was cleared.
    bool ClearReferencesForRemove(int stepIndex, int argumentIndex);
    // A deep copy of a step, owned by this plan but not in its list; null for a bad index.
    MPStep* CopyStep(int index);
    // A deep copy of the whole plan under the same path, its owners bound to the copy.
    std::unique_ptr<MPWrapper> MakeCopy();
    // A plan with any subroutine step must start with its input step and end with its return step,
    // and each "Return from Subroutine Now" must match the return step; false after a warning.
    bool CheckSubroutineStructure() const;
    // False, after a warning, when the step's arguments differ in number or type from the last step's.
    bool CheckReturnStepArguments(int stepIndex) const;
    // Into the embedded plan it came from, else to its path (asked while "Untitled").
    bool SaveWithDialog();
    bool SaveAs(const CString& path);
    bool LoadWithDialog();
    // The password gate: true without a password or when the typed one matches; a refusal is told.
    bool CheckPassword();
    // True without a password or when the digest matches. The stored form is a slow salted record of
    // the digest; an older form that matches is replaced by the current one, which the next save writes.
    bool AcceptsPassword(const CString& digest);
    void SetPasswordDigest(const CString& digest);
    bool HasPassword() const { return !m_password.IsEmpty(); }
    // Opens an editor on the plan after the password gate; the editor owns the plan from then on
    // (a plan the gate refuses is deleted).
    bool OpenEditor();
    // Opens the editor when none is open, else the open one shows the steps anew.
    void ShowEditor();
    DMPEditor* GetEditor() const { return m_editor; }
    void SetEditor(DMPEditor* editor) { m_editor = editor; }

    // Running.
    int Run(int autoStart);
    void OnRunStepMessage();
    void RunStep(int index);
    // Ends the run and deletes the plan; a top-level run notes how it ended with the application,
    // a sub-run first hands its last step's values back to the calling step unless told not to.
    void Finish(bool returnToCaller = true);
    // Ends the run and deletes the plan, handing nothing back to its caller. The SDK server's own plan
    // is no run of its own and lives as long as the server: it is left as it is (its step ends and is
    // answered by itself).
    void Terminate();
    // Ends this run and every run it was called from, innermost first (each Terminate).
    void EndAllRuns();
    // A new top-level run replaces this one: it ends with every sub-run it called (EndAllRuns from the
    // innermost), at once, or once the step under way in the innermost run has returned.
    void EndReplacedRun();
    // Whether this plan is the plan or one of the sub-runs it called.
    bool IsCalledFrom(const MPWrapper& plan) const;
    // How the run went so far: past its last step or not, and whether a step's last result was a
    // failure or a partial success.
    PlanEnd GetRunEnd() const;
    void SetRunPanelState(int state);
    void CloseRunPanel();
    void ShowRunPanel();
    bool IsCurrentMP() const;
    bool IsActiveMP() const;
    DMeasPlan* GetRunPanel() const { return m_runPanel; }
    // The panel was destroyed with its parent window (the main window closing): the plan forgets it.
    void ForgetRunPanel(const DMeasPlan* panel)
    {
        if (m_runPanel == panel)
            m_runPanel = nullptr;
    }
    // Moves the run to step index (0 to the step count) as the panel's jump does.
    bool JumpToStep(int index);
    // The run panel's back and forward: the current step moves by one when it then designates a step.
    void StepBack();
    void StepForward();
    // Ends the running step by moving the run (MPWrapperFlow.cpp): the step keeps the status, no result
    // is reported or logged, and the run goes on at the target as the panel's jump does. A target
    // the jump refuses leaves the run standing on the step.
    void JumpFromStep(MPStep& step, LONG status, int target);
    // Ends the running step as a failure without a report: the run stands on it until the operator
    // acts on the run panel.
    void HaltOnStep(MPStep& step);
    // For a step that reported its result and jumps: the run goes on at index (0 to the step count)
    // in place of the step the result moved it to. Nothing changes when the result ended the run.
    bool ContinueRunAt(int index);

    // The upgrade of old steps while a plan is read (MPWrapperUpgrade.cpp). Each conversion puts a new
    // argument of its class in the place of the old one at index, taking its label, mode, result flag,
    // reference and value text; a step whose old argument holds no value of the expected kind is
    // a damaged record (CArchiveException).
    bool UpgradeToCollectionObjectName(MPStep& step, int index);
    // The elements of the old reference list become collection object names.
    bool UpgradeToCollectionObjectNameList(MPStep& step, int index);
    // The integers of the old instrument number list become instrument ids of no collection.
    bool UpgradeToInstrumentIdList(MPStep& step, int index, const CString& label);
    // Argument 0 becomes a file path; the step takes the version.
    bool UpgradeToFilePathArgument(MPStep& step, int version);
    // Group name arguments (type 140) become collection object names; true when any did.
    bool UpgradeGroupNameArguments(MPStep& step);

private:
    // Called when reading finds a step made for another catalogue version: the command's rule, then
    // the group names; appends one line about the step.
    void UpgradeStep(MPStep& step, CStringArray& lines);
    void ReadRecord(CArchive& ar);
    // After a load that failed: the plan keeps what it held, or, when the operator declined a plan of a
    // later program, is left without steps and "Untitled".
    void ForgetFailedLoad(bool declined, const CString& previousPath);
    // "MP: <file path>" as the open editor's title.
    void ShowPathInEditor();
    // Moves what another plan read into this one.
    void TakeContents(MPWrapper& other);
    bool AdvanceToNextRunnable();
    // A sub-run's end: a return step with copies of the last step's arguments goes to the caller (a plan
    // with steps only).
    void ReturnToCaller();
    void EndRun();
    void HaltRun();
    void LogUpgradeNotes(const CStringArray& lines);
    // The job log's note of a selection argument whose stored choice has no English text.
    void LogUnmatchedChoice(const MPStep& step, int index, MPArguement& argument);
    // The step's result arrived: its pending file is embedded under its argument's value (when that still
    // names an embedded file) and removed; false when the argument cannot be read or embedding failed.
    bool FinishPendingFile(MPStep& step);
    const std::vector<std::unique_ptr<MPFunctTreeItem>>& CatalogNodes() const;
    // The plan's catalogue made its own, for a change.
    PlanCatalog& OwnCatalog();
    void SetCommandTreeHandle(size_t index, void* handle);


    // The members, public where other parts of the engine use them.
public:
    MPWrapper* m_parent = nullptr;

private:
    DMeasPlan* m_runPanel = nullptr;
    DMPEditor* m_editor = nullptr;

public:
    CString m_title;
    CString m_filePath;
    BKWObArray<MPStep> m_steps;

private:
    // The catalogue with its images, shared by every plan; a plan that changes it gets its own copy.
    std::shared_ptr<const PlanCatalog> m_catalog;
    PlanCatalog* m_ownCatalog = nullptr; // m_catalog, when it is the plan's own
    // The switches of the conditional command groups when the catalogue was built.
    bool m_catalogCustomer = false;
    bool m_catalogQola = false;

public:
    int m_haltMode = haltOnFailure;
    int m_currentStep = 0;
    CString m_password;
    WORD m_originNumber = 0;
    CString m_originText1;
    CString m_originText2;
    CString m_savedWithVersion;
    CString m_fileName;

private:
    VXSdkInterface* m_sdk = nullptr;

public:
    int m_breakpointLatch = 0;
    // The status window of "Status Dialog": kept between steps and runs, deleted with the plan.
    std::unique_ptr<BKWProgress> m_progress;
    BYTE m_upgraded = 0;

private:
    MPVariableMap m_variables;
    std::vector<MPVariableMap*> m_sharedVariables;

public:
    CString m_instrumentFile;

private:
    CString m_planFolder;
    EmbeddedFile* m_embeddedSource = nullptr;
    // The file a running step leaves for its result, and the last embedded file a step took as input.
    MPPendingFile m_pendingFile;
    CString m_currentExtractedFile;
    // Steps of this plan under way (a step that serves the loop while it waits), and whether the run
    // ends once none is; false once the plan is gone, for a caller that outlives it.
    int m_stepsUnderWay = 0;
    bool m_endRunsAfterStep = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
