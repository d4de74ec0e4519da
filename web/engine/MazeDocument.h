// SPDX-License-Identifier: MIT
#pragma once

#include "model/EditHistory.h"
#include "model/MapStroke.h"
#include "model/MazeModel.h"
#include "web/engine/CollectedMessages.h"

#include <emscripten/val.h>

#include <cstdint>

// The maze the page edits: the program's model, which owns the map, with the
// map editor's stroke and the undo history, as the main window holds them.
// Every command that replaces the map goes through the model and is
// recorded for undo; a command that fails leaves the maze as it was and
// says why in the desktop's own words.
class MazeDocument {
  public:
    // A map of columns x rows pathways.
    MazeDocument(std::int32_t columns, std::int32_t rows);

    std::int32_t columns() const { return maze_.Zemelapis.columns(); }
    std::int32_t rows() const { return maze_.Zemelapis.rows(); }
    // Uint8Array [y * columns + x]: 0 pathway, 1 wall, 2 another value.
    emscripten::val cells() const;
    // The map's own value at (x, y); 0 outside it.
    std::int32_t value(std::int32_t x, std::int32_t y) const;
    bool selectable(std::int32_t x, std::int32_t y) const { return maze_.Selectable(x, y); }

    // Each command that can fail answers with `message`, the English text the
    // command line prints, and `wording` ({text, values}, MessageWording),
    // what the page words it from in the user's language.

    // File > New at that size: {ok, message, wording}.
    emscripten::val clear(std::int32_t columns, std::int32_t rows);
    // File > Open of the file's bytes: {ok, messages, wording: [...]}.
    emscripten::val load(const emscripten::val& bytes);
    // Uint8Array: the bytes File > Save writes.
    emscripten::val save() const;
    // Generate: {algorithm, columns, rows, seed, openingsPercent,
    // wallDensityPercent} to {ok, message, wording}.
    emscripten::val generate(const emscripten::val& settings);

    // The map editor's stroke; each gives the cells it changed as an
    // Int32Array of x, y, value triples.
    emscripten::val beginStroke(std::int32_t x, std::int32_t y);
    emscripten::val strokeTo(std::int32_t x, std::int32_t y);
    bool endStroke();

    bool undo() { return Step(true); }
    bool redo() { return Step(false); }
    // "stroke", "new", "open", "generate"; "" when there is none.
    std::string undoKind() const;
    std::string redoKind() const;

  private:
    bool Step(bool undo);
    // Replaces the map by what `make` gives, a map of columns x rows,
    // recorded as `kind`: {ok, message, wording}, the message being the
    // desktop's when it fails.
    template <typename Make>
    emscripten::val Replace(EditStep::Kind kind, std::int32_t columns, std::int32_t rows,
                            Make make);

    CollectedMessages messages_;
    MazeModel maze_;
    MapStroke stroke_;
    EditHistory history_;
};
