/*
 * Puts the state of a replayed search into English text. Step numbers the current step and leaves
 * its wording to What, which chooses a sentence by the kind of step; Counts and Directions read
 * the stack and the current node at the same position of the replay. Result works from a summary
 * instead and compares path lengths. Nothing is stored between calls, so the text depends on the
 * arguments alone.
 */
#include "ui/StepDescription.h"

#include "model/SearchReplay.h"
#include "model/SearchSummary.h"

#include <QStringList>

#include <cmath>

namespace {

// Indexed by the direction codes 0 to 3 that SearchNode::order holds; the names must stay in the
// order of those codes.
const char* const kDirectionNames[] = {"left", "up", "right", "down"};

QString Steps(int count) {
    return count == 1 ? QStringLiteral("1 step") : QStringLiteral("%1 steps").arg(count);
}

QString Points(int count) {
    return count == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(count);
}

QString Distance(double distance) {
    return QString::number(distance, 'f', 2);
}

// Reads the replay's current step, so the record must not be empty; Step checks that first. The
// fields from and to change meaning with the kind: positions on the path for Shortcut, path
// lengths for PassEnd.
QString What(const SearchReplay& replay) {
    using Kind = SearchStep::Kind;
    const SearchRecord& record = replay.record();
    const SearchStep& step = replay.step();
    const auto cell = [](Cell c) { return StepDescription::CellName(c.x, c.y); };
    switch (step.kind) {
    case Kind::Start:
        return QStringLiteral("start at %1, the only point on the stack").arg(cell(step.cell));
    case Kind::Push: {
        QString text = QStringLiteral("push %1, trying ").arg(cell(step.cell));
        if (step.parent >= 0) {
            const SearchNode& parent = record.nodes[step.parent];
            // The rank is a place in the parent's order, and k the direction code found there.
            // With an order of 2, 0, 1, 3, rank 0 gives code 2, "right". Distances are indexed by
            // the code, not by the rank.
            const int k = parent.order[step.rank];
            text += QLatin1String(kDirectionNames[k]);
            if (record.apriori)
                text += QStringLiteral(" (distance %1)").arg(Distance(parent.distance[k]));
        }
        // Ranks run from 0 to 3, so the first direction tried leaves 3 and the last leaves 0.
        return text + QStringLiteral(", %1 of 4 directions left").arg(3 - step.rank);
    }
    case Kind::Backtrack:
        return QStringLiteral("backtrack from %1 to %2").arg(cell(step.cell), cell(step.other));
    case Kind::Arrive:
        return QStringLiteral("arrive at %1: the stack is the path, %2")
            .arg(cell(step.cell), Steps(step.depth));
    case Kind::NoPath:
        return QStringLiteral("no path: every cell the start can reach has been tried");
    case Kind::Shortcut:
        // Both ends of the shortcut stay, and the points strictly between them go: from 4 to 9
        // removes 9 - 4 - 1 = 4 points.
        return QStringLiteral("loop elimination, pass %1: %2 to %3 removes %4")
            .arg(step.pass)
            .arg(cell(step.cell), cell(step.other), Points(step.to - step.from - 1));
    case Kind::PassEnd:
        // Equal lengths mean that the pass removed nothing, so this length is final.
        if (step.from == step.to)
            return QStringLiteral("loop elimination, pass %1 finds no shortcut: the final path "
                                  "has %2")
                .arg(step.pass)
                .arg(Steps(step.to));
        return QStringLiteral("loop elimination, pass %1 ends: %2 become %3")
            .arg(step.pass)
            .arg(Steps(step.from))
            .arg(step.to);
    }
    return {};
}

} // namespace

QString StepDescription::CellName(int x, int y) {
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

QString StepDescription::Step(const SearchReplay& replay) {
    // An empty record has no current step to describe.
    if (replay.record().empty())
        return {};
    // The index counts from zero: index 37 is shown as step 38.
    return QStringLiteral("Step %1 of %2: %3")
        .arg(replay.index() + 1)
        .arg(replay.record().steps.size())
        .arg(What(replay));
}

QString StepDescription::Counts(const SearchReplay& replay) {
    // The start lies on the stack without having been a step, so 5 entries give a depth of 4. The
    // size is made an int before the subtraction, so that an empty stack gives -1, which is raised
    // to 0.
    return QStringLiteral("Pushes: %1\nBacktracks: %2\nStack depth: %3\nDeepest stack: %4")
        .arg(replay.pushes())
        .arg(replay.backtracks())
        .arg(std::max<int>(0, static_cast<int>(replay.stack().size()) - 1))
        .arg(replay.deepest());
}

QString StepDescription::Directions(const SearchReplay& replay) {
    // A negative index means that there is no current node.
    const std::int32_t index = replay.currentNode();
    if (index < 0)
        return {};
    const SearchRecord& record = replay.record();
    const SearchNode& node = record.nodes[index];
    QStringList tried;
    for (const int k : node.order)
        tried << (record.apriori ? QStringLiteral("%1 %2").arg(QLatin1String(kDirectionNames[k]),
                                                               Distance(node.distance[k]))
                                 : QString::fromLatin1(kDirectionNames[k]));
    return QStringLiteral("Directions at %1 in the order tried%2:\n%3")
        .arg(CellName(node.cell.x, node.cell.y),
             record.apriori ? QStringLiteral(", with distances to the destination")
                            : QStringLiteral(" (table order)"),
             tried.join(QStringLiteral(", ")));
}

QString StepDescription::Result(const SearchSummary& summary, bool loops) {
    if (!summary.found)
        return QStringLiteral("No path: the destination cannot be reached.");
    QString text = QStringLiteral("Path before elimination: %1\n").arg(Steps(summary.before));
    text += loops ? QStringLiteral("After elimination: %1\n").arg(Steps(summary.after))
                  : QStringLiteral("Loop elimination off: %1\n").arg(Steps(summary.after));
    // Without a shortest length the final one takes its place, and the function returns before the
    // division.
    const int shortest = summary.shortest.value_or(summary.after);
    text += QStringLiteral("Shortest possible: %1\n").arg(Steps(shortest));
    if (summary.after <= shortest)
        return text + QStringLiteral("shortest");
    // The excess relative to the shortest, rounded to a whole percent: 13 steps against 12 give
    // 8.33, shown as +8 %. The factor 100.0 keeps the division from being done in integers.
    const int percent =
        static_cast<int>(std::lround(100.0 * (summary.after - shortest) / shortest));
    return text + QStringLiteral("+%1 % longer than the shortest").arg(percent);
}
