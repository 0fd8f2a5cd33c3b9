// A stand-in for the AIMS TDF library, built as the libAIMSAPI.so that the program loads from the folder
// its settings name. Its TDF data set is a directory holding "plan.tdf", a text of its own, one item a
// line:
//   units N                      the length unit: 1 millimetres, 2 inches
//   point X Y Z                  a point of the CAD geometry
//   hole CX CY CZ AX AY AZ D H   a hole: centre, axis, diameter and depth
//   cylinder BX BY BZ AX AY AZ D H
//   operation NAME               an operation of the master plan; the lines below belong to it
//   feature NAME TYPE [point|hole|cylinder INDEX]...   a measurement feature and its geometry
//   gdt NAME FEATURE             a GD&T feature listing the measurement feature of that name
//   piece NAME                   a measurement piece the data set holds already
// Writing the data set back puts the pieces the program made into "pieces.tdf" of the directory:
//   piece NAME
//   measurement FEATURE KIND measured X Y Z nominal X Y Z deviation D points N
#include "tools/fake_aims_library/FakeAimsLibrary.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{

class FileLibrary;

// The model of one data set: read from its directory's plan, its new pieces written beside it.
struct FileModel : fake_aims::Model {
    explicit FileModel(FileLibrary& owner) : library(owner) {}
    int readTDFFile(const char* directory, void*) override;
    int writeTDFFile() override;

    FileLibrary& library;
    std::string folder;
};

class FileLibrary : public AimsLibrary
{
public:
    AIMSCadModel* CreateCadModel(int*) override
    {
        auto* model = new FileModel(*this);
        m_models.insert(model);
        return model;
    }
    void FreeModel(AIMSCadModel* model) override
    {
        if (m_models.erase(model))
            delete static_cast<FileModel*>(model);
    }
    int GetMeasMetric() override { return metric; }
    void FreeArray(void* array) override
    {
        auto* values = static_cast<double*>(array);
        if (fake_aims::HandedOut().erase(values))
            delete[] values;
    }
    int metric = 0;

private:
    std::set<AIMSCadModel*> m_models;
};

// Reads the plan's lines into the model; false at the first line that does not fit.
bool ReadPlan(std::istream& in, FileModel& model, int& metric)
{
    fake_aims::SubModel* geometry = nullptr;
    fake_aims::Operation* operation = nullptr;
    auto sub = [&]() -> fake_aims::SubModel& {
        if (!geometry)
            geometry = &model.NewSubModel();
        return *geometry;
    };
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word;
        if (!(fields >> word) || word[0] == '#')
            continue;
        if (word == "units") {
            if (!(fields >> metric))
                return false;
        } else if (word == "point") {
            double x, y, z;
            if (!(fields >> x >> y >> z))
                return false;
            sub().points.push_back(std::make_unique<fake_aims::CadPoint>(x, y, z));
        } else if (word == "hole" || word == "cylinder") {
            double v[8];
            for (double& value : v)
                if (!(fields >> value))
                    return false;
            const AIMSVec3d at(v[0], v[1], v[2]), axis(v[3], v[4], v[5]);
            if (word == "hole")
                sub().holes.push_back(std::make_unique<fake_aims::CadHole>(at, axis, v[6], v[7]));
            else
                sub().cylinders.push_back(std::make_unique<fake_aims::CadCylinder>(at, axis, v[6], v[7]));
        } else if (word == "operation") {
            std::string name;
            if (!(fields >> name))
                return false;
            operation = &model.NewOperation();
            operation->name = name;
        } else if (word == "feature") {
            std::string name;
            int type = 0;
            if (!operation || !(fields >> name >> type))
                return false;
            fake_aims::Feature& feature = model.NewFeature(name, type);
            for (std::string kind; fields >> kind;) {
                size_t index = 0;
                if (!(fields >> index))
                    return false;
                fake_aims::SubModel& items = sub();
                if (kind == "point" && index < items.points.size())
                    feature.geometry.push_back(items.points[index].get());
                else if (kind == "hole" && index < items.holes.size())
                    feature.geometry.push_back(items.holes[index].get());
                else if (kind == "cylinder" && index < items.cylinders.size())
                    feature.geometry.push_back(items.cylinders[index].get());
                else
                    return false;
            }
            operation->features.push_back(&feature);
        } else if (word == "gdt") {
            std::string name, listed;
            if (!operation || !(fields >> name >> listed))
                return false;
            auto gdt = std::make_unique<fake_aims::GDTFeature>(name);
            for (auto& feature : model.plan.features)
                if (feature->name == listed)
                    gdt->features.push_back(feature.get());
            if (gdt->features.empty())
                return false;
            operation->gdt.push_back(std::move(gdt));
        } else if (word == "piece") {
            std::string name;
            if (!(fields >> name))
                return false;
            model.existingPieces.push_back(name);
        } else {
            return false;
        }
    }
    return true;
}

int FileModel::readTDFFile(const char* directory, void*)
{
    if (!directory)
        return 1;
    std::ifstream plan(std::string(directory) + "/plan.tdf");
    std::string first;
    if (!plan || !std::getline(plan, first) || first != "AIMS TDF")
        return 1;
    int metric = 0;
    if (!ReadPlan(plan, *this, metric))
        return 1;
    folder = directory;
    readFrom = directory;
    library.metric = metric;
    return 0;
}

int FileModel::writeTDFFile()
{
    if (folder.empty())
        return 1;
    std::ofstream out(folder + "/pieces.tdf");
    for (const auto& piece : pieces) {
        out << "piece " << piece->name << "\n";
        for (const fake_aims::Measurement* made : piece->measurements) {
            out << "measurement " << made->feature << " " << made->kind << " measured " << made->measured.x << " "
                << made->measured.y << " " << made->measured.z << " nominal " << made->nominal.x << " "
                << made->nominal.y << " " << made->nominal.z << " deviation " << made->deviation << " points "
                << (made->list ? made->list->points.size() : 0) << "\n";
        }
    }
    ++writes;
    return out.good() ? 0 : 1;
}

} // namespace

extern "C" __attribute__((visibility("default"))) AimsLibrary* AIMSGetLibrary()
{
    static FileLibrary library;
    return &library;
}
