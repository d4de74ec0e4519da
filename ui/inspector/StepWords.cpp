// SPDX-License-Identifier: MIT
#include "ui/inspector/StepWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Puts cells, directions, counts, distances and outcomes into words for the sentences about a
// search's steps. Apart from cell names and distances, each text is looked up in the context
// "ReplayDescription" at every call, so it follows the translator installed then. This array
// therefore holds only the source texts, marked for lupdate. Its order is the direction's number,
// 0 left to 3 down.
const char* const kDirectionNames[] = {QT_TRANSLATE_NOOP("ReplayDescription", "left"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "up"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "right"),
                                       QT_TRANSLATE_NOOP("ReplayDescription", "down")};

} // namespace

QString StepWords::CellName(Cell cell) {
    return QStringLiteral("(%1,%2)").arg(cell.x).arg(cell.y);
}

QString StepWords::DirectionName(int direction) {
    // The mask keeps the index within the four names: 4 gives "left" again and -1 gives "down".
    return QCoreApplication::translate("ReplayDescription", kDirectionNames[direction & 3]);
}

// The count as an int first: lupdate does not see a text whose count is
// written as a cast.
QString StepWords::Steps(std::int64_t count) {
    const int n = static_cast<int>(count);
    // n both replaces %Ln and picks the plural form, which the translation supplies: without one
    // loaded, 6 reads "6 step(s)".
    return QCoreApplication::translate("ReplayDescription", "%Ln step(s)", nullptr, n);
}

QString StepWords::Cells(std::int64_t count) {
    const int n = static_cast<int>(count);
    return QCoreApplication::translate("ReplayDescription", "%Ln cell(s)", nullptr, n);
}

QString StepWords::Distance(double distance) {
    return QLocale().toString(distance, 'f', 2);
}

QString StepWords::OutcomeText(FrontierKind frontier, Outcome outcome) {
    // The frontier matters for Added, Taken and Seen alone. There is no default, so that a
    // compiler can point out an outcome without a case.
    switch (outcome) {
    case Outcome::Added:
        return frontier == FrontierKind::None
                   ? QCoreApplication::translate("ReplayDescription", "moves there")
                   : QCoreApplication::translate("ReplayDescription", "added");
    case Outcome::Updated:
        return QCoreApplication::translate("ReplayDescription",
                                           "reached with a smaller g: updated");
    case Outcome::Met:
        return QCoreApplication::translate("ReplayDescription",
                                           "reached by the other side: the sides meet");
    case Outcome::Wall:
        return QCoreApplication::translate("ReplayDescription", "a wall");
    case Outcome::Taken:
        return frontier == FrontierKind::Stack
                   ? QCoreApplication::translate("ReplayDescription", "entered already")
                   : QCoreApplication::translate("ReplayDescription", "taken already");
    case Outcome::Seen:
        switch (frontier) {
        case FrontierKind::PriorityQueue:
            return QCoreApplication::translate("ReplayDescription", "in the open set already");
        case FrontierKind::Stack:
            return QCoreApplication::translate("ReplayDescription", "in the stack already");
        case FrontierKind::TwoQueues:
            return QCoreApplication::translate("ReplayDescription", "in a queue already");
        case FrontierKind::Queue:
        case FrontierKind::None:
            // Leaves the inner switch only, for the queue's text below it; control never runs on
            // into OutsideRegion.
            break;
        }
        return QCoreApplication::translate("ReplayDescription", "in the queue already");
    case Outcome::OutsideRegion:
        return QCoreApplication::translate("ReplayDescription", "outside the search region");
    case Outcome::OutsideGrid:
        return QCoreApplication::translate("ReplayDescription", "outside the grid");
    case Outcome::NotTried:
        // NotTried shares the last return with any value outside the enumeration, so a text comes
        // back whatever is passed.
        break;
    }
    return QCoreApplication::translate("ReplayDescription", "not tried");
}
