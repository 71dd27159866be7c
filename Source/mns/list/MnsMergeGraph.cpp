// The merge graph of a macro list: cycles, depths and who runs whom, each in one linear walk.
#include "mns/list/MnsMergeGraph.h"

#include <algorithm>

#include "mns/store/MnsNames.h"

// Turns a list's merge steps into a graph of row numbers and answers which macros cannot play and
// which rows run a given one. The constructor resolves the names once; checks() and reaching()
// then follow only the integer edges in runs_ and keep their working state local. checks() goes
// from a macro to what it runs, reaching() the other way over reversed edges. Steps changed after
// construction do not show in the graph.
const char* mnsMergeCheckText(MnsMergeCheck check)
{
    switch (check) {
    case MnsMergeCheck::Fine:
        return "it plays";
    case MnsMergeCheck::RunsItself:
        return "it runs itself, directly or through the macros it runs";
    case MnsMergeCheck::TooDeep:
        return "its merged macros nest deeper than a macro may";
    }
    return "?";
}

MnsMergeGraph::MnsMergeGraph(std::vector<const MnsMacroInfo*> rows)
    : rows_(std::move(rows))
    , runs_(rows_.size())
{
    for (int row = 0; row < int(rows_.size()); ++row) {
        const QString key = mnsMacroNameKey(rows_[row]->Name);
        if (!rowOfNameKey_.contains(key))
            rowOfNameKey_.insert(key, row);
    }
    // Needs the finished name table, since a step may name a macro further down the list. A name
    // with no row gets no edge.
    for (size_t row = 0; row < rows_.size(); ++row) {
        std::vector<int>& out = runs_[row];
        for (const MnsMergeConfigrationRef& configuration : rows_[row]->MergeConfigurations)
            for (const QString& name : configuration->names())
                if (const int inner = rowOf(name); inner >= 0)
                    out.push_back(inner);
        // unique() drops only neighbouring repeats, hence the sort: names found at rows 3, 1, 3
        // leave the edges 1, 3.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
}

int MnsMergeGraph::rowOf(const QString& name) const
{
    return rowOfNameKey_.value(mnsMacroNameKey(name), -1);
}

std::vector<MnsMergeCheck> MnsMergeGraph::checks() const
{
    // Depth-first without recursion (a long chain must not exhaust the stack); each row is
    // finished once, with the number of macros in its longest chain or as part of a cycle.
    enum Colour : char { Unseen, Open, Done };
    const size_t n = rows_.size();
    std::vector<Colour> colour(n, Unseen);
    std::vector<int> height(n, 1);
    std::vector<bool> cyclic(n, false);
    struct Frame {
        int row;
        size_t next;
    };
    std::vector<Frame> stack;
    for (size_t start = 0; start < n; ++start) {
        if (colour[start] != Unseen)
            continue;
        colour[start] = Open;
        stack.push_back({ int(start), 0 });
        while (!stack.empty()) {
            Frame& top = stack.back();
            const std::vector<int>& inner = runs_[top.row];
            if (top.next < inner.size()) {
                const int child = inner[top.next++];
                // An Open child is still on the stack, so this edge closes a cycle; a macro naming
                // itself is caught here too.
                if (colour[child] == Open)
                    cyclic[top.row] = true;
                if (colour[child] == Unseen) {
                    colour[child] = Open;
                    // May move the frames, so top must not be used after it.
                    stack.push_back({ child, 0 });
                }
                continue;
            }
            const int row = top.row;
            stack.pop_back();
            // A child is Done here, or Open with this row already marked cyclic. A macro that runs
            // nothing has height 1, so the top of a 16-macro chain gets 16 and passes, while 17 is
            // TooDeep. The min() stops the count at 18.
            for (int child : inner) {
                cyclic[row] = cyclic[row] || cyclic[child];
                height[row] = std::max(height[row], std::min(height[child], kMnsMaxMergeDepth + 1) + 1);
            }
            colour[row] = Done;
        }
    }
    std::vector<MnsMergeCheck> out(n, MnsMergeCheck::Fine);
    // Cycles are tested first, because a height taken on a cycle is incomplete.
    for (size_t row = 0; row < n; ++row)
        if (cyclic[row])
            out[row] = MnsMergeCheck::RunsItself;
        else if (height[row] > kMnsMaxMergeDepth)
            out[row] = MnsMergeCheck::TooDeep;
    return out;
}

std::vector<bool> MnsMergeGraph::reaching(int target) const
{
    std::vector<bool> out(rows_.size(), false);
    if (target < 0 || target >= int(rows_.size()))
        return out;
    std::vector<std::vector<int>> runBy(rows_.size());
    for (size_t row = 0; row < rows_.size(); ++row)
        for (int inner : runs_[row])
            runBy[inner].push_back(int(row));
    std::vector<int> pending { target };
    out[target] = true;
    while (!pending.empty()) {
        const int row = pending.back();
        pending.pop_back();
        for (int outer : runBy[row])
            if (!out[outer]) {
                // Marked before it is pushed, so a row is pending at most once and a cycle cannot
                // keep the loop going.
                out[outer] = true;
                pending.push_back(outer);
            }
    }
    return out;
}
