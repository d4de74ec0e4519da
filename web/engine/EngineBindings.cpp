// SPDX-License-Identifier: MIT
// The engine's names in JavaScript; web/engine/README.md describes them.
#include "web/engine/EngineCatalogue.h"
#include "web/engine/HeuristicsComparison.h"
#include "web/engine/MazeDocument.h"
#include "web/engine/RecordedSearch.h"
#include "web/engine/SearchRace.h"
#include "web/engine/SearchRun.h"

#include <emscripten/bind.h>

// Registers with embind the classes and functions the page calls, so each quoted string is the
// exact name JavaScript must use. The page makes MazeDocument, RecordedSearch and SearchRace
// objects with `new` and calls methods on them, while the functions at the end need no object and
// get all they work on as arguments. An object made from JavaScript lives in the module's memory,
// so the page has to call `delete()` on it when done; the garbage collector cannot be relied on
// for that.
EMSCRIPTEN_BINDINGS(orvanta_engine) {
    using namespace emscripten;
    // The constructor's two numbers are the columns and the rows of the first map, in that order.
    class_<MazeDocument>("MazeDocument")
        .constructor<std::int32_t, std::int32_t>()
        .function("columns", &MazeDocument::columns)
        .function("rows", &MazeDocument::rows)
        .function("cells", &MazeDocument::cells)
        .function("value", &MazeDocument::value)
        .function("selectable", &MazeDocument::selectable)
        .function("clear", &MazeDocument::clear)
        .function("load", &MazeDocument::load)
        .function("save", &MazeDocument::save)
        .function("generate", &MazeDocument::generate)
        .function("beginStroke", &MazeDocument::beginStroke)
        .function("strokeTo", &MazeDocument::strokeTo)
        .function("endStroke", &MazeDocument::endStroke)
        .function("undo", &MazeDocument::undo)
        .function("redo", &MazeDocument::redo)
        .function("undoKind", &MazeDocument::undoKind)
        .function("redoKind", &MazeDocument::redoKind);
    class_<RecordedSearch>("RecordedSearch")
        .constructor<>()
        .function("record", &RecordedSearch::record)
        .function("stepCount", &RecordedSearch::stepCount)
        .function("seek", &RecordedSearch::seek)
        .function("marks", &RecordedSearch::marks)
        .function("values", &RecordedSearch::values);
    class_<SearchRace>("SearchRace")
        .constructor<>()
        .function("addLane", &SearchRace::addLane)
        .function("laneCount", &SearchRace::laneCount)
        .function("length", &SearchRace::length)
        .function("units", &SearchRace::units)
        .function("stepAt", &SearchRace::stepAt)
        .function("doneAt", &SearchRace::doneAt);
    function("examples", &EngineCatalogue::examples);
    function("exampleBytes", &EngineCatalogue::exampleBytes);
    function("searches", &EngineCatalogue::searches);
    function("generators", &EngineCatalogue::generators);
    function("searchRegion", &EngineCatalogue::searchRegion);
    function("resultMessage", &EngineCatalogue::resultMessage);
    function("stepLimit", &EngineCatalogue::stepLimit);
    function("compare", &HeuristicsComparison::Compare);
    // optional_override lets a lambda without captures be registered as a function, its parameter
    // list fixing what JavaScript passes: four values, handed on to SearchRun::Run in the same
    // order.
    function("solve", optional_override([](const val& maze, const val& start,
                                           const val& destination, const val& settings) {
                 return SearchRun::Run(maze, start, destination, settings);
             }));
}
