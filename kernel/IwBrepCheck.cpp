/*
 * Runs Open CASCADE's shape checker and its dump writer on the model, turning a Standard_Failure
 * the kernel throws into a status code, so callers need to test only the result.
 */
#include "kernel/BrepData.h"
#include "kernel/IwBrep.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <Standard_Failure.hxx>

IwStatus IwBrep::ValidatePointers() const
{
    if (IsEmpty())
        return IW_SUCCESS;
    try {
        return BRepCheck_Analyzer(Data().shape).IsValid() ? IW_SUCCESS : IW_ERR_GENERAL;
    } catch (const Standard_Failure&) {
        return IW_ERR_GENERAL;
    }
}

IwStatus IwBrep::WriteToFile(const std::string& path) const
{
    try {
        return BRepTools::Write(Data().shape, path.c_str()) ? IW_SUCCESS : IW_ERR_FILE;
    } catch (const Standard_Failure&) {
        return IW_ERR_FILE;
    }
}
