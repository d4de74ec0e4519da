// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

#include "model/search/Algorithm.h"
#include "model/search/StepCodes.h"

#include <QStringList>

// Each search's pseudocode as the inspector shows it, in the words of its
// step texts, and the line each kind of step carries out.
class Pseudocode {
    Q_DECLARE_TR_FUNCTIONS(Pseudocode)

  public:
    static QStringList Lines(Algorithm algorithm);
    // The line of `Lines(algorithm)` that a step of `kind` carries out; -1
    // for none.
    static int LineOf(Algorithm algorithm, StepKind kind);
};
