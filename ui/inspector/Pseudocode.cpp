// SPDX-License-Identifier: MIT
#include "ui/inspector/Pseudocode.h"

#include "ui/inspector/SearchTexts.h"

// One entry for each line of the table, in its order, so that an index from LineOf fits this list.
QStringList Pseudocode::Lines(Algorithm algorithm) {
    QStringList lines;
    for (const SearchTexts::PseudocodeLine& line : SearchTexts::Of(algorithm).pseudocode)
        lines << tr(line.text);
    return lines;
}

int Pseudocode::LineOf(Algorithm algorithm, StepKind kind) {
    const auto& program = SearchTexts::Of(algorithm).pseudocode;
    // Scans from the top: where several lines list `kind`, the first is returned.
    for (std::size_t i = 0; i < program.size(); ++i)
        for (const StepKind k : program[i].kinds)
            if (k == kind)
                return static_cast<int>(i);
    return -1;
}
