#pragma once
// The job's model of a serial six-axis robot: a named chain of a base, links and a tool, posed by six
// joint values, with a deflection model that bends the chain under gravity. The robot lives in the
// document while the program runs and in kinematics files; it is not part of the job file.
#include "instruments/devices/robot/Deflection.h"
#include "instruments/devices/robot/KEnt.h"
#include "olmarek/BKWObArray.h"

class JointSet;

class Rob : public CObject
{
    DECLARE_SERIAL(Rob)
public:
    static constexpr int kJointCount = 6;

    Rob();
    Rob(const Rob& other);
    Rob& operator=(const Rob&) = delete;
    ~Rob() override;

    // Values position by position; a chain of another count or other entity kinds is rebuilt as the other's.
    virtual void CopyFrom(const Rob& other);
    // The default robot, lengths in inches times the factor, posed at 0, 90, 0, 0, 180, 0.
    void BuildDefault(double factor);
    void ScaleLengths(double factor);

    int GetEntityCount() const { return int(m_entities.GetSize()); }
    // CInvalidArgException outside the chain.
    KEnt* GetEntity(int i) const;
    KEnt* GetBase() const { return GetEntity(0); }
    KEnt* GetTool() const { return m_entities.GetSize() ? GetEntity(GetEntityCount() - 1) : nullptr; }
    // Joint i's link: the entity at the first-link index + i; CInvalidArgException when that is no link.
    KEntLink* GetLink(int i) const;
    int GetJointCount() const { return kJointCount; }
    // Takes the entity; a position outside 0 to the count deletes it and throws CInvalidArgException.
    void InsertEntity(int position, KEnt* entity);
    void RemoveEntity(int position);
    void DeleteEntities() { m_entities.DeleteAll(); }
    void FindFirstLink();
    int GetFirstLinkIndex() const { return m_firstLink; }

    void SetJoints(const JointSet& joints);
    void GetJoints(JointSet& joints) const;
    // The chain transform of every entity, then the deflection.
    void ForwardKinematics();
    // CInvalidArgException for an empty chain, which has no tool.
    const Transform& GetToolTransform() const;
    const Transform& GetBaseTransform() const { return GetBase()->GetTransform(); }
    void SetBaseTransform(const Transform& placement) { GetBase()->SetTransform(placement); }

    // Version byte 0, the deflection model, the name, the entities as an object list.
    void Serialize(CArchive& ar) override;
    // "Kinematic Parameter Spreadsheet": asks for the file, writes it and opens it.
    void ExportSpreadsheet();
    // Tab-separated kinematic parameters; false ("Unable to open file.") when the file cannot be made.
    bool WriteSpreadsheet(const CString& path) const;
    // "Robot Properties" on this robot; Cancel restores the robot as it was.
    bool EditProperties();

    DeflectionWrapper& GetDeflection() { return *m_deflection; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

private:
    DeflectionWrapper* m_deflection;
    LONG m_firstLink = 1;
    CString m_name;
    BKWObArray<KEnt> m_entities;
};
