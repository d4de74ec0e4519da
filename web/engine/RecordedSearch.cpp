// SPDX-License-Identifier: MIT
#include "web/engine/RecordedSearch.h"

#include "web/engine/JsValues.h"
#include "web/engine/SearchRun.h"
#include "web/engine/StepObject.h"

using emscripten::val;

namespace {

// Runs a search with its steps recorded, then serves the page from the replay made of that record.
// A call to record has to succeed and yield a replay first; without one, seek, marks and values
// give null. They share that one replay: seek moves it, and marks and values read whatever step it
// stands at.
val Totals(const SearchCounts& c) {
    val totals = val::object();
    // Each count goes over as a double, the type of a JavaScript number, so the page gets plain
    // numbers whatever integer type the count has.
    totals.set("expanded", static_cast<double>(c.expanded));
    totals.set("added", static_cast<double>(c.added));
    totals.set("frontier", static_cast<double>(c.frontier));
    totals.set("largest", static_cast<double>(c.largest));
    totals.set("pushes", static_cast<double>(c.pushes));
    totals.set("backtracks", static_cast<double>(c.backtracks));
    totals.set("moves", static_cast<double>(c.moves));
    return totals;
}

// A row-major copy of `area`'s cells of a column-first grid.
template <typename Value, typename Read>
val RowMajor(std::int32_t columns, std::int32_t rows, Read read) {
    // The cast comes before the multiplication, so the cell count is worked out in size_t and not
    // in 32-bit signed arithmetic. In a grid of 5 columns, cell (2, 1) lands at 1 * 5 + 2 = 7.
    std::vector<Value> cells(static_cast<std::size_t>(columns) * rows);
    for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < columns; ++x)
            cells[static_cast<std::size_t>(y) * columns + x] = read(Cell{x, y});
    return JsValues::TypedCopy(cells.data(), cells.size());
}

} // namespace

val RecordedSearch::record(const val& maze, const val& start, const val& destination,
                           const val& settings) {
    // The earlier search goes first, the replay before the recording it was made from. A run that
    // then fails leaves no old steps behind: stepCount gives 0 and seek gives null.
    replay_.reset();
    raceSteps_.clear();
    recording_.Release();
    val answer = SearchRun::Run(maze, start, destination, settings, &recording_);
    if (!answer["ok"].as<bool>())
        return answer;
    replay_ = recording_.MakeReplay();
    answer.set("stopped", recording_.stopped());
    // stepCount reads replay_, so this has to follow MakeReplay; it gives 0 when no replay came
    // back.
    answer.set("steps", stepCount());
    val area = val::object();
    // Without a replay the answer is still ok, but `area` stays an empty object, `totals` is null
    // and raceSteps_ stays empty.
    if (replay_) {
        raceSteps_ = recording_.raceSteps();
        area.set("columns", replay_->area().columns());
        area.set("rows", replay_->area().rows());
        answer.set("totals", Totals(replay_->totals()));
    } else {
        answer.set("totals", val::null());
    }
    answer.set("area", area);
    return answer;
}

val RecordedSearch::seek(std::int32_t index, std::int32_t most) {
    if (!replay_)
        return val::null();
    // StepObject::Of describes the step the replay stands at, so the move comes first.
    replay_->Seek(index);
    return StepObject::Of(*replay_, most);
}

val RecordedSearch::marks() const {
    if (!replay_)
        return val::null();
    const MarkGrid& marks = replay_->marks();
    return RowMajor<std::uint8_t>(marks.columns(), marks.rows(), [&](Cell cell) {
        return static_cast<std::uint8_t>(marks.at(cell));
    });
}

val RecordedSearch::values() const {
    if (!replay_)
        return val::null();
    const MarkGrid& marks = replay_->marks();
    const std::int32_t columns = marks.columns();
    const std::int32_t rows = marks.rows();
    const std::size_t count = static_cast<std::size_t>(columns) * rows;
    // These are what an unseen cell keeps. The depth of -1 tells the page that the zeros beside it
    // in h and distance are not values.
    std::vector<std::int32_t> depth(count, -1);
    std::vector<std::int32_t> h(count, 0);
    std::vector<double> distance(count, 0);
    std::vector<std::uint8_t> headings(count, 0);
    for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < columns; ++x) {
            const Cell cell{x, y};
            const std::size_t at = static_cast<std::size_t>(y) * columns + x;
            // Headings are read before the unseen check, so they are filled in for unseen cells
            // too.
            headings[at] = replay_->headings(cell);
            if (marks.at(cell) == CellMark::Unseen)
                continue;
            const CellValue value = replay_->value(cell);
            depth[at] = value.depth;
            h[at] = value.h;
            distance[at] = value.distance;
        }
    val answer = val::object();
    answer.set("depth", JsValues::TypedCopy(depth.data(), count));
    answer.set("h", JsValues::TypedCopy(h.data(), count));
    answer.set("distance", JsValues::TypedCopy(distance.data(), count));
    answer.set("headings", JsValues::TypedCopy(headings.data(), count));
    return answer;
}
