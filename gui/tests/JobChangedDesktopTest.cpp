// Unsaved work is never lost without a question: after a command of each family that creates, edits or
// deletes something in a saved job, File > Close and File > Open ask to save it; a job only looked at
// closes without one.
#include "document/database/CollectionBlobs.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Container.h"
#include "relationships/RelationshipWrapper.h"

namespace job_changed_desktop_test
{
namespace
{

class JobChanged : public operatordesk::OperatorDesk
{
protected:
    // The save question is answered No and recorded; any other box is answered Yes (the delete's
    // confirmation) or accepted.
    void AnswerBoxes()
    {
        QObject::connect(&boxTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const bool saveQuestion = box->text().startsWith("Save changes to");
            if (saveQuestion)
                questions << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == (saveQuestion ? "No" : "Yes"))
                    return button->click();
            box->accept();
        });
        boxTimer.start(20);
    }

    // A job of two point groups and a relationship between two points, saved (and copied) and opened as
    // the operator opens i
    void StartWithSavedJob()
    {
        Start(false);
        AnswerBoxes();
        for (const auto& [name, z] : {std::pair{"Pair", 0.0}, {"Spare", 30.0}}) {
            auto* group = new Container;
            group->SetName(name);
            group->AddTarget(Vector(0, 0, z), "A", 0.0);
            group->AddTarget(Vector(100, 20, z), "B", 0.0);
            GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        }
        GetCurrentDoc()->UpdateTreeAndView();
        Choose(ID_VIEW_AUTOSCALE);
        MakeRelationship("Gap");
        operatordesk::ChooseInFileDialog(jobs[0]);
        Choose(ID_FILE_SAVE_AS);
        std::filesystem::copy_file(jobs[0], jobs[1]);
        ReopenTheSavedJob();
        ASSERT_TRUE(questions.isEmpty()) << questions.join("|").toStdString();
    }
    // The copy of the saved job that is not open (the open one is locked by the program).
    void ReopenTheSavedJob()
    {
        operatordesk::ChooseInFileDialog(GetCurrentDoc()->GetPathName() == jobs[0].c_str() ? jobs[1] : jobs[0]);
        Choose(ID_FILE_OPEN);
        Settle(300);
        Choose(ID_VIEW_AUTOSCALE);
    }
    // "Point to Point" between the first group's two points, named as typed.
    void MakeRelationship(const QString& name)
    {
        TypeNameWhenAsked(name);
        Choose(ID_RELATIONSHIP_POINT_TO_POINT);
        PickInTheView({Vector(0, 0, 0), Vector(100, 20, 0)});
    }
    int Relationships() const
    {
        return GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetRelationships().GetCount();
    }
    QTreeWidgetItem* Node(const char* name) const { return FindNode(name, Qt::MatchStartsWith); }

    // Whether closing the job the operator's way (File > Close, or File > Open of the saved job) asked to
    // save i
    bool AskedToSaveOn(UINT closing)
    {
        questions.clear();
        if (closing == ID_FILE_OPEN) {
            ReopenTheSavedJob();
        } else {
            Choose(closing);
            Settle();
            ReopenTheSavedJob();
        }
        return questions.size() == 1;
    }

    const std::string jobs[2] = {std::string(home / "changes.dov"), std::string(home / "copy.dov")};
    QStringList questions;
};

struct Change {
    const char* family;
    std::function<void()> make;
    // What the change did, read from the job.
    std::function<bool()> done;
};

TEST_F(JobChanged, EveryCreatingEditingAndDeletingCommandAsksBeforeTheJobCloses)
{
    ASSERT_NO_FATAL_FAILURE(StartWithSavedJob());
    ASSERT_EQ(Relationships(), 1);
    for (UINT closing : {ID_FILE_CLOSE, ID_FILE_OPEN})
        EXPECT_FALSE(AskedToSaveOn(closing)) << "a job only looked at closes without a question";

    const Change changes[] = {
        {"creating a relationship", [this] { MakeRelationship("Second gap"); },
         [this] { return Relationships() == 2; }},
        {"renaming a relationship",
         [this] {
             TypeNameWhenAsked("Renamed gap");
             ChooseFromNodeMenu(Node("Gap"), ID_RENAME);
         },
         [this] { return Node("Renamed gap") != nullptr; }},
        {"deleting a relationship", [this] { ChooseFromNodeMenu(Node("Gap"), ID_DELETE); },
         [this] { return Relationships() == 0; }},
        {"deleting a point group", [this] { ChooseFromNodeMenu(Node("Spare"), ID_DELETE); },
         [this] { return Node("Spare") == nullptr; }},
    };
    for (const Change& change : changes)
        for (UINT closing : {ID_FILE_CLOSE, ID_FILE_OPEN}) {
            SCOPED_TRACE(std::string(change.family) + (closing == ID_FILE_OPEN ? ", then File > Open" : ", then File > Close"));
            change.make();
            ASSERT_TRUE(change.done()) << "the command did its work";
            EXPECT_TRUE(AskedToSaveOn(closing)) << questions.join("|").toStdString();
            EXPECT_EQ(Relationships(), 1) << "the saved job, as saved";
        }
}

} // namespace
} // namespace job_changed_desktop_test
