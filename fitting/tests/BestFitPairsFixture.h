/*
 * Gives each test its own scripted UI host, job and dialog. They are declared in that order
 * because the dialog is built on the job, and so it is also destroyed before it.
 */
#pragma once
// A new job with a best-fit points model whose pairs the tests add.
#include "document/CTDoc.h"
#include "fitting/DBestFitPoints.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

class BestFitPairsFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    void AddPair(const char* name, const Vector& nominal, const Vector& actual, Vector weights = {1, 1, 1}, int use = 1)
    {
        auto* pair = new DBestFitPoints::BestFitItem;
        pair->m_name = name;
        pair->m_nominal = nominal;
        // No motion has been applied yet, so the current position starts at the actual one.
        pair->m_actual = pair->m_current = actual;
        pair->m_weights = weights;
        pair->m_use = use;
        dialog.m_pairs.Add(pair);
    }

    platform::ScriptedUiHost host;
    CTDoc doc;
    DBestFitPoints dialog{doc};
};
