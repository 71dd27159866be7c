// Which macros the merged macros of a list run: the rows as a graph whose edges are looked up
// once, and the checks that must stay linear in the list's size (an index file from elsewhere
// may name the same macro many times over).
#pragma once

#include <QHash>
#include <QString>

#include <vector>

#include "mns/store/MnsModel.h"

// The deepest nesting of merged macros that flattening and playback follow.
constexpr int kMnsMaxMergeDepth = 16;

enum class MnsMergeCheck {
    Fine,
    RunsItself, // on a cycle of merged macros, or runs a macro that is
    TooDeep, // its longest chain of macros passes kMnsMaxMergeDepth
};
// The log text of a check ("it runs itself", ...).
const char* mnsMergeCheckText(MnsMergeCheck check);

class MnsMergeGraph
{
public:
    // The rows must outlive the graph; a name held by several rows is the first of them.
    explicit MnsMergeGraph(std::vector<const MnsMacroInfo*> rows);

    // The row of a name (ignoring case); -1 for none.
    int rowOf(const QString& name) const;
    // Every row's check, in one walk over the graph.
    std::vector<MnsMergeCheck> checks() const;
    // For every row: whether it is target or runs it, directly or through others.
    std::vector<bool> reaching(int target) const;

private:
    std::vector<const MnsMacroInfo*> rows_;
    QHash<QString, int> rowOfNameKey_;
    std::vector<std::vector<int>> runs_; // per row: the rows its configurations name, once each
};
