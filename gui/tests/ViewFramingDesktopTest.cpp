// Zoom to fit as the operator meets it: a job opened from its file comes into view whole.
#include "document/database/CollectionBlobs.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Container.h"

namespace view_framing_desktop_test
{
namespace
{

class ViewFraming : public operatordesk::OperatorDesk
{
protected:
    // Whether the view shows the point inside its window, off its edges.
    bool Framed(const Vector& point)
    {
        auto* gl = dynamic_cast<gui::GLView*>(gui::TheRenderer().WidgetOf(View()));
        double at[2];
        View()->WorldToScreenD(point, at);
        return gl && gl->rect().adjusted(5, 5, -5, -5).contains(QPoint(int(at[0]), int(at[1])));
    }
};

TEST_F(ViewFraming, AnOpenedJobComesIntoViewWhole)
{
    Start();
    window->show();
    const std::vector<Vector> corners{Vector(5000, 5000, 0), Vector(5400, 5100, 50), Vector(5200, 5300, -20)};
    auto* group = new Container;
    group->SetName("Far");
    for (const Vector& corner : corners)
        group->AddTarget(corner, "P", 0.0);
    GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
    const std::string job = home / "far.dov";
    operatordesk::ChooseInFileDialog(job);
    Choose(ID_FILE_SAVE_AS);
    Choose(ID_FILE_NEW);
    operatordesk::ChooseInFileDialog(job);
    Choose(ID_FILE_OPEN);
    Settle(300);
    for (const Vector& corner : corners)
        EXPECT_TRUE(Framed(corner)) << corner.x << ", " << corner.y << ", " << corner.z;
}

} // namespace
} // namespace view_framing_desktop_test
