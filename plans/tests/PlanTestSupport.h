#pragma once
// Plans built in code for the tests: steps of catalogue commands with values and references.
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/grid/CGXGridCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

// The grid keeps no undo: a row height changed within a transaction stays when it is rolled back.
inline void ExpectNoUndo(CGXGridCore& grid, ROWCOL row)
{
    const int height = grid.GetRowHeight(row) + 7;
    grid.BeginTrans("probe");
    grid.SetRowHeight(row, height);
    grid.Rollback();
    EXPECT_EQ(grid.GetRowHeight(row), height) << "a grid without undo";
}

// Appends a new step of the command and returns it.
inline MPStep& AddCommandStep(MPWrapper& plan, int commandId)
{
    int index = -1;
    EXPECT_TRUE(plan.FindCommandById(commandId, index)) << commandId;
    auto* step = new MPStep(&plan);
    step->CreateArguments(index);
    plan.AddStep(step);
    return *step;
}

// A vector is never typed: "x y z" or "x, y, z" gives it the three numbers as its dialog would. Any other
// argument takes the text as typed into its cell. False when the text is refused.
inline bool TakeText(MPArguement& argument, const char* text)
{
    auto* vector = dynamic_cast<MPArgReturnVector*>(argument.GetOwnValue());
    if (!vector)
        return argument.SetValueText(text) != 0;
    std::string numbers(text);
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    double x, y, z;
    char rest = 0;
    if (std::sscanf(numbers.c_str(), "%lf %lf %lf %c", &x, &y, &z, &rest) != 3)
        return false;
    vector->m_value = Vector(x, y, z);
    return true;
}

inline void SetText(MPStep& step, int argument, const char* text)
{
    ASSERT_TRUE(TakeText(*step.GetArgumentAt(argument), text)) << text;
}

// Appends a step of the command with its arguments given in order as texts: a value (as TakeText takes
// it), or the name of a choice; an empty text keeps the catalogue's value.
inline MPStep& AddStepWithTexts(MPWrapper& plan, int commandId, std::initializer_list<const char*> texts)
{
    MPStep& step = AddCommandStep(plan, commandId);
    int i = 0;
    for (const char* text : texts) {
        MPArguement& argument = *step.GetArgumentAt(i++);
        if (*text && !TakeText(argument, text)) {
            EXPECT_TRUE(argument.SetChoice(text)) << text;
        }
    }
    return step;
}

template <class Value> Value& OwnValue(MPWrapper& plan, int step, int argument)
{
    return *dynamic_cast<Value*>(plan.GetStepAt(step)->GetArgumentAt(argument)->GetOwnValue());
}

// Make a Integer (42), Make a Double From an Integer (step 0's result), Make a String ("n=" and a
// typed text), with a comment and a breakpoint flag on the way.
inline void BuildSamplePlan(MPWrapper& plan)
{
    plan.m_title = "Sample";
    MPStep& integer = AddCommandStep(plan, 1002);
    SetText(integer, 0, "42");
    integer.m_comment = "the answer";
    MPStep& real = AddCommandStep(plan, 1008);
    ASSERT_TRUE(real.GetArgumentAt(0)->SetReference(0, 1));
    MPStep& text = AddCommandStep(plan, 1000);
    SetText(text, 0, "n=");
    SetText(text, 1, "7");
    text.m_breakpoint = 1;
}

// Appends an entry of the element class, with the typed text, to a reference-list argument of the step.
template <class Entry> void AddListEntry(MPStep& step, int argument, const char* text)
{
    MPArguement& list = *step.GetArgumentAt(argument);
    auto* entry = new Entry;
    entry->SetWrapper(list.GetWrapper());
    entry->SetStep(&step);
    EXPECT_TRUE(entry->SetValueText(text)) << text;
    static_cast<MPArgReturnArgList*>(list.GetOwnValue())->m_entries.Add(entry);
}

// Appends a new step of a hidden command (one that plans made before keep, which the catalogue's
// look-ups pass over) and returns it.
inline MPStep& AddHiddenCommandStep(MPWrapper& plan, int commandId)
{
    int index = -1;
    for (int i = 0; i < plan.GetCatalogSize() && index < 0; ++i)
        if (plan.GetCatalogNode(i).IsCommand() && plan.GetCatalogNode(i).m_id == commandId)
            index = i;
    EXPECT_GE(index, 0) << commandId;
    auto* step = new MPStep(&plan);
    step->CreateArguments(index);
    plan.AddStep(step);
    return *step;
}
