// SPDX-License-Identifier: MIT
#include "web/engine/MazeDocument.h"

#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/MazeFileReader.h"
#include "mazefile/MazeFileWriter.h"
#include "model/MazeGenerator.h"
#include "web/engine/JsValues.h"
#include "web/engine/MessageWording.h"

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

using emscripten::val;

namespace {

// Keeps one maze for the page to edit, with the stroke being drawn and the undo history. A new,
// opened or generated map replaces the whole map and leaves the former one in the history; a
// stroke changes cells as it goes and enters the history as one step when it ends. Replacing the
// map or stepping through the history ends an open stroke first, so steps are recorded in the
// order they were made. Messages shown by the core gather in `messages_`, and `load` hands those
// of its own run to the page.
std::string KindName(std::optional<EditStep::Kind> kind) {
    if (!kind)
        return {};
    switch (*kind) {
    case EditStep::Kind::Stroke:
        return "stroke";
    case EditStep::Kind::New:
        return "new";
    case EditStep::Kind::Open:
        return "open";
    case EditStep::Kind::Generate:
        return "generate";
    }
    return {};
}

// Three numbers a cell, x, y and the new value, in one flat array: two changed cells give six
// numbers, and no change gives an empty array.
val Changes(const std::vector<EditStep::CellChange>& cells) {
    std::vector<std::int32_t> triples;
    triples.reserve(cells.size() * 3);
    for (const EditStep::CellChange& cell : cells)
        triples.insert(triples.end(), {cell.x, cell.y, cell.after});
    return JsValues::TypedCopy(triples.data(), triples.size());
}

// The message in English, as the command line would print it, and its
// wording for the page to translate.
val Answer(bool ok, const std::string& message) {
    val answer = val::object();
    answer.set("ok", ok);
    answer.set("message", JsValues::String(message));
    answer.set("wording", MessageWording::Of(message).ToJs());
    return answer;
}

// A whole number from a JavaScript number or a decimal string, so that a
// seed may use all 64 bits.
std::uint64_t SeedFrom(const val& seed) {
    if (seed.isUndefined())
        return 1;
    if (seed.isString()) {
        const std::string text = seed.as<std::string>();
        const auto refuse = [&] {
            return std::invalid_argument("the seed \"" + text + "\" is not a whole number");
        };
        // Checked here because stoull is more lenient: it skips leading spaces, reads "12ab" as 12
        // and wraps "-1" to 18446744073709551615.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            throw refuse();
        try {
            // Digits alone can still be too many: 18446744073709551616 is one past the largest
            // 64-bit value and is refused in the same words.
            return std::stoull(text);
        } catch (const std::out_of_range&) {
            throw refuse();
        }
    }
    // A JavaScript number is exact only up to 2^53, so a larger seed has to come as a string to
    // arrive unchanged; a fraction is cut off.
    return static_cast<std::uint64_t>(seed.as<double>());
}

// The page's sizes are checked by its fields; a size the model cannot hold
// is the caller's fault, said in plain words.
bool Sized(std::int32_t columns, std::int32_t rows) {
    return columns >= 1 && rows >= 1;
}
constexpr const char* kNoSize = "a maze has at least one column and one row";

int PercentFrom(const val& settings, const char* key, int otherwise) {
    const val value = settings[key];
    return value.isUndefined() ? otherwise : value.as<int>();
}

} // namespace

MazeDocument::MazeDocument(std::int32_t columns, std::int32_t rows) : maze_(messages_) {
    maze_.DydisX = columns;
    maze_.DydisY = rows;
    maze_.SukurtiZemelapius();
}

val MazeDocument::cells() const {
    return JsValues::CellCodes(maze_.Zemelapis);
}

// A place outside the map reads as 0, the same as a pathway, so the answer alone does not tell the
// two apart.
std::int32_t MazeDocument::value(std::int32_t x, std::int32_t y) const {
    return maze_.Zemelapis.contains(x, y) ? maze_.Zemelapis[x][y] : 0;
}

// `make` builds the new map before the current one is touched: when it throws, maze and history
// stay as they were and the answer carries the reason. `columns` and `rows` serve only to word the
// message about memory.
template <typename Make>
val MazeDocument::Replace(EditStep::Kind kind, std::int32_t columns, std::int32_t rows, Make make) {
    endStroke();
    try {
        Grid former = maze_.ReplaceMap(make());
        history_.RecordReplaced(kind, std::move(former));
        return Answer(true, {});
    } catch (const std::bad_alloc&) {
        // The reader's words for a maze there is no memory for, rather than
        // the library's "std::bad_alloc".
        return Answer(false, MazeFileMessages::NoMemory(columns, rows));
    } catch (const std::exception& e) {
        // As the window reports it: the exception's own text.
        return Answer(false, e.what());
    }
}

val MazeDocument::clear(std::int32_t columns, std::int32_t rows) {
    if (!Sized(columns, rows))
        return Answer(false, kNoSize);
    return Replace(EditStep::Kind::New, columns, rows, [&] { return Grid(columns, rows); });
}

// Does not go through Replace, because reading can end without a map and without an exception, and
// can leave several messages, which go to the page even when the map was read.
val MazeDocument::load(const val& bytes) {
    endStroke();
    // Drops messages left from earlier calls, so that the answer holds only those of this load.
    messages_.Take();
    const std::string text = JsValues::BytesFrom(bytes);
    bool ok = false;
    // The size of the map read, once it has read.
    std::optional<std::pair<std::int32_t, std::int32_t>> size;
    try {
        std::optional<Grid> map = MazeFileReader::Parse(text, messages_);
        if (map) {
            // Taken before the map is moved away; once set, it also tells the handler below that
            // the reading itself had finished.
            size.emplace(map->columns(), map->rows());
            history_.RecordReplaced(EditStep::Kind::Open, maze_.ReplaceMap(std::move(*map)));
            ok = true;
        }
    } catch (const std::bad_alloc& e) {
        // The reader words what it cannot hold while it reads; after it,
        // the map read is what the memory is short for.
        messages_.ShowMessage(size ? MazeFileMessages::NoMemory(size->first, size->second)
                                   : std::string(e.what()));
    } catch (const std::exception& e) {
        messages_.ShowMessage(e.what());
    }
    const std::vector<std::string> said = messages_.Take();
    val answer = val::object();
    answer.set("ok", ok);
    answer.set("messages", JsValues::List(said, [](const std::string& message) {
                   return JsValues::String(message);
               }));
    // What the page words each message from, in the user's language.
    answer.set("wording", JsValues::List(said, [](const std::string& message) {
                   return MessageWording::Of(message).ToJs();
               }));
    return answer;
}

val MazeDocument::save() const {
    const std::string text = MazeFileWriter::Text(maze_.Zemelapis);
    return JsValues::TypedCopy(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

val MazeDocument::generate(const val& settings) {
    MazeGenerator::Settings chosen;
    const std::string name = settings["algorithm"].as<std::string>();
    const std::optional<MazeGenerator::Algorithm> algorithm = MazeGenerator::AlgorithmNamed(name);
    if (!algorithm)
        return Answer(false, "unknown generator \"" + name + "\"");
    chosen.algorithm = *algorithm;
    // A size left out means that of the current maze, while percentages left out keep the defaults
    // of MazeGenerator::Settings.
    chosen.columns = settings["columns"].isUndefined() ? columns() : settings["columns"].as<int>();
    chosen.rows = settings["rows"].isUndefined() ? rows() : settings["rows"].as<int>();
    chosen.openingsPercent = PercentFrom(settings, "openingsPercent", chosen.openingsPercent);
    chosen.wallDensityPercent =
        PercentFrom(settings, "wallDensityPercent", chosen.wallDensityPercent);
    if (!Sized(chosen.columns, chosen.rows))
        return Answer(false, kNoSize);
    try {
        chosen.seed = SeedFrom(settings["seed"]);
    } catch (const std::exception& e) {
        return Answer(false, e.what());
    }
    // The lambda can hold `chosen` by reference, as Replace calls it before returning.
    return Replace(EditStep::Kind::Generate, chosen.columns, chosen.rows,
                   [&] { return MazeGenerator::Generate(chosen); });
}

val MazeDocument::beginStroke(std::int32_t x, std::int32_t y) {
    endStroke();
    // Read before Begin, which may already change this cell; the answer needs the value from
    // before.
    const std::int32_t before = value(x, y);
    stroke_.Begin(maze_, x, y);
    if (!stroke_.active())
        return Changes({});
    return Changes({{x, y, before, maze_.Zemelapis[x][y]}});
}

val MazeDocument::strokeTo(std::int32_t x, std::int32_t y) {
    return Changes(stroke_.ExtendTo(maze_, x, y));
}

// True only when there was a stroke with a step to record. Without one it leaves the history
// alone, so other methods call it without asking first.
bool MazeDocument::endStroke() {
    std::optional<EditStep> step = stroke_.End();
    if (!step)
        return false;
    history_.Record(std::move(*step));
    return true;
}

// A stroke still open is recorded first, so that undo takes back that stroke and not the step
// before it.
bool MazeDocument::Step(bool undo) {
    endStroke();
    try {
        return undo ? history_.Undo(maze_) : history_.Redo(maze_);
    } catch (const std::bad_alloc&) {
        // Too little memory for the step gives the page a plain false instead of an exception.
        return false;
    }
}

// Empty when the history has no step to undo, since KindName turns a missing kind into an empty
// string.
std::string MazeDocument::undoKind() const {
    return KindName(history_.UndoKind());
}

std::string MazeDocument::redoKind() const {
    return KindName(history_.RedoKind());
}
